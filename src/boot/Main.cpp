/*
 * Starts the game from one component and carries the boot through its states. Boot creates the
 * object and its two screen panels; Start wires the handlers and loads the tables, whose
 * completion goes through InitCfgCallback and LoadCanvas to the first windows, the delayed scenes
 * and the clock read. status_ guards the path: the completion counts only in LoadingTables, and
 * GameInitLoadingOk counts only in Loading. The state is static, so a further boot object does
 * nothing until Reset has run.
 */
#include "boot/Main.h"

#include <deque>

#include <nlohmann/json.hpp>

#include "boot/FPSDisplay.h"
#include "boot/GMView.h"
#include "boot/GameFeatures.h"
#include "boot/LoadingView.h"
#include "boot/NetTimeErrorView.h"
#include "config/CfgManager.h"
#include "core/audio/AudioManager.h"
#include "core/events/ListenerManager.h"
#include "core/platform/AnalyticsEvents.h"
#include "core/platform/AnalyticsSink.h"
#include "core/platform/GameConfig.h"
#include "core/platform/Platform.h"
#include "core/runtime/BootFeatures.h"
#include "core/runtime/GameHooks.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "core/util/ObjPool.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/LiveopsFeature.h"
#include "ui/frame/MainCanvas.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/frame/ViewManager.h"

namespace {

// These names, with a null owner, are the keys under which WireCalls adds its two handlers and
// Reset removes them; both places must use the same ones.
constexpr const char* kLoadingOkOp = "Main::GameInitLoadingOk";
constexpr const char* kTimeOutOp = "Main::OpenNetTimeErrorView";
constexpr int kLogPanelLines = 12;

struct Urls {
    std::string agreement;
    std::string privacy;
};
// The static inside the function is built on first use, so Configure can be called before any boot
// object exists.
Urls& PageUrls() {
    static Urls urls;
    return urls;
}

constexpr float kPanelMargin = 40;  // the text keeps clear of the screen's edges
constexpr int kFailureOrder = 800;   // a failed start's background: over the game's canvas, under the log panel

// A full-screen canvas root with a flat background and one text that wraps inside the margins.
engine::Node* ScreenPanel(const std::string& name, int sortOrder, engine::Color bg, engine::Color textColor,
                          engine::TextAnchor align) {
    engine::Canvas* c = engine::Canvas::Create(name, sortOrder);
    engine::Node* root = c->node();
    engine::Node* img = engine::Node::CreateUI("Bg", root);
    img->rectTransform()->StretchToParent();
    auto* image = img->AddComponent<engine::Image>();
    image->SetColor(bg);
    // A see-through background lets clicks pass to what lies below: the log panel has alpha 0 and
    // does not catch them, the start background has alpha 1 and does.
    image->SetRaycastTarget(bg.a > 0);
    // The text node is named after the panel, and the lookups of "logInGameText" in Boot and
    // "StartBGText" in FailContent depend on that.
    engine::Node* textNode = engine::Node::CreateUI(name + "Text", root);
    textNode->rectTransform()->StretchToParent();
    textNode->rectTransform()->SetOffsetMin({kPanelMargin, kPanelMargin});
    textNode->rectTransform()->SetOffsetMax({-kPanelMargin, -kPanelMargin});
    auto* text = textNode->AddComponent<engine::Text>();
    text->SetFontSize(28);
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    text->SetAlignment(align);
    text->SetColor(textColor);
    return root;
}

// The debug log panel: the latest lines of the log.
class LogPanel : public engine::Component {
public:
    // Set by Boot after the component has been added, so Update has to allow for null.
    engine::Text* text = nullptr;

protected:
    void Awake() override {
        // The line arrives as a view and is copied into the deque. A thirteenth line pushes out
        // the oldest. The text itself is left to Update, so many lines in one frame cost a single
        // rebuild.
        sink_ = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) {
            lines_.emplace_back(line);
            if (lines_.size() > kLogPanelLines) lines_.pop_front();
            dirty_ = true;
        });
    }
    void Update() override {
        if (!dirty_ || !text) return;
        dirty_ = false;
        std::string all;
        for (const auto& l : lines_) all += l + "\n";
        text->SetText(all);
    }
    // The sink holds this; left in place, the next log line would write into a destroyed
    // component.
    void OnDestroy() override { engine::Log::RemoveSink(sink_); }

private:
    int sink_ = 0;
    bool dirty_ = false;
    std::deque<std::string> lines_;
};

// The windows the boot opens, in order, with the condition under which each opens.
struct FirstWindow {
    ViewType type;
    bool (*opens)();
};
bool Always() {
    return true;
}
// The conditions are asked when OpenFirstWindows runs, after the save record is loaded and
// CheckGuideAct has had its say. With no guideIsAllEnd call registered the guide counts as
// finished and its window stays closed.
const FirstWindow kFirstWindows[] = {
    {ViewType::LoadingView, Always},
    {ViewType::GuideView,
     [] { return !(BootFeatures::calls.guideIsAllEnd ? BootFeatures::calls.guideIsAllEnd() : true); }},
    {ViewType::MainFuncView, Always},
    {ViewType::TopMsgBar, Always},
    {ViewType::BottomNavigationBar, Always},
    {ViewType::DecorateChangView, Always},
    {ViewType::GMView, [] { return GameConfig::instance.Debug || GameConfig::instance.Debug2; }},
    {ViewType::OpenCartoonView, [] { return !PlayerPrefsManager::userData.IsOpenCartoonEnd; }},
};

// The feature calls are optional; an empty one is skipped, where calling an empty std::function
// would throw.
void Call(const std::function<void()>& f) {
    if (f) f();
}

}  // namespace

// Registers the features before the component exists, so their hooks are in place when Start runs.
// The sort orders put the start background (-100) at the bottom and the log panel (900) above even
// a failure screen (800).
Main* Main::Boot(const BootOptions& options) {
    options_ = options;
    GameFeatures::RegisterAll();
    engine::Node* n = engine::Node::Create("Main");
    Main* m = n->AddComponent<Main>();
    m->StartBGobj = ScreenPanel("StartBG", -100, {0.98f, 0.86f, 0.72f, 1}, {0.36f, 0.22f, 0.23f, 1},
                                engine::TextAnchor::MiddleCenter);
    m->logInGame =
        ScreenPanel("logInGame", 900, {0, 0, 0, 0}, {1, 1, 1, 0.9f}, engine::TextAnchor::LowerLeft);
    m->logInGame->AddComponent<LogPanel>()->text =
        m->logInGame->FindChild("logInGameText")->GetComponent<engine::Text>();
    // Hidden until Start has read the debug switches.
    m->logInGame->SetActive(false);
    return m;
}

// Settings that are not a JSON object are ignored as a whole. A key that is missing or not a
// string leaves the earlier address, so a number under "userAgreementUrl" changes nothing.
void Main::Configure(const nlohmann::json& settings) {
    if (!settings.is_object()) return;
    auto read = [&](const char* key, std::string& out) {
        auto it = settings.find(key);
        if (it != settings.end() && it->is_string()) out = it->get<std::string>();
    };
    read("userAgreementUrl", PageUrls().agreement);
    read("privacyPolicyUrl", PageUrls().privacy);
    LiveopsFeature::Configure(settings);
}

const std::string& Main::AgreementUrl() {
    return PageUrls().agreement;
}
const std::string& Main::PrivacyUrl() {
    return PageUrls().privacy;
}

void Main::Start() {
    if (IsInit) {  // a later boot object does nothing, and shows nothing
        engine::Node::Destroy(StartBGobj);
        engine::Node::Destroy(logInGame);
        StartBGobj = logInGame = nullptr;
        return;
    }
    IsInit = true;
    instance = this;
    // Must be set before CfgManager::Init, because InitCfgCallback returns at once in any other
    // state.
    status_ = BootStatus::LoadingTables;
    // Engine settings. The desktop keeps running unfocused and never dims the screen by itself.
    engine::Application::SetTargetFrameRate(60);
    // Wired before the tables load, so the handlers and window layouts are ready however soon the
    // completion comes.
    WireCalls();
    CfgManager::Init([this] { InitCfgCallback(); });
    // Both switches are needed; with either one off there is no FPS display and the log panel
    // stays hidden.
    bool panel = GameConfig::instance.Debug && GameConfig::instance.isShowEventLog;
    if (panel) node()->AddComponent<FPSDisplay>();
    if (logInGame) logInGame->SetActive(panel);
    // The engine log level follows GameConfig.Debug where the app applies the settings.
    Platform::Init(nullptr);
}

void Main::WireCalls() {
    // Every failed clock read shows the error window (or brings it to the front).
    ListenerManager::Add(GEventType::NetTimeRequestTimeOut,
                         {{nullptr, kTimeOutOp},
                          [](const EventArgs&) { ViewManager::OpenView(ViewType::NetTimeErrorView); }});
    AudioManager::RegisterHooks();
    // Moves on only from Loading, so the event cannot turn a failed boot into a playing one.
    ListenerManager::Add(GEventType::GameInitLoadingOk, {{nullptr, kLoadingOkOp}, [](const EventArgs&) {
                                                             if (status_ == BootStatus::Loading)
                                                                 status_ = BootStatus::Playing;
                                                         }});
    ViewLayouts::Add(ViewType::LoadingView, &LoadingView::BuildLayout);
    ViewLayouts::Add(ViewType::NetTimeErrorView, &NetTimeErrorView::BuildLayout);
    ViewLayouts::Add(ViewType::GMView, &GMView::BuildLayout);
}

// A table failure is picked up by polling here. The check ends once the state leaves
// LoadingTables, and a boot object that is not the current one skips it.
void Main::Update() {
    if (status_ != BootStatus::LoadingTables || instance != this) return;
    if (!CfgManager::LoadError().empty()) FailTables(CfgManager::LoadError());
}

void Main::FailTables(const std::string& message) {
    FailContent("配置表加载失败", message);
}

void Main::FailContent(const std::string& heading, const std::string& message) {
    if (status_ == BootStatus::TablesFailed) return;  // the first failure is the one shown
    // This state also makes a late InitCfgCallback return without opening anything.
    status_ = BootStatus::TablesFailed;
    failure_ = message;
    engine::Log::Error("Main: " + heading + ", the game cannot start: " + message);
    // Without a boot object there is nothing to draw on, but the failure is still stored, logged
    // and, if asked for, followed by a quit.
    engine::Node* bg = instance ? instance->StartBGobj : nullptr;
    if (bg) {
        // The loading window may already have hidden the background, so it is switched on again
        // before it is raised.
        bg->SetActive(true);
        if (auto* canvas = bg->GetComponent<engine::Canvas>()) canvas->SetSortOrder(kFailureOrder);
    }
    if (engine::Node* t = bg ? bg->FindChild("StartBGText") : nullptr) {
        t->GetComponent<engine::Text>()->SetText(heading + "\n" + message);
    }
    if (options_.quitOnTableFailure) engine::Application::Quit();
}

// The missing Inits are filled in before PlayerPrefsManager::Init, which runs them with the
// record. The guide switch comes before LoadCanvas, since the first windows ask whether the guide
// is finished.
void Main::InitCfgCallback() {
    if (status_ != BootStatus::LoadingTables) return;
    GameHooks::FillMissingInits();
    PlayerPrefsManager::Init();
    CheckGuideAct();
    LoadCanvas();
}

// With the guide switched off in the configuration, all of it is marked finished through the
// feature's call, if there is one.
void Main::CheckGuideAct() {
    if (!GameConfig::instance.isGuide) Call(BootFeatures::calls.guideFinishAll);
}

void Main::LoadCanvas() {
    // The main canvas is built in code; it stands for the canvas asset of that address.
    engine::Node* root = MainCanvas::Create();
    if (!root) {
        engine::Log::Error(std::string("Main: the main canvas could not be made: ") + kCanvasAddress);
        return;
    }
    OnCanvasLoaded(root);
}

void Main::OnCanvasLoaded(engine::Node* root) {
    canvas = root;
    // Set before the windows open, because GameInitLoadingOk is only accepted in this state.
    status_ = BootStatus::Loading;
    // Pooled UI objects wait under the window manager's pool root, the others under the boot object.
    ObjPool::SetRoots(ViewManager::instance() ? ViewManager::instance()->UIPoolRoot : nullptr, node());
    OpenFirstWindows();
    // Both scene loads are scheduled with this object as owner, so OnDestroy can cancel them.
    ScheduleHelper::ScheduleOnce(
        {this, "Main::LoadHouseScene"}, [this] { LoadHouseScene(); }, 1);
    ScheduleHelper::ScheduleOnce(
        {this, "Main::LoadDecorateScene"}, [this] { LoadDecorateScene(); }, 2);
    // The loading window shows its start button only once the clock is valid, so this read is what
    // lets the player go on.
    TimeHelper::GetBeiJingTime(true);
}

// Each window is judged by itself: a false condition or a missing template skips that one, and the
// rest still open in order.
void Main::OpenFirstWindows() {
    for (const FirstWindow& w : kFirstWindows) {
        if (!w.opens()) continue;
        std::string address = ViewManager::GetPrefabPathByGViewType(w.type);
        if (!engine::Assets::HasTemplate(address)) {
            engine::Log::Info("Main: " + std::string(ViewTypeName(w.type)) +
                              " is not in this build, skipped");
            continue;
        }
        ViewManager::OpenView(w.type);
    }
}

void Main::LoadHouseScene() {
    LoadScene(kHouseSceneAddress, "house scene");
}

void Main::LoadDecorateScene() {
    LoadScene(kDecorateSceneAddress, "dress-up scene");
}

void Main::LoadScene(const char* address, const char* what) {
    if (!engine::Assets::HasTemplate(address)) {
        engine::Log::Info(std::string("Main: the ") + what + " is not in this build, skipped (" + address +
                          ")");
        return;
    }
    // The callback keeps the two bare pointers, so callers must pass strings that outlive the
    // load, such as the literals and constants used here. It reads instance when the scene arrives
    // instead of holding this, and so copes with a boot object that has gone.
    engine::Assets::LoadTemplate(address, [address, what](engine::Node* scene) {
        if (!scene) {
            engine::Log::Error(std::string("Main: the ") + what + " could not be made: " + address);
            return;
        }
        scene->SetParent(instance ? instance->node()->parent() : nullptr);
    });
}

void Main::OnApplicationFocus(bool focused) {
    if (instance != this) return;
    // Recorded before the clock read is asked for, so the callback sees the latest state: gain,
    // then loss, then the answer leaves focused_ false and starts no ticks.
    focused_ = focused;
    if (focused) {
        // A false result ends the handling here, with no ticks started from this gain.
        if (!TimeHelper::OnFocusGained()) return;
        // The ticks' catch-up of the time away counts on the new reading, so it waits for it; a
        // focus lost again before the answer leaves the ticks stopped.
        TimeHelper::AfterRead([] {
            if (focused_) ListenerManager::Trigger(GEventType::FeatureTicksStart);
        });
        return;
    }
    // The save manager writes a pending save on focus loss by itself.
    AnalyticsSink::Send(AnalyticsEvents::Logout(TimeHelper::PlaySecondsSinceRead()));
    ListenerManager::Trigger(GEventType::FeatureTicksStop);
}

void Main::HideStartBackground() {
    if (instance && instance->StartBGobj) instance->StartBGobj->SetActive(false);
}

void Main::OnApplicationPause(bool) {
    // The save manager writes a pending save on pause; resuming is handled by focus.
}

void Main::OnDestroy() {
    // The scheduled scene loads hold this and must not fire after the object is gone.
    ScheduleHelper::UnScheduleOwner(this);
    // A surplus boot object that is destroyed leaves the current one's pointer alone. IsInit stays
    // set, so only Reset allows another boot.
    if (instance == this) instance = nullptr;
}

// Takes the two handlers out by the keys they were added with, and clears IsInit so the next boot
// object runs its Start in full. The page addresses are emptied too, so Configure has to be called
// again.
void Main::Reset() {
    ListenerManager::Remove(GEventType::GameInitLoadingOk, CallbackKey{nullptr, kLoadingOkOp});
    ListenerManager::Remove(GEventType::NetTimeRequestTimeOut, CallbackKey{nullptr, kTimeOutOp});
    IsInit = false;
    instance = nullptr;
    status_ = BootStatus::NotStarted;
    focused_ = true;
    failure_.clear();
    options_ = {};
    PageUrls() = {};
}
