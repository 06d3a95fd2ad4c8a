#pragma once
// The tutorial window (Guide layer): one overlay that runs the tutorial a step at a time from the
// step table (GuideStepTable). Show(step) performs the step's start actions and makes it current;
// End(step) marks it finished, performs its end actions and shows the next step (at once or by a
// timer). Steps end from input four ways: a click on the focus (passed on to the button under it
// first), the tip's next button, a dialogue line finishing, the dialogue closing. While IsGuiding
// holds, the house, its characters and parts ignore taps (their features ask it).
//
// A step whose scene object (part, room, piggy bank) is not found, or whose table row is bad, logs,
// hides the blocker and is ended at once, so input is never locked for good. Each frame the window
// also watches the current step (GuideViewWatch.cpp): a focus whose target is off the screen sends
// the house camera to it, and a step whose target still cannot be shown, or that holds input with
// nothing to tap, is ended with a log line instead of holding the player.

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/core/Object.h"
#include "progress/GuideStepTable.h"
#include "ui/frame/BaseView.h"

class FocusCtl;
class GuideConfig;
namespace engine {
class Text;
class Transform;
}

class GuideView : public BaseView {
public:
    static constexpr float kOffScreenSeconds = 1.5f;  // after the camera was sent to the target
    static constexpr float kNoWayOnSeconds = 5;       // input held with nothing to tap
    using Hook = std::function<void(GuideView& view, const GuideAct& act, int step)>;

    static inline GuideView* instance = nullptr;

    GuideConfig* GConfig = nullptr;
    FocusCtl* MyFocusCtl = nullptr;
    engine::Node* TransparentBG = nullptr;
    engine::Node* BlackBg = nullptr;
    engine::Node* TipsNode = nullptr;
    engine::Text* TipsText = nullptr;
    engine::Node* NextBtnObj = nullptr;

    void Show(int step);
    void End(int step);
    bool IsGuiding() const;
    int CurStep() const { return _curStep; }
    void MarkGuideBtn(int step, engine::Transform& button);
    void TalkNextCB();
    void OnNextBtnClick();
    void OnFocusClick();
    void OnGameLoaded();  // the resume of the novice list, else the chapter dialogues

    // The shared actions.
    void ShowTips(const std::string& text, int height, float nextWait);
    void ShowFocus(int step);
    void ShowFocus(engine::Transform* sceneObject);
    void ShowScaleFocus(int step);
    void ShowTalk(int talkId);
    void SetBlocker(bool on);
    void HideFocus();
    void HideTips();
    // A step that cannot run: logged, the blocker hidden, the step ended.
    void Skip(int step, const std::string& why);

    engine::Node* Part403() const { return _part_403.get(); }
    engine::Node* RoomWC() const { return _room_wc.get(); }
    engine::Node* PiggyBank712() const { return _piggyBankCtl_712.get(); }
    void SetPart403(engine::Node* n) { _part_403 = n; }
    void SetRoomWC(engine::Node* n) { _room_wc = n; }
    void SetPiggyBank712(engine::Node* n) { _piggyBankCtl_712 = n; }

    // The named actions of the steps (GuideViewHooks.cpp); the table's check accepts only these.
    static std::map<std::string, Hook> Hooks();
    // The shipped table's problems with the hooks and the windows' markers registered now.
    static std::vector<std::string> CheckShippedTable();
    // The table's problems found at wake (the steps named there do not run).
    const std::vector<std::string>& TableProblems() const { return _problems; }

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Run(const GuideAct& act, int step);
    void Do(const GuideAct& act, int step);
    void CheckTable();
    // GuideViewWatch.cpp
    void Watch(float dt);
    bool ShowsWayOn() const;  // a focus on the screen, the next button or a dialogue
    void BringOnScreen(engine::Transform& target);
    void GiveUp(const std::string& why);  // the current step ends with a log line

    int _curStep = 0;
    int _shows = 0;  // Show calls so far
    bool _curEnded = false;  // the current step has ended since it was shown (its next step waits)
    std::map<int, engine::Handle<engine::Transform>> _btnDic;
    bool _showTalk = false;
    engine::Handle<engine::Node> _part_403, _room_wc, _piggyBankCtl_712;
    std::vector<std::string> _problems;
    std::set<int> _badSteps;
    float _offScreen = 0, _noWayOn = 0;  // seconds the current step has shown its focus off the screen, or nothing
    bool _cameraSent = false;            // the camera was sent to the current focus target
    engine::Handle<engine::Node> _lookPoint;  // where the camera is sent for an interface target
};
