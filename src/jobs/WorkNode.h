#pragma once
// One job card of the work page. Its face follows the job's unlock condition: unlocked (costs,
// duration, pay, idle bar and start button; height 285), first locked (the same panel with the
// start button grey and the conditions instead of the idle bar; height 285) or locked (the lock
// panel; height 170). Texts refresh on ReflashWorkView; the face changes only when the page
// rebuilds its cards. The idle bar follows the job's idle record every frame.

#include <string>

#include "core/save/records/JobRecords.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
class GuideBtn;
struct WorkCfg;

class WorkNode : public engine::Component {
public:
    static constexpr float kOpenHeight = 285;
    static constexpr float kLockedHeight = 170;
    static constexpr float kWidth = 680;
    static constexpr const char* kLockedText = "请先解锁前一个工作";
    static constexpr int kGuideJob1 = 1;  // the tutorial's first job
    static constexpr int kGuideJob2 = 2;
    static constexpr float kGuideMarkDelay = 0.5f;

    engine::Node* unlockPanel = nullptr;
    engine::Node* lockPanel = nullptr;
    engine::Text* unlockName = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* consumeText1 = nullptr;
    engine::Text* consumeText2 = nullptr;
    engine::Text* useTimeText = nullptr;
    engine::Text* rewardText = nullptr;
    engine::Button* toWorkBT = nullptr;
    engine::Image* workIcon = nullptr;
    engine::Image* workHangUpBtImage = nullptr;
    engine::Node* hangUpbar = nullptr;
    engine::Text* hangupRewardText = nullptr;
    engine::Text* hangupTimeText = nullptr;
    engine::Image* lineImage = nullptr;
    engine::Node* unlockInfoBar = nullptr;
    engine::Text* limit1Text = nullptr;
    engine::Node* limit1GoToImage = nullptr;
    engine::Node* limit1CompleteImage = nullptr;
    engine::Node* limit2Go = nullptr;
    engine::Text* limit2Text = nullptr;
    engine::Node* limit2GoToImage = nullptr;
    engine::Node* limit2CompleteImage = nullptr;
    float lineWidth = 0;
    GuideBtn* MyGuideBtn = nullptr;      // on the start button: the first job's run steps, the second's
    GuideBtn* HangUpGuideBtn = nullptr;  // on the collect button: the first job's idle collection

    // Builds the card for a job; `isFirstUnlock` turns false at the first locked card. Returns
    // whether the job is unlocked.
    bool InitData(const WorkCfg& workCfg, bool& isFirstUnlock);
    const WorkNodeData& GetWorkNodeData() const { return workNodeData; }
    bool HasData() const { return hasData_; }
    // A card far outside the viewport hides its face.
    void SetHide(bool isHide);
    void Reflash();

    void OnBeginWorking();
    void GetHangUpReward();
    void JumpToView(int index);

    // The pay text: "{pay}" with the bonus share in green (+n) or red (-n), none at a bonus of 0.
    static std::string RewardString(int pay, int bonus);
    // The idle bar's two texts: "{reward} / {max}" and the time accrued as hh:mm:ss.
    static std::string HangUpRewardString(const WorkHangUpData& rec);
    static std::string HangUpTimeString(const WorkHangUpData& rec);

    // A card node of the page's width under `parent`, with its parts and this component.
    static WorkNode* Build(engine::Node* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void InitUnlockUi();
    void InitLockUi();
    void InitLimitInfo();
    void SetStartButton(bool enabled);
    void SetHeight(float h);
    void BeginWork();
    void MarkGuide();

    WorkNodeData workNodeData;
    bool hasData_ = false;
};
