/*
 * Builds the loading window's nodes in code and draws what its LoadingController decides.
 * BuildLayout creates the named nodes, Bind finds them again by path and connects the buttons, and
 * Awake records the picture's full size. From then on Start and Update go to the controller, which
 * calls back into ShowProgress, ShowStartButton and HideContent.
 */
#include "boot/LoadingView.h"

#include "boot/Main.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/widgets/ProgressBar.h"

namespace {
constexpr float kBarWidth = 560;
constexpr float kRawWidth = 600, kRawHeight = 340;
constexpr float kButtonPopSeconds = 0.3f;

// A button that was not found is skipped, so a layout without it still binds.
void OnClick(engine::Button* b, std::function<void()> f) {
    if (b) b->onClick.AddListener(std::move(f));
}
}  // namespace

// The callbacks hold this, which is sound because the controller is a member and ends with the
// window. Their order must follow the fields of LoadingController::View: progress, start button,
// content, background.
LoadingView::LoadingView()
    : controller_({[this](float size, const std::string& text) { ShowProgress(size, text); },
                   [this] { ShowStartButton(); }, [this] { HideContent(); },
                   [] { Main::HideStartBackground(); }}) {}

// The paths must match the node names given in BuildLayout. AgeTextObj sits beside MainObj, not
// under it, so hiding MainObj does not hide the age notice.
void LoadingView::Bind() {
    MainObj = BindNode("MainObj");
    TipsObj = BindNode("MainObj/TipsObj");
    BarObj = BindNode("MainObj/BarObj");
    ProgressBar = BindComponent<::ProgressBar>("MainObj/BarObj/ProgressBar");
    ProgressText = BindComponent<engine::Text>("MainObj/BarObj/ProgressText");
    RawImg = BindComponent<engine::RawImage>("MainObj/RawImg");
    StartBtnObj = BindNode("MainObj/StartBtnObj");
    AgeTextObj = BindNode("AgeTextObj");
    OnClick(BindComponent<engine::Button>("MainObj/StartBtnObj"), [this] { OnStartBtnClick(); });
    OnClick(BindComponent<engine::Button>("MainObj/AgeBtn"), [this] { OnAgeBtnClick(); });
    OnClick(BindComponent<engine::Button>("AgeTextObj"), [this] { OnAgeBgClick(); });
    OnClick(BindComponent<engine::Button>("MainObj/AgreementBtn"), [this] { ShowAgreement(); });
    OnClick(BindComponent<engine::Button>("MainObj/PrivacyBtn"), [this] { ShowPrivacy(); });
}

void LoadingView::Awake() {
    BaseView::Awake();
    instance = this;
    // The full width is read before any progress is drawn. RefresnRawImg works from this stored
    // value, because the rect's own width shrinks with the progress.
    if (RawImg) {
        _rawRect = RawImg->rectTransform();
        _rawImgW = _rawRect->sizeDelta().x;
        _rawSize = {_rawImgW, _rawRect->sizeDelta().y};
    }
    if (TipsObj) TipsObj->SetActive(true);
    if (StartBtnObj) StartBtnObj->SetActive(false);
    if (AgeTextObj) AgeTextObj->SetActive(false);
}

void LoadingView::Start() {
    controller_.Start();
    node()->SetAsFirstSibling();
}

void LoadingView::Update() {
    controller_.Update();
}

void LoadingView::OnDestroy() {
    // Clears the pointer only when it is still this window's, so a newer window that set it in
    // Awake keeps it.
    if (instance == this) instance = nullptr;
    BaseView::OnDestroy();
}

void LoadingView::ShowProgress(float size, const std::string& text) {
    if (ProgressBar) ProgressBar->SetProgress(size);
    if (ProgressText) ProgressText->SetText(text);
    RefresnRawImg(size);
}

// Scales the width and the uv width by the same value, so the picture is uncovered from the left
// and not squeezed. With the full width of 600, 0.5 gives a strip 300 wide that shows the left
// half of the texture; the height stays as recorded.
void LoadingView::RefresnRawImg(float val) {
    if (!_rawRect || !RawImg) return;
    _rawSize.x = _rawImgW * val;
    _rawRect->SetSizeDelta(_rawSize);
    engine::Rect uv = RawImg->uvRect();
    uv.width = val;
    RawImg->SetUvRect(uv);
}

void LoadingView::SetActive(bool isAct) {
    if (MainObj) MainObj->SetActive(isAct);
    // Showing the window also brings back the bar, which ShowStartButton may have switched off.
    if (isAct && BarObj) BarObj->SetActive(true);
}

void LoadingView::ShowStartButton() {
    if (BarObj) BarObj->SetActive(false);
    if (!StartBtnObj) return;
    engine::Transform* t = StartBtnObj->transform();
    // The scale goes to 0 before the node is switched on, so the button does not appear at full
    // size ahead of the tween. OutBack runs a little past 1 and settles there.
    t->SetLocalScale({0, 0, 0});
    StartBtnObj->SetActive(true);
    engine::NodeTweens::Scale(t, 1, kButtonPopSeconds)->SetEase(engine::Ease::OutBack);
}

void LoadingView::HideContent() {
    // The notice is switched off on its own as well, so a later SetActive(true) shows MainObj
    // without it.
    if (TipsObj) TipsObj->SetActive(false);
    if (MainObj) MainObj->SetActive(false);
}

void LoadingView::OnAgeBtnClick() {
    if (AgeTextObj) AgeTextObj->SetActive(true);
}

void LoadingView::OnAgeBgClick() {
    if (AgeTextObj) AgeTextObj->SetActive(false);
}

void LoadingView::ShowAgreement() {
    // A false result, as when the page cannot be opened, is only logged; the window stays as it
    // is.
    if (!engine::Host::OpenUrl(Main::AgreementUrl()))
        engine::Log::Info("LoadingView: no user-agreement page to open");
}

void LoadingView::ShowPrivacy() {
    if (!engine::Host::OpenUrl(Main::PrivacyUrl()))
        engine::Log::Info("LoadingView: no privacy-policy page to open");
}

void LoadingView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<LoadingView>();
    view->viewLayer = ViewLayer::Loading;
    view->CanHide = false;
    view->isMask = false;
    view->IsWindowOpenAni = false;
    root.AddComponent<engine::RectTransform>()->StretchToParent();

    engine::Node* main = UILayout::Stretch("MainObj", &root);
    main->AddComponent<engine::Image>()->SetColor({0.99f, 0.9f, 0.78f, 1});
    // With the pivot on the left edge, x = -300 is the strip's left end, so at the full width of
    // 600 it spans -300 to 300 and is centred in MainObj.
    engine::Node* rawNode = UILayout::Rect("RawImg", main, {-kRawWidth / 2, 220}, {kRawWidth, kRawHeight});
    rawNode->rectTransform()->SetPivot({0, 0.5f});  // grows to the right from its left edge
    auto* raw = rawNode->AddComponent<engine::RawImage>();
    raw->SetColor({0.95f, 0.7f, 0.55f, 0});  // the progress strip keeps its reveal, unseen under the title picture
    raw->SetRaycastTarget(false);
    UILayout::Label("Title", main, {0, 470}, {640, 90}, "Housemates", 56);
    // The title picture (the art map's), shown once painted.
    auto* art = UILayout::Rect("TitleArt", main, {0, 150}, {460, 460})->AddComponent<engine::Image>();
    // Alpha 0 keeps a blank white square from showing until the picture has been set.
    art->SetColor({1, 1, 1, 0});
    art->SetRaycastTarget(false);
    // The callback reaches the image through the handle and checks for null, so it does not rely
    // on the window still being there when the picture arrives.
    engine::Handle<engine::Image> artHandle(art);
    UIHelper::SetImage(art, kTitleArt, false, [artHandle] {
        if (engine::Image* a = artHandle.get()) a->SetColor({1, 1, 1, 1});
    });
    UILayout::Label("TipsObj", main, {0, -330}, {640, 60}, "正在加载，请稍候……", 26);

    engine::Node* bar = UILayout::Rect("BarObj", main, {0, -420}, {kBarWidth + 20, 80});
    UILayout::Panel("BarBg", bar, {0, 0}, {kBarWidth, 28}, {0.55f, 0.42f, 0.4f, 1})->SetRaycastTarget(false);
    engine::Node* barNode = UILayout::Rect("ProgressBar", bar, {0, 0}, {kBarWidth, 28});
    // Starts with width 0, an empty bar; totalLength below is the same 560 as the width of BarBg.
    engine::Image* handle = UILayout::Panel("Handle", barNode, {0, 0}, {0, 28}, {0.45f, 0.78f, 0.42f, 1});
    handle->SetRaycastTarget(false);
    engine::RectTransform* hr = handle->rectTransform();
    // Anchors and pivot both sit at the middle of the left edge, so a growing width extends to the
    // right and the left end stays in place.
    hr->SetAnchors({0, 0.5f}, {0, 0.5f});
    hr->SetPivot({0, 0.5f});
    hr->SetAnchoredPosition({0, 0});
    auto* pb = barNode->AddComponent<::ProgressBar>();
    pb->barImage = handle;
    pb->mode = ProgressBarMode::HORIZONTAL;
    pb->totalLength = kBarWidth;
    UILayout::Label("ProgressText", bar, {0, 44}, {200, 40}, "0%", 26);

    // Takes the same spot as BarObj, (0, -420), which ShowStartButton hides before this button
    // pops in.
    UILayout::MakeButton("StartBtnObj", main, {0, -420}, {300, 110}, UILayout::kConfirm, "开始游戏");
    UILayout::MakeButton("AgeBtn", main, {290, 560}, {100, 100}, UILayout::kTitleBar, "12+");
    // The chain relies on the button having a child named "Text" that carries the label; dark text
    // is set for the pale, see-through background.
    UILayout::MakeButton("AgreementBtn", main, {-150, -560}, {260, 60}, {1, 1, 1, 0.35f}, "用户协议")
        ->node()
        ->FindChild("Text")
        ->GetComponent<engine::Text>()
        ->SetColor(UILayout::kTextDark);
    UILayout::MakeButton("PrivacyBtn", main, {150, -560}, {260, 60}, {1, 1, 1, 0.35f}, "隐私政策")
        ->node()
        ->FindChild("Text")
        ->GetComponent<engine::Text>()
        ->SetColor(UILayout::kTextDark);

    // The age notice's backdrop is itself a button, so a click on it reaches OnAgeBgClick and
    // closes the notice. It is created after MainObj under the same root.
    engine::Button* age = UILayout::MakeButton("AgeTextObj", &root, {0, 0}, {720, 1280}, UILayout::kDim, "");
    // Stretching replaces the fixed 720 by 1280 size, so the backdrop follows the size of the
    // window.
    age->node()->rectTransform()->StretchToParent();
    engine::Node* agePanel =
        UILayout::Panel("AgePanel", age->node(), {0, 0}, {600, 520}, UILayout::kPanel)->node();
    UILayout::Label("AgeText", agePanel, {0, 0}, {540, 460},
                    "本游戏适合12岁以上的玩家进入。\n游戏中有简单的经营与休闲玩法，请合理安排游戏时间。", 28,
                    engine::TextAnchor::UpperLeft);
}
