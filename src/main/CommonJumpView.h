#pragma once
// The get-more popup: what the player lacks and the ways to get more. Payload [item id, amount
// needed]. Three forms, chosen at each open:
//  - money (1) and diamond (2): the free daily claim while one is left, then rewarded videos with
//    their daily count;
//  - an attribute's item (AttType + 100; mood 107 and spirit 106 have refills): rewarded videos with
//    their daily count;
//  - any other item: the held and needed counts, a video that grants the item's video amount (no
//    daily count) and up to two links from the item's row;
// and the gift hint (id -999): two links to where gifts come from.
//
// An id without an item row is refused with a log line (the popup does not open, nothing stale
// shows); an open without a payload shows the last item again, redrawn. A video grants to the item
// and form of the open that asked for it, once per watched video, even if the popup was reopened
// for another item meanwhile.
//
// JumpItemInfoView turns the button on its node into a link to the item-information popup.

#include "engine/core/Component.h"
#include "state/AttType.h"
#include "state/ItemType.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Text;
class Outline;
}  // namespace engine
struct ItemCfg;

class CommonJumpView : public BaseView {
public:
    static constexpr int kGiftHintId = -999;
    static constexpr int kGuideFreeStep = 42900;  // the free claim of this step closes the popup
    static constexpr int kGuideUnlockStep = 70100;
    static constexpr float kGuideUnlockDelay = 0.5f;

    enum class Form { None, GiftHint, Currency, Att, Item };

    engine::Image* TitelText = nullptr;
    engine::Image* IconBg = nullptr;
    engine::Image* Icon = nullptr;
    engine::Node* ItemNumNode = nullptr;
    engine::Text* ItemHasNum = nullptr;
    engine::Text* ItemNeedNum = nullptr;
    engine::Text* CurrencyNumText = nullptr;
    engine::Text* ItemNameText = nullptr;
    engine::Node* GetBtnObj_1 = nullptr;
    engine::Text* GetBtnText_1 = nullptr;
    engine::Node* GetBtnObj_2 = nullptr;
    engine::Text* GetBtnText_2 = nullptr;
    engine::Node* FreeBtnObj = nullptr;
    engine::Node* ViewBtnObj = nullptr;
    engine::Image* ViewBtnBg = nullptr;
    engine::Text* ViewBtnText = nullptr;
    engine::Text* UnViewBtnText = nullptr;
    engine::Image* ViewBtnIcon = nullptr;
    engine::Outline* ViewBtnOutLine = nullptr;
    engine::Text* TimesText = nullptr;
    engine::Node* IconNode = nullptr;
    engine::Node* TipsNode = nullptr;

    int id() const { return _id; }
    Form form() const { return _form; }

    bool AcceptOpen(const ViewData& data) override;
    void OnOpen(const ViewData& data) override;
    using BaseView::Close;
    void Close(bool bClean) override;

    void OnGetBtn_1Click();
    void OnGetBtn_2Click();
    void OnFreeBtnClick();
    void OnViewBtnClick();

    void RefreshGiftTips();
    void RefreshCurrency();
    void RefreshAtt();
    void RefreshItem();

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;

private:
    struct Grant {
        Form form;
        int id;
    };
    static void OnViewCB(bool state, Grant grant, engine::Handle<CommonJumpView> view);
    void Redraw();
    void SetVideoButton(int left, int perDay);
    void SetAmount(int dropId);

    int _id = 0;
    int _needNum = 0;
    const ItemCfg* _cfg = nullptr;
    CoinType _coinType = CoinType::Money;
    AttType _attType = AttType::Mood;
    Form _form = Form::None;
};

class JumpItemInfoView : public engine::Component {
public:
    int itemId = 1;
    void JumpInfoView();

protected:
    void Awake() override;
};
