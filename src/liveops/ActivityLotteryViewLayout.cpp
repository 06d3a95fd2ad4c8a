// The activity window's layout (placeholder looks) and its bindings: the draw tab with its three
// nodes over it, and the four pages.
#include <functional>
#include <string>

#include "core/skeleton/SpineHelper.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "liveops/ActivityLotteryView.h"
#include "liveops/ActivityPages.h"
#include "liveops/LotteryCtr.h"
#include "liveops/LotteryNodes.h"
#include "progress/TaskNodeCtr.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr engine::Vec2 kPanel{700, 1180};
// Centred on the panel, a page leaves 20 free at each side and 90 above and below. Its top edge is
// at y 500, so the window's title at y 545 stays visible over an open page.
constexpr engine::Vec2 kPage{660, 1000};
constexpr engine::Color kDot{0.93f, 0.2f, 0.2f, 1};

// Makes a button and attaches its tap handler in one call. The handlers given here capture raw
// component pointers, so a button must not outlive the component it calls.
engine::Button* Btn(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size,
                    engine::Color color, const std::string& caption, std::function<void()> f) {
    engine::Button* b = UILayout::MakeButton(name, parent, pos, size, color, caption);
    b->onClick.AddListener(std::move(f));
    return b;
}

// Makes a hidden red dot near the parent's upper right corner. On a 150 x 60 button the corner is
// at {75, 30}, so a centre at {48, 28} lets the 24-wide dot stick out 10 above the top edge.
// RefreshRedPoint switches it later.
engine::Node* Dot(const std::string& name, engine::Node* parent) {
    engine::Image* dot = UILayout::Panel(name, parent, {48, 28}, {24, 24}, kDot);
    // A tap that lands on the dot must reach the button beneath it.
    dot->SetRaycastTarget(false);
    dot->node()->SetActive(false);
    return dot->node();
}

// A page over the tab: its panel, title and close button; hidden.
engine::Node* Page(const std::string& name, engine::Node* parent, const std::string& title, engine::Vec2 size,
                   std::function<void()> close) {
    engine::Node* page = UILayout::Panel(name, parent, {0, 0}, size, {0.96f, 0.92f, 0.84f, 1})->node();
    // The title and the close button are placed from the page's own size, so they fit pages of
    // different heights. For kPage (660 x 1000) the title sits at y 460 and the close button at
    // {294, 464}.
    UILayout::Label("Title", page, {0, size.y / 2 - 40}, {400, 50}, title, 32);
    Btn("btnClose", page, {size.x / 2 - 36, size.y / 2 - 36}, {60, 60}, UILayout::kCancel, "X", std::move(close));
    // Returned inactive, so callers add the page's component and fill its fields while the page is
    // off. ExchangeNodeCtr, for one, reads exchangeContent and textMoney in OnEnable, and both are
    // assigned after the component is added.
    page->SetActive(false);
    return page;
}

// Builds one form line: the caption spans x -280 to -140 and the white box -130 to 270, which
// leaves a gap of 10. The text inside is 20 narrower than the box, a margin of 10 at each side.
engine::InputField* Input(const std::string& name, engine::Node* parent, float y, const std::string& caption,
                          int limit) {
    UILayout::Label(name + "Caption", parent, {-210, y}, {140, 50}, caption, 24);
    engine::Node* box = UILayout::Panel(name, parent, {70, y}, {400, 54}, engine::Color::White())->node();
    auto* field = box->AddComponent<engine::InputField>();
    field->SetTextComponent(UILayout::Label("Text", box, {0, 0}, {380, 54}, "", 22));
    field->SetCharacterLimit(limit);
    return field;
}

// Builds the three nodes that open over the draw tab and hands their labels and containers to
// LotteryCtr and the node components. Each close button calls LotteryCtr rather than hiding its
// node directly, so closing goes through the controller.
void BuildNodes(LotteryCtr* c, engine::Node* tab) {
    // Past draws.
    c->recordNode = Page("recordNode", tab, "抽奖记录", {640, 900}, [c] { c->CloseRecodeNode(); });
    auto* records = c->recordNode->AddComponent<LotteryRecordNode>();
    // The page starts in its empty state: this notice is on and the scroll area below is switched
    // off.
    records->noRecordObj = UILayout::Label("noRecordObj", c->recordNode, {0, 0}, {400, 60}, "暂无抽奖记录", 28)->node();
    records->scrollObj = UILayout::Rect("scrollObj", c->recordNode, {0, -30}, {600, 780});
    // The content has no height of its own and sits at the top edge of the 780-high scroll area
    // (780 / 2 = 390), so rows are laid out downward from there.
    records->recordContent = UILayout::Rect("recordContent", records->scrollObj, {0, 390}, {600, 0});
    records->scrollObj->SetActive(false);

    // The cash-code card.
    c->redPacketNode = Page("redPacketNode", tab, "现金红包", {560, 460}, [c] { c->CloseRedCoverNode(); });
    c->textRedCode = UILayout::Label("textRedCode", c->redPacketNode, {0, 60}, {500, 60}, "", 32);
    c->redCodeTime = UILayout::Label("redCodeTime", c->redPacketNode, {0, -10}, {520, 50}, "", 22);
    Btn("btnCopy", c->redPacketNode, {0, -140}, {200, 70}, UILayout::kConfirm, "复制", [c] { c->OnBtnCopyClick(); });

    // The mailing address.
    c->addressNode = Page("addressNode", tab, "填写地址", {640, 720}, [c] { c->CloseAddressNode(); });
    auto* form = c->addressNode->AddComponent<FillAddressNode>();
    form->textDesc = UILayout::Label("textDesc", c->addressNode, {0, 220}, {580, 90}, "", 22);
    // The limits come from FillAddressNode's own constants, which keeps what can be typed in step
    // with the form that reads it.
    form->textName = Input("textName", c->addressNode, 100, "姓名", FillAddressNode::kNameLimit);
    form->textPhoneNum = Input("textPhoneNum", c->addressNode, 20, "手机号", FillAddressNode::kPhoneLength);
    form->textAddrress = Input("textAddrress", c->addressNode, -60, "地址", FillAddressNode::kAddressLimit);
    Btn("btnCommit", c->addressNode, {0, -240}, {220, 80}, UILayout::kConfirm, "提交", [form] { form->OnBtnCommitCLick(); });
}

// Builds the draw tab: remaining count, wheel, draw and record buttons, milestone row and
// celebration. BuildNodes runs last, so its nodes come after all of these in the tab.
LotteryCtr* BuildTab(engine::Node* bg) {
    engine::Node* tab = UILayout::Rect("LotteryCtr", bg, {0, -40}, {680, 1000});
    auto* c = tab->AddComponent<LotteryCtr>();
    c->textRemainCount = UILayout::Label("textRemainCount", tab, {0, 420}, {500, 44}, "", 28);

    engine::Node* wheel = UILayout::Rect("spineLottery", tab, {0, 170}, {440, 440});
    auto* skeleton = wheel->AddComponent<engine::SkeletonGraphic>();
    skeleton->LoadSkeletonData(LotteryCtr::kWheelData);
    c->spineLottery = wheel->AddComponent<SpineHelper>();
    // The helper and the skeleton share one node, and the helper's pointer to the skeleton is set
    // here by hand, after the data is loaded.
    c->spineLottery->_skeleton = skeleton;
    Btn("btnLottery", tab, {0, -110}, {240, 90}, UILayout::kConfirm, "抽奖", [c] { c->OnBtnLotteryClick(); });
    Btn("btnRecord", tab, {240, -110}, {150, 60}, UILayout::kTitleBar, "抽奖记录", [c] { c->ShowRecordNode(); });

    UILayout::Label("MilestoneTitle", tab, {0, -200}, {400, 40}, "累计抽奖奖励", 26);
    c->lotteryRewardContent = UILayout::Rect("lotteryRewardContent", tab, {0, -310}, {660, 180});

    // Shares the wheel's centre but is 520 wide against 440, so it reaches 40 past the wheel on
    // every side. It starts hidden.
    engine::Node* egg = UILayout::Rect("spineKaiJiang", tab, {0, 170}, {520, 520});
    auto* eggSkeleton = egg->AddComponent<engine::SkeletonGraphic>();
    eggSkeleton->LoadSkeletonData(LotteryCtr::kCelebrateData);
    c->spineKaiJiang = egg->AddComponent<SpineHelper>();
    c->spineKaiJiang->_skeleton = eggSkeleton;
    egg->SetActive(false);

    BuildNodes(c, tab);
    return c;
}

// Builds the four pages as children of the panel, not of the draw tab, and stores their nodes in
// the view so that its handlers can switch them.
void BuildPages(ActivityLotteryView* v, engine::Node* bg) {
    v->tipsNode = Page("tipsNode", bg, "活动规则", kPage, [v] { v->OnCloseTipsClick(); });
    v->tips = v->tipsNode->AddComponent<TipsNodeCtr>();
    v->tips->activityTime = UILayout::Label("activityTime", v->tipsNode, {0, 380}, {600, 40}, "", 24);
    v->tips->lotteryTime = UILayout::Label("lotteryTime", v->tipsNode, {0, 330}, {600, 40}, "", 24);
    v->tips->textDesc = UILayout::Label("textDesc", v->tipsNode, {0, 20}, {600, 560}, "", 24,
                                        engine::TextAnchor::UpperLeft);
    // A lambda cannot capture the member v->tips by name, so the pointer is copied to a local
    // first.
    TipsNodeCtr* tips = v->tips;
    Btn("text1", v->tipsNode, {-150, -420}, {240, 60}, UILayout::kVideo, "活动规则", [tips] { tips->OnText1Click(); });
    Btn("text2", v->tipsNode, {150, -420}, {240, 60}, UILayout::kVideo, "隐私说明", [tips] { tips->OnText2Click(); });

    v->taskNode = Page("taskNode", bg, "活动任务", kPage, [v] { v->OnCloseTaskClick(); });
    auto* tasks = v->taskNode->AddComponent<TaskNodeCtr>();
    // A zero-height anchor near the page's top; the task rows go below it.
    tasks->taskItemContent = UILayout::Rect("taskItemContent", v->taskNode, {0, 340}, {620, 0});

    v->exchangeNode = Page("exchangeNode", bg, "兑换商店", kPage, [v] { v->OnCloseExchangeClick(); });
    auto* shop = v->exchangeNode->AddComponent<ExchangeNodeCtr>();
    UILayout::Label("MoneyCaption", v->exchangeNode, {-180, 400}, {160, 40}, "阿木币：", 24);
    shop->textMoney = UILayout::Label("textMoney", v->exchangeNode, {-60, 400}, {120, 40}, "0", 24);
    shop->exchangeContent = UILayout::Rect("exchangeContent", v->exchangeNode, {0, 360}, {620, 0});

    v->showRewardNode = Page("showRewardNode", bg, "奖励展示", kPage, [v] { v->OnCloseShowRewardClick(); });
    auto* showcase = v->showRewardNode->AddComponent<JianglizhanshiNode>();
    showcase->showRewardContent = UILayout::Rect("showRewardContent", v->showRewardNode, {0, 400}, {620, 0});
}

}  // namespace

// Builds the window from back to front: frame, title, button bar, draw tab, then the pages. The
// pages must come last, because an open page covers the tab and part of the bar.
void ActivityLotteryView::BuildLayout(engine::Node& root) {
    auto* v = root.AddComponent<ActivityLotteryView>();
    engine::Node* bg = PopupLayout::Frame(root, *v, kPanel, true);
    UILayout::Label("Title", bg, {0, 545}, {400, 50}, "幸运大转盘", 36);
    engine::Node* close = PopupLayout::CloseButton(bg, kPanel);
    // PopupLayout gives back a bare node, so the tap handler is attached here, to the Button found
    // on it.
    if (auto* b = close->GetComponent<engine::Button>()) b->onClick.AddListener([v] { v->OnBtnCloseClick(); });

    // Four buttons 150 wide stand 170 apart, centred at -255, -85, 85 and 255. That leaves gaps of
    // 20 and fills -330 to 330 of the 680-wide bar.
    engine::Node* bar = UILayout::Rect("BtnBar", bg, {0, 480}, {680, 70});
    Btn("btnInstruction", bar, {-255, 0}, {150, 60}, UILayout::kTitleBar, "规则", [v] { v->OnBtnInstructionClick(); });
    // The view keeps the button's node because OnOpen hides the whole button when draws have
    // ended; the dot is its child and goes with it.
    v->btnTask = Btn("btnTask", bar, {-85, 0}, {150, 60}, UILayout::kTitleBar, "任务", [v] { v->OnBtnTaskClick(); })->node();
    v->taskRedNode = Dot("taskRedNode", v->btnTask);
    // This node is needed just as the parent of its dot, so it stays a local.
    engine::Node* exchange =
        Btn("btnExchange", bar, {85, 0}, {150, 60}, UILayout::kTitleBar, "兑换", [v] { v->OnBtnExchangeClick(); })->node();
    v->exchangeRedNode = Dot("exchangeRedNode", exchange);
    Btn("btnShowReward", bar, {255, 0}, {150, 60}, UILayout::kTitleBar, "奖励", [v] { v->OnBtnShowRewardClick(); });

    v->lotteryCtr = BuildTab(bg);
    BuildPages(v, bg);
}
