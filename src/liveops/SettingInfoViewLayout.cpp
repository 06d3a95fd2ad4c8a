// The settings' information window: its two pages (placeholder looks) and their bindings.
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "liveops/SettingInfoView.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr engine::Vec2 kPanel{640, 960};

// The pieces join into one string, and each \n is a real line break, so the label needs no
// conversion.
constexpr const char* kAgreement =
    "欢迎来到这座小屋！\n"
    "1. 本游戏为单机休闲游戏，游戏进度保存在你的设备上。\n"
    "2. 参与线上活动（抽奖、兑换码）时，游戏会向活动服务发送你的活动编号和你填写的兑换码、收件信息，仅用于发放奖励。\n"
    "3. 请合理安排游戏时间，注意休息。\n"
    "4. 兑换码仅限本人使用，每个兑换码只能兑换一次。";

// Fills the page through the static methods of SettingInfoView, so it needs the page node but no
// view pointer.
void BuildPrivacy(engine::Node* page) {
    UILayout::Label("ExpressText", page, {-90, 280}, {360, 50}, "关闭个性化广告推荐", 28);
    engine::Image* track = UILayout::Panel("ExpressToggle", page, {200, 280}, {120, 56}, UILayout::kIcon);
    engine::Image* check = UILayout::Panel("Checkmark", track->node(), {0, 0}, {112, 48}, UILayout::kConfirm);
    // The checkmark covers most of the track, and the Toggle sits on the track; without this the
    // checkmark could take the taps meant for it.
    check->SetRaycastTarget(false);
    UILayout::Label("Text", check->node(), {0, 0}, {112, 48}, "开", 24);
    auto* toggle = track->node()->AddComponent<engine::Toggle>();
    toggle->SetGraphic(check);
    // The stored state goes in before the listener is added, so building the page cannot call
    // ChangeExpressAD.
    SettingInfoView::InitToggle(*toggle);
    toggle->onValueChanged.AddListener([](bool on) { SettingInfoView::ChangeExpressAD(on); });

    UILayout::Label("DeviceTitle", page, {0, 180}, {560, 44}, "设备号", 26);
    // This label and the two below are created empty and filled once, here. They do not follow
    // later changes, which is enough because the window is built anew at each opening.
    SettingInfoView::InitDeviceID(*UILayout::Label("DeviceID", page, {0, 130}, {560, 44}, "", 24));
    SettingInfoView::InitVTime(*UILayout::Label("VTime", page, {0, 50}, {560, 44}, "", 26));
    SettingInfoView::InitCTime(*UILayout::Label("CTime", page, {0, 0}, {560, 44}, "", 26));
    UILayout::MakeButton("btnPhoneSetting", page, {0, -120}, {300, 80}, UILayout::kTitleBar, "系统权限设置")
        ->onClick.AddListener([] { SettingInfoView::JumpToPhoneSetting(); });
}

}  // namespace

void SettingInfoView::BuildLayout(engine::Node& root) {
    auto* v = root.AddComponent<SettingInfoView>();
    engine::Node* bg = PopupLayout::Frame(root, *v, kPanel, false);
    v->Toptext = UILayout::Label("Toptext", bg, {0, 430}, {400, 50}, kAgreementTitle, 36);

    // Both pages take the same place and size in the panel, so one of them has to be hidden at a
    // time.
    v->YSSZ = UILayout::Rect("YSSZ", bg, {0, -30}, {600, 800});
    BuildPrivacy(v->YSSZ);
    v->YHXY = UILayout::Rect("YHXY", bg, {0, -30}, {600, 800});
    auto* text = UILayout::Label("Text", v->YHXY, {0, 0}, {560, 760}, kAgreement, 26, engine::TextAnchor::UpperLeft);
    // The numbered points are single long lines, so they have to wrap within the label's 560
    // units.
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    // Leaves the agreement page showing under its own title, which is what remains when OnOpen
    // gets an index other than 0 or 1.
    v->YSSZ->SetActive(false);

    engine::Node* close = PopupLayout::CloseButton(bg, kPanel);
    if (auto* b = close->GetComponent<engine::Button>()) b->onClick.AddListener([v] { v->OnClose(); });
}
