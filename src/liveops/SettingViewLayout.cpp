// The settings window's layout (placeholder looks) and its bindings.
#include "core/skeleton/SpineHelper.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "liveops/SettingView.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr engine::Vec2 kPanel{620, 900};

// Makes a button with its click handler attached and returns it, so the caller can go on to hang
// other nodes on it.
template <class F>
engine::Button* Btn(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size, engine::Color color,
                    const std::string& caption, F&& onClick) {
    engine::Button* b = UILayout::MakeButton(name, parent, pos, size, color, caption);
    b->onClick.AddListener(std::forward<F>(onClick));
    return b;
}

}  // namespace

void SettingView::BuildLayout(engine::Node& root) {
    auto* v = root.AddComponent<SettingView>();
    engine::Node* bg = PopupLayout::Frame(root, *v, kPanel, true);
    UILayout::Label("Title", bg, {0, 400}, {400, 50}, "设置", 36);

    UILayout::Label("SoundText", bg, {-140, 290}, {200, 50}, "声音", 30);
    engine::Image* track = UILayout::Panel("toggle", bg, {130, 290}, {120, 56}, UILayout::kIcon);
    engine::Image* check = UILayout::Panel("Checkmark", track->node(), {0, 0}, {112, 48}, UILayout::kConfirm);
    // Taps have to reach the track underneath, which carries the Toggle.
    check->SetRaycastTarget(false);
    UILayout::Label("Text", check->node(), {0, 0}, {112, 48}, "开", 24);
    v->toggle = track->node()->AddComponent<engine::Toggle>();
    v->toggle->SetGraphic(check);
    // No starting state is set here: OnOpen puts the stored one in without notifying, so this
    // listener hears changes of the switch and not that first setting.
    v->toggle->onValueChanged.AddListener([v](bool on) { v->OnSound(on); });

    // The number is the page index passed on to the information window: 0 opens the privacy
    // settings and 1 the agreement.
    Btn("btnPrivacy", bg, {-130, 170}, {220, 80}, UILayout::kTitleBar, "隐私设置", [v] { v->SwitchToInfo(0); });
    Btn("btnAgreement", bg, {130, 170}, {220, 80}, UILayout::kTitleBar, "用户协议", [v] { v->SwitchToInfo(1); });
    engine::Button* question =
        Btn("btnQuestion", bg, {0, 50}, {480, 80}, UILayout::kVideo, "问卷调查", [v] { v->OnBtnQuestionClick(); });

    UILayout::Label("CodeTitle", bg, {0, -80}, {400, 44}, "兑换码", 28);
    engine::Image* box = UILayout::Panel("textActivationCode", bg, {-80, -160}, {340, 64}, engine::Color::White());
    v->textActivationCode = box->node()->AddComponent<engine::InputField>();
    // The typed text and the grey hint are two labels of the same size on the same box, and the
    // input field is told which is which.
    v->textActivationCode->SetTextComponent(UILayout::Label("Text", box->node(), {0, 0}, {320, 64}, "", 26));
    engine::Text* hint = UILayout::Label("Placeholder", box->node(), {0, 0}, {320, 64}, "请输入兑换码", 26);
    hint->SetColor({0.6f, 0.6f, 0.6f, 1});
    v->textActivationCode->SetPlaceholder(hint);
    // Well above the 13 characters that separate the two kinds of code, so the longer special
    // codes fit into the box as well.
    v->textActivationCode->SetCharacterLimit(kInputMaxChars);
    Btn("btnActivationCode", bg, {190, -160}, {160, 64}, UILayout::kConfirm, "兑换", [v] { v->OnBtnActivationCodeClick(); });

    // The finger over the questionnaire button, above everything of the panel.
    engine::Node* finger = UILayout::Rect("questionFingerSpine", question->node(), {150, -30}, {90, 110});
    auto* skeleton = finger->AddComponent<engine::SkeletonGraphic>();
    // The finger lies over the questionnaire button as its child, so it must let taps through to
    // the button it points at.
    skeleton->SetRaycastTarget(false);
    skeleton->LoadSkeletonData(kFingerAddress);
    v->questionFingerSpine = finger->AddComponent<SpineHelper>();
    // The helper plays its animations on this skeleton, so the two are joined here, before OnOpen
    // can ask for the pointing animation.
    v->questionFingerSpine->_skeleton = skeleton;
    // Hidden until OnOpen is called with true; HideFinger switches off this same node.
    finger->SetActive(false);

    engine::Node* close = PopupLayout::CloseButton(bg, kPanel);
    if (auto* b = close->GetComponent<engine::Button>()) b->onClick.AddListener([v] { v->OnClose(); });
}
