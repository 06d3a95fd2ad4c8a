// The gacha page's layout (placeholder looks) and its bindings.
#include "core/skeleton/SpineHelper.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/LotteryView.h"
#include "ui/frame/UILayout.h"
#include "ui/widgets/GuideBtn.h"

namespace {

using Handler = void (LotteryView::*)();

// Turns a member function pointer into a click handler. MakeButton knows nothing of LotteryView,
// so the listener is added here, and the Button is returned for callers that need its node.
engine::Button* Btn(LotteryView* v, const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size,
                    engine::Color color, const std::string& caption, Handler h) {
    engine::Button* b = UILayout::MakeButton(name, parent, pos, size, color, caption);
    // The listener keeps the bare view pointer, so the view must outlive the button. BuildLayout
    // puts the view on the root and its buttons below that root.
    b->onClick.AddListener([v, h] { (v->*h)(); });
    return b;
}

// A price on a draw button: the currency's icon and the amount.
void Price(engine::Node* button, engine::Image*& icon, engine::Text*& text) {
    // The price sits low on the button to leave room for a caption: 32 high around y = -22 it
    // reaches up to -6, while a 40 high caption around y = 18 ends at -2.
    icon = UILayout::Panel("Icon", button, {-60, -22}, {32, 32}, UILayout::kIcon);
    // The icon lies over the button, so it must not take the pointer meant for it.
    icon->SetRaycastTarget(false);
    text = UILayout::Label("Price", button, {20, -22}, {110, 32}, "", 24);
}

}  // namespace

void LotteryView::BuildLayout(engine::Node& root) {
    root.rectTransform()->StretchToParent();
    auto* v = root.AddComponent<LotteryView>();
    v->IsWindowOpenAni = false;
    UILayout::Stretch("Bg", &root)->AddComponent<engine::Image>()->SetColor({0.92f, 0.88f, 0.97f, 1});
    UILayout::Label("Title", &root, {0, 420}, {300, 50}, "扭蛋机", 36);
    Btn(v, "btnTips", &root, {-290, 420}, {60, 60}, UILayout::kIcon, "?", &LotteryView::OnTipsBtnClick);
    Btn(v, "btnPreview", &root, {280, 420}, {110, 60}, UILayout::kTitleBar, "奖池", &LotteryView::OnBtnPreviewClick);

    engine::Node* machine = UILayout::Rect("spineLottery", &root, {0, 110}, {420, 520});
    auto* skeleton = machine->AddComponent<engine::SkeletonGraphic>();
    skeleton->SetRaycastTarget(false);
    skeleton->LoadSkeletonData(kSkeletons[0]);
    v->spineLottery = machine->AddComponent<SpineHelper>();
    // The helper is handed its skeleton here, after the first skeleton's data has been loaded.
    v->spineLottery->_skeleton = skeleton;

    v->freeNumNode = UILayout::Rect("FreeNum", &root, {-160, -215}, {260, 40});
    UILayout::Label("Caption", v->freeNumNode, {-40, 0}, {160, 40}, "免费次数", 24);
    v->textFreeNum = UILayout::Label("textFreeNum", v->freeNumNode, {80, 0}, {80, 40}, "", 24);
    // Takes the same rectangle as freeNumNode, so the two are alternatives for one spot and
    // showing both would overlap them.
    v->textColdTime = UILayout::Label("textColdTime", &root, {-160, -215}, {260, 40}, "", 24);

    engine::Button* gold =
        Btn(v, "goldLottery", &root, {-160, -300}, {250, 100}, UILayout::kConfirm, "", &LotteryView::OnBtnOnceClick0);
    UILayout::Label("Caption", gold->node(), {0, 18}, {240, 40}, "抽一次", 28);
    Price(gold->node(), v->imageOnceIcon, v->textOnceGold);
    v->goldLottery = gold->node();
    // Lies exactly over goldLottery and calls the same handler. The handler gets no argument, so
    // it can't tell from the call which of the two was pressed.
    engine::Button* video =
        Btn(v, "adLottery", &root, {-160, -300}, {250, 100}, UILayout::kVideo, "免费抽一次", &LotteryView::OnBtnOnceClick0);
    v->adLottery = video->node();
    // The page starts with the gold button. Whoever shows this one has to hide the other.
    v->adLottery->SetActive(false);
    // Both draw buttons get the same guide step, since either may be the one on show when the
    // tutorial reaches it.
    GuideBtn::Attach(*v->goldLottery, {kGuideDrawStep}, true, true);
    GuideBtn::Attach(*v->adLottery, {kGuideDrawStep}, true, true);
    engine::Button* ten = Btn(v, "btnTen", &root, {160, -300}, {250, 100}, UILayout::kTitleBar, "", &LotteryView::OnBtnTenClick);
    UILayout::Label("Caption", ten->node(), {0, 18}, {240, 40}, "抽十次", 28);
    Price(ten->node(), v->imageTenIcon, v->textTenGoldNum);

    v->TipsNode = UILayout::Rect("TipsNode", &root, {0, 60}, {520, 300});
    UILayout::Panel("Bg", v->TipsNode, {0, 0}, {520, 300}, UILayout::kPanel);
    UILayout::Label("Text", v->TipsNode, {0, 50}, {480, 80}, "送你一次免费扭蛋", 30);
    Btn(v, "btnGoOn", v->TipsNode, {0, -80}, {220, 80}, UILayout::kConfirm, "去扭蛋", &LotteryView::OnTipsGoOnBtnClick);
    // Built hidden, like the two panels below, so that the page starts with just the machine and
    // its buttons.
    v->TipsNode->SetActive(false);

    // Under the top bar's purse row, above the bottom bar.
    v->rewardPreview = UILayout::Rect("rewardPreview", &root, {0, -40}, {640, 880});
    UILayout::Panel("Bg", v->rewardPreview, {0, 0}, {640, 880}, UILayout::kPanel);
    UILayout::Label("Title", v->rewardPreview, {0, 395}, {400, 50}, "奖池预览", 32);
    // Zero height makes this an origin for its content, not an area: it lies 40 below the centre
    // of the title (395 - 355).
    v->levelContent = UILayout::Rect("levelContent", v->rewardPreview, {0, 355}, {560, 0});
    Btn(v, "btnClose", v->rewardPreview, {280, 395}, {60, 60}, UILayout::kCancel, "X", &LotteryView::OnPreviewClose);
    v->rewardPreview->SetActive(false);

    v->addMoneyView = UILayout::Rect("addMoneyView", &root, {0, 0}, {520, 300});
    UILayout::Panel("Bg", v->addMoneyView, {0, 0}, {520, 300}, UILayout::kPanel);
    Btn(v, "btnCancel", v->addMoneyView, {0, -80}, {200, 70}, UILayout::kCancel, "取消", &LotteryView::OnMoneyCacleClick);
    v->addMoneyView->SetActive(false);
}
