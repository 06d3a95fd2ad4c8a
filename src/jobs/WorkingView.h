#pragma once
// The running-job window: the countdown, the ring of time left, the pay earned so far with its
// floating numbers, free tap speed-ups, give-up, and two hidden tap targets. A run whose time is
// up is finished only while this window is open and on top of its layer (a popup over it holds the
// finish until it closes); 0.25 s after the finish the reward popup offers the pay, and its
// callback settles the run and closes the window.

#include <string>

#include "core/save/records/JobRecords.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
class JumpNumManager;
class ProgressBar;

class WorkingView : public BaseView {
public:
    static constexpr float kPayDelay = 0.25f;
    static constexpr int kCarEggId = 188001;
    static constexpr int kLiveEggId = 188002;
    static constexpr int kCarEggTaps = 5;
    static constexpr int kLiveEggTaps = 10;

    engine::Text* timeLeftText = nullptr;
    engine::Text* takeRewardText = nullptr;
    engine::Text* moodAddText = nullptr;
    engine::Text* textSpeedCount = nullptr;
    engine::Text* jobNameText = nullptr;
    ProgressBar* yuanhuan = nullptr;
    engine::Node* autoSpeedUpGo = nullptr;
    engine::Node* randomEventredPoint = nullptr;
    JumpNumManager* jumpNumManager = nullptr;

    float onJumpValue = 0;
    int reward = 0;
    int carEgg = 0, liveEgg = 0;
    bool isEnd = false;
    float lastTakeReward = 0;
    float spineSpeedUpTime = 0;
    bool isCheckSpineSpeed = false;
    float spineSpeed = 1;  // the job animation's time scale (3 while sped up)

    void OnOpen(const ViewData& data) override;
    void Close(bool bClean) override;
    using BaseView::Close;

    void OnSpeedUp();
    void OnGiveUp();
    void OpenEvent();
    void ColorEgg(int id);
    void RefreshWork();
    bool PayPending() const { return payTimer_ != 0; }

    // "(+n)" or "(n)": the bonus share of an amount.
    static std::string BonusString(float takeReward);

    static void BuildLayout(engine::Node& root);

protected:
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Listen(bool on);
    void ShowPay();
    void OfferPayPopup();
    void PlaySpeedUp();
    void SetSpineSpeed(float timeScale);

    int payTimer_ = 0;
    bool listening_ = false;
};
