// The game's own wiring: the boot and its real feature list fill every hook that one folder offers another
// (the seams of *Hooks.h, the task sink, the boot's calls and the static seams of the windows and
// models), and every slot of the game tick. A hook added to a header but to no row below fails
// too, so the check keeps up with the code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "BootFlowFixture.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/runtime/GameHooks.h"
#include "core/time/TimeHelper.h"
#include "engine/assets/Assets.h"
#include "engine/storage/KeyValueStore.h"
#include "support/LoopbackServers.h"
#include "characters/DecorateProxy.h"
#include "characters/NpcHooks.h"
#include "core/runtime/BootFeatures.h"
#include "house/HouseHooks.h"
#include "house/MainView.h"
#include "house/RoomUpgradeViewHooks.h"
#include "jobs/HouseworkProxy.h"
#include "jobs/JobsHooks.h"
#include "jobs/UpgradeHooks.h"
#include "liveops/HttpManager.h"
#include "main/MainHooks.h"
#include "minigames/EatingGameView.h"
#include "minigames/MiniGame11View.h"
#include "minigames/MiniGameHooks.h"
#include "progress/GuideHooks.h"
#include "progress/GuideSeam.h"
#include "progress/RandomEventListView.h"
#include "progress/RandomEventProxy.h"
#include "progress/RandomEventsOptionsView.h"
#include "progress/TaskProxy.h"
#include "state/StateHooks.h"
#include "ui/common/AppCommentView.h"
#include "ui/frame/UIHooks.h"

namespace {

namespace fs = std::filesystem;

// The state of one hook at the moment Hooks() ran. The bool is a copy, so a hook filled later does
// not show in a list taken earlier. Owner and name joined by a dot make the key used by the lists
// below and by DeclaredHooks().
struct Hook {
    std::string owner, name;
    bool set;
};

// Cuts an expression down to its last member name. "MainHooks::instance().guideShow" gives
// "guideShow" and "DecorateProxy::playTransition" gives "playTransition". find_last_of stops at
// either character, whichever comes last. An expression with neither comes back whole, since npos
// + 1 wraps to 0.
std::string LastName(const std::string& expr) {
    return expr.substr(expr.find_last_of(":.") + 1);
}

// Both arguments are turned into text, and the expression is also tested: a std::function converts
// to true when it holds a target, without being called. The owner is written out because the
// expression may go through an object of another class: TaskProxy::sink.taskToast belongs to
// TaskSink and must give "TaskSink.taskToast", the key read from the header.
#define HM_HOOK(owner, expr) Hook{#owner, LastName(#expr), static_cast<bool>(expr)}

// Every hook as it stands now.
std::vector<Hook> Hooks() {
    // Each row is evaluated when the function is called, so call it after the boot has registered
    // the features. A row whose hook was renamed or removed no longer compiles, while a hook
    // without a row is found by comparing with DeclaredHooks().
    return {
        HM_HOOK(DecorateProxy, DecorateProxy::playTransition),
        HM_HOOK(NpcHooks, NpcHooks::isPartyNpc),
        HM_HOOK(BootFeatures, BootFeatures::calls.guideStepEnd),
        HM_HOOK(BootFeatures, BootFeatures::calls.guideFinishAll),
        HM_HOOK(BootFeatures, BootFeatures::calls.guideIsAllEnd),
        HM_HOOK(BootFeatures, BootFeatures::calls.roleTimeOk),
        HM_HOOK(BootFeatures, BootFeatures::calls.cartoonWindowExists),
        HM_HOOK(BootFeatures, BootFeatures::calls.playCartoon),
        HM_HOOK(BootFeatures, BootFeatures::calls.playerRegister),
        HM_HOOK(BootFeatures, BootFeatures::calls.addItem),
        HM_HOOK(BootFeatures, BootFeatures::calls.unlockHouse),
        HM_HOOK(BootFeatures, BootFeatures::calls.addAtt),
        HM_HOOK(BootFeatures, BootFeatures::calls.addOnLineSecond),
        HM_HOOK(BootFeatures, BootFeatures::calls.addTravel),
        HM_HOOK(BootFeatures, BootFeatures::calls.mainTaskPass),
        HM_HOOK(BootFeatures, BootFeatures::calls.maxHangupReward),
        HM_HOOK(BootFeatures, BootFeatures::calls.openMiniGame),
        HM_HOOK(HouseHooks, HouseHooks::isUpgradeModel),
        HM_HOOK(HouseHooks, HouseHooks::isGuiding),
        HM_HOOK(HouseHooks, HouseHooks::buildWindowShown),
        HM_HOOK(HouseHooks, HouseHooks::openBuildWindow),
        HM_HOOK(HouseHooks, HouseHooks::bindRoomLockMsgPlane),
        HM_HOOK(HouseHooks, HouseHooks::initPartyNpc),
        HM_HOOK(HouseHooks, HouseHooks::buildNpcs),
        HM_HOOK(HouseHooks, HouseHooks::houseFailed),
        HM_HOOK(MainViewHooks, MainViewHooks::onGameLoaded),
        HM_HOOK(MainViewHooks, MainViewHooks::onOpen),
        HM_HOOK(MainViewHooks, MainViewHooks::bottomBar),
        HM_HOOK(MainViewHooks, MainViewHooks::roomOpened),
        HM_HOOK(MainViewHooks, MainViewHooks::taskRedPoint),
        HM_HOOK(MainViewHooks, MainViewHooks::decorateActive),
        HM_HOOK(MainViewHooks, MainViewHooks::decorateRedPoint),
        HM_HOOK(MainViewHooks, MainViewHooks::signOpenToday),
        HM_HOOK(MainViewHooks, MainViewHooks::signIcon),
        HM_HOOK(MainViewHooks, MainViewHooks::onLineActive),
        HM_HOOK(MainViewHooks, MainViewHooks::onLineRedPoint),
        HM_HOOK(MainViewHooks, MainViewHooks::onLineSecond),
        HM_HOOK(MainViewHooks, MainViewHooks::partyActive),
        HM_HOOK(MainViewHooks, MainViewHooks::partyRedPoint),
        HM_HOOK(MainViewHooks, MainViewHooks::carIcon),
        HM_HOOK(MainViewHooks, MainViewHooks::carMaxLevel),
        HM_HOOK(MainViewHooks, MainViewHooks::timedTripRunning),
        HM_HOOK(MainViewHooks, MainViewHooks::activityActive),
        HM_HOOK(MainViewHooks, MainViewHooks::activityRedPoint),
        HM_HOOK(MainViewHooks, MainViewHooks::activityInTime),
        HM_HOOK(MainViewHooks, MainViewHooks::activityHasLeftover),
        HM_HOOK(RoomUpgradeViewHooks, RoomUpgradeViewHooks::setUpgradeModel),
        HM_HOOK(RoomUpgradeViewHooks, RoomUpgradeViewHooks::checkGuide701Start),
        HM_HOOK(RoomUpgradeViewHooks, RoomUpgradeViewHooks::decorateFloorRedPoint),
        HM_HOOK(HouseworkScene, HouseworkScene::loaded),
        HM_HOOK(HouseworkScene, HouseworkScene::partIdle),
        HM_HOOK(JobsHooks, JobsHooks::workViewOnTop),
        HM_HOOK(JobsHooks, JobsHooks::appendTalkLine),
        HM_HOOK(JobsHooks, JobsHooks::checkRandomEvent),
        HM_HOOK(JobsHooks, JobsHooks::takePromoteEndTalk),
        HM_HOOK(UpgradeHooks, UpgradeHooks::offerRandomEvent),
        HM_HOOK(HttpManager, HttpManager::resetActivityProgress),
        HM_HOOK(HttpManager, HttpManager::lotteryTimeOver),
        HM_HOOK(MainHooks, MainHooks::instance().guideViewExists),
        HM_HOOK(MainHooks, MainHooks::instance().guideCurStep),
        HM_HOOK(MainHooks, MainHooks::instance().guideShow),
        HM_HOOK(MainHooks, MainHooks::instance().isUpgrading),
        HM_HOOK(MainHooks, MainHooks::instance().isUpgradingOver),
        HM_HOOK(MainHooks, MainHooks::instance().isLotteryUnlock),
        HM_HOOK(MainHooks, MainHooks::instance().isLotteryRed),
        HM_HOOK(MainHooks, MainHooks::instance().isMemoryRed),
        HM_HOOK(MainHooks, MainHooks::instance().allRoleHaveCompleteAchievementTask),
        HM_HOOK(MainHooks, MainHooks::instance().checkGuide701Start),
        HM_HOOK(MainHooks, MainHooks::instance().isOnLineMainBtnRed),
        HM_HOOK(MainHooks, MainHooks::instance().isDecorateRed),
        HM_HOOK(MainHooks, MainHooks::instance().decorateCheckActive),
        HM_HOOK(MainHooks, MainHooks::instance().roleRewardTotalIdleTime),
        HM_HOOK(MainHooks, MainHooks::instance().roleRewardIsAnyRoleRed),
        HM_HOOK(MainHooks, MainHooks::instance().haveSignToday),
        HM_HOOK(MainHooks, MainHooks::instance().partyIsActive),
        HM_HOOK(MainHooks, MainHooks::instance().travelUnlock),
        HM_HOOK(MainHooks, MainHooks::instance().homeExists),
        HM_HOOK(MainHooks, MainHooks::instance().homeIsUpgradeModel),
        HM_HOOK(MainHooks, MainHooks::instance().homeOnViewBtnClick),
        HM_HOOK(MainHooks, MainHooks::instance().homeOnUpgradeBtnClick),
        HM_HOOK(MainHooks, MainHooks::instance().homeLookAtNpc),
        HM_HOOK(MainHooks, MainHooks::instance().homeLookAtUnlockMsg),
        HM_HOOK(MainHooks, MainHooks::instance().cameraOff),
        HM_HOOK(MainHooks, MainHooks::instance().placeHomeWidgets),
        HM_HOOK(MiniGameHooks, MiniGameHooks::houseCamera),
        HM_HOOK(MiniGameHooks, MiniGameHooks::showMemoriesTab),
        HM_HOOK(MiniGameHooks, MiniGameHooks::completeTravelEvent),
        HM_HOOK(EatingGameView, EatingGameView::randomSource),
        HM_HOOK(GuideHooks, GuideHooks::selectBuildPart),
        HM_HOOK(GuideHooks, GuideHooks::leaveBuildMode),
        HM_HOOK(GuideHooks, GuideHooks::homeShown),
        HM_HOOK(GuideHooks, GuideHooks::piggyBank),
        HM_HOOK(GuideHooks, GuideHooks::piggyGuide),
        HM_HOOK(GuideSeam, GuideSeam::viewExists),
        HM_HOOK(GuideSeam, GuideSeam::isGuiding),
        HM_HOOK(GuideSeam, GuideSeam::talkNextCB),
        HM_HOOK(RandomEventCell, RandomEventCell::lookAtNpc),
        HM_HOOK(RandomEventProxy, RandomEventProxy::roll),
        HM_HOOK(RandomEventsOptionsView, RandomEventsOptionsView::unlockMiniGame),
        HM_HOOK(RandomEventsOptionsView, RandomEventsOptionsView::openMiniGame),
        HM_HOOK(RandomEventsOptionsView, RandomEventsOptionsView::isMiniGameBuilt),
        HM_HOOK(TaskSink, TaskProxy::sink.taskToast),
        HM_HOOK(TaskSink, TaskProxy::sink.tipsToast),
        HM_HOOK(TaskSink, TaskProxy::sink.openReward),
        HM_HOOK(TaskSink, TaskProxy::sink.reportGuide),
        HM_HOOK(TaskSink, TaskProxy::sink.reportTurnTable),
        HM_HOOK(TaskSink, TaskProxy::sink.playSound),
        HM_HOOK(TaskSink, TaskProxy::sink.guideConfig),
        HM_HOOK(TaskSink, TaskProxy::sink.guideStepEnd),
        HM_HOOK(TaskSink, TaskProxy::sink.guide80100Start),
        HM_HOOK(TaskSink, TaskProxy::sink.photoWallUnlock),
        HM_HOOK(TaskSink, TaskProxy::sink.collectionUnlock),
        HM_HOOK(TaskSink, TaskProxy::sink.gameMaxLevel),
        HM_HOOK(StateHooks, StateHooks::guideIsEnd),
        HM_HOOK(StateHooks, StateHooks::guideViewExists),
        HM_HOOK(StateHooks, StateHooks::guideCurStep),
        HM_HOOK(StateHooks, StateHooks::guideEnd),
        HM_HOOK(StateHooks, StateHooks::guideShow),
        HM_HOOK(StateHooks, StateHooks::nextUnlockFloor),
        HM_HOOK(StateHooks, StateHooks::floorPercent),
        HM_HOOK(StateHooks, StateHooks::partLevel),
        HM_HOOK(StateHooks, StateHooks::roomOpen),
        HM_HOOK(StateHooks, StateHooks::floorOpen),
        HM_HOOK(StateHooks, StateHooks::mainChapterFinishNum),
        HM_HOOK(StateHooks, StateHooks::checkCompleted),
        HM_HOOK(StateHooks, StateHooks::findRandomEvent),
        HM_HOOK(StateHooks, StateHooks::workLevel),
        HM_HOOK(StateHooks, StateHooks::workUnlocked),
        HM_HOOK(StateHooks, StateHooks::needMoodPopWindow),
        HM_HOOK(StateHooks, StateHooks::moodNearRange),
        HM_HOOK(StateHooks, StateHooks::moodMultiply),
        HM_HOOK(StateHooks, StateHooks::refreshUpgradeUnlock),
        HM_HOOK(StateHooks, StateHooks::unlockRoleReward),
        HM_HOOK(StateHooks, StateHooks::decorateNewGet),
        HM_HOOK(AppCommentView, AppCommentView::goComment),
        HM_HOOK(UIHooks, UIHooks::guideIsEnd),
        HM_HOOK(UIHooks, UIHooks::moodRefillsLeft),
        HM_HOOK(UIHooks, UIHooks::moodRefillsPerDay),
        HM_HOOK(UIHooks, UIHooks::workPageActive),
        HM_HOOK(PlayerPrefsManager, PlayerPrefsManager::beforeQuit),
        HM_HOOK(MiniGame11View, MiniGame11View::clock),
    };
}

// Seams that the game leaves empty on purpose; everything else must be filled by the features.
const std::map<std::string, std::string> kLeftEmpty = {
    {"BootFeatures.playerRegister", "set only while an activity service address is configured"},
    {"HouseHooks.openBuildWindow", "a test's seam: a tapped part opens the build window itself"},
    {"JobsHooks.appendTalkLine", "set while the secretary's text box is on the home page"},
    {"UIHooks.workPageActive", "set once the pager is built"},
    {"RandomEventProxy.roll", "a test's seam: the game draws its own roll"},
    {"EatingGameView.randomSource", "a test's seam: the battle seeds its own source"},
    {"StateHooks.nextUnlockFloor", "a test's seam: the house model answers"},
    {"StateHooks.floorPercent", "a test's seam: the house model answers"},
    {"StateHooks.partLevel", "a test's seam: the house model answers"},
    {"StateHooks.roomOpen", "a test's seam: the house model answers"},
    {"StateHooks.floorOpen", "a test's seam: the house model answers"},
    {"AppCommentView.goComment", "the desktop has no app store review page"},
    {"MiniGame11View.clock", "a test's seam: the peek game measures on the monotonic clock"},
};
// The template feature stays out of the feature list, and so does its slot.
const std::set<std::string> kSlotsLeftEmpty = {"Second.TemplateProxy_SecondUpdate"};

// Every hook the headers declare, as "Owner.name": each std::function member of a *Hooks.h, the task
// sink and the boot's calls, and each static std::function elsewhere (the engine aside).
std::set<std::string> DeclaredHooks() {
    // Reads the headers as text, one line at a time, because C++ offers no way to list the members
    // of a class at run time. The patterns therefore depend on how declarations are laid out: a
    // hook must have its type, name and first semicolon on one line to be found.
    std::set<std::string> found;
    // Matches a type that starts in the first column and has no semicolon on its line. "struct
    // UIHooks {" matches, while a forward declaration such as "class Node;" does not. An indented
    // nested type does not match either, so its members are filed under the outer type.
    std::regex owner(R"(^(?:struct|class)\s+(\w+)\b[^;]*$)");
    // The greedy part runs to the last closing bracket that still leaves a name behind it, so
    // nested templates in the signature are fine. After the name comes a semicolon or an
    // initializer, of which the text up to its first semicolon is enough. A function returning a
    // std::function has a parenthesis after its name and is passed over.
    std::regex member(R"(^\s*(?:static\s+inline\s+)?std::function<.*>\s+(\w+)\s*(?:=[^;]*)?;)");
    // Outside the hook headers the static inline prefix is required, so ordinary callback members
    // that each object holds for itself do not count as seams.
    std::regex staticMember(R"(^\s*static\s+inline\s+std::function<.*>\s+(\w+)\s*(?:=[^;]*)?;)");
    // The source folder is fixed at build time and read at run time, so the test needs the source
    // tree on the machine that runs it.
    fs::path src = fs::path(HM_SOURCE_DIR) / "src";
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        if (e.path().extension() != ".h" || e.path().string().find("/src/engine/") != std::string::npos) continue;
        std::string file = e.path().filename().string();
        // Decides which pattern applies to the whole file: in these headers every std::function
        // member counts, static or not.
        bool hookFile = file.ends_with("Hooks.h") || file == "TaskSink.h" || file == "BootFeatures.h";
        std::ifstream in(e.path());
        // The latest type seen in this file. It starts empty for each header, so a name cannot
        // carry over from the one read before.
        std::string cls;
        std::smatch m;
        for (std::string line; std::getline(in, line);) {
            // The match results point into the current line, so the name is copied out before the
            // next search or the next line replaces it. The owner is updated ahead of the member
            // search, so that a member is filed under the type opened above it.
            if (std::regex_search(line, m, owner)) cls = m[1];
            if (std::regex_search(line, m, hookFile ? member : staticMember)) found.insert(cls + "." + std::string(m[1]));
        }
    }
    return found;
}

class Registration : public BootDriverTest {
protected:
    // The base class shuts the run down first, while the store and the assets root that the boot
    // used are still set. Both are process-wide, so they must be put back for the tests that
    // follow.
    void TearDown() override {
        BootDriverTest::TearDown();
        engine::KeyValueStore::SetDefault(nullptr);
        engine::Assets::SetRoot("assets");
    }
};

// The boot as the game runs it (the shipped tables, a new save), up to the loading window.
TEST_F(Registration, TheBootFillsEveryHookAndSlot) {
    // A local page with a fixed date answers the clock read, so the boot needs no network and sees
    // the same day on each run.
    TimePageServer server{{{"Date", "Sun, 27 Dec 2026 06:00:00 GMT"}}};
    engine::Assets::SetRoot(HM_ASSETS_DIR);
    // An empty in-memory store makes this a new save and leaves nothing on disk.
    engine::KeyValueStore::SetDefault(engine::KeyValueStore::Open(":memory:"));
    TimeHelper::SetTimePage(server.Url());
    Main::Boot();
    // Steps until the loading window is reached, the boot fails, or 40 steps of 0.25 (10 seconds)
    // are used up. The stopping point matters: the entries for UIHooks.workPageActive and
    // JobsHooks.appendTalkLine expect hooks that are filled later, with the pager and the home
    // page, so stepping further could make them count as set.
    for (int i = 0; i < 40 && Main::Status() != BootStatus::Loading && !Main::Failed(); ++i) driver->Step(1, 0.25);
    // Stops the test here, because after an unfinished boot the checks below would report hooks
    // that the features had no chance to fill.
    ASSERT_EQ(Main::Status(), BootStatus::Loading);
    // Collects the key of each row, for the comparison with the headers further down.
    std::set<std::string> listed;
    for (const Hook& h : Hooks()) {
        std::string key = h.owner + "." + h.name;
        listed.insert(key);
        // The list works both ways. StateHooks.roomOpen is on it and must be empty, while
        // StateHooks.workLevel is not and must be set. A seam that the game starts to fill thus
        // fails until its entry is removed, which keeps the list of exceptions true.
        if (kLeftEmpty.count(key)) {
            EXPECT_FALSE(h.set) << key << " is set now: take it off the list of seams left empty";
        } else {
            EXPECT_TRUE(h.set) << key << " is left empty by the feature list";
        }
    }
    // Compares from the headers to the rows. A new member fooBar in UIHooks, for example, yields
    // "UIHooks.fooBar" and fails until a row HM_HOOK(UIHooks, UIHooks::fooBar) exists. From then
    // on the loop above checks whether it is filled.
    for (const std::string& key : DeclaredHooks())
        EXPECT_TRUE(listed.count(key)) << key << " is declared but not checked here: add its row";
    // The game tick reports its own empty slots, so a new slot is covered without a row here. Each
    // one reported must be on the short list of exceptions. A slot that is left empty on purpose
    // needs its full name there, in the same form as "Second.TemplateProxy_SecondUpdate".
    for (const std::string& slot : GameHooks::EmptySlots())
        EXPECT_TRUE(kSlotsLeftEmpty.count(slot)) << "the game tick's slot " << slot << " is left empty";
}

}  // namespace
