#pragma once
// The one popup through which features show a reward. Payload [RewardData]. Business mode shows
// a cell per reward entry and grants the reward through its RewardSession (at opening unless the
// multiple is 0, then on Got); its video multiplies the reward or waives a penalty. Text mode lists
// what the caller granted and closes itself after 0.8 s of game time.
//
// Payloads queue: an open while a reward shows, opens or closes waits for its turn, so no reward
// replaces another; each is granted once (and once more by its video). Every close is a close with
// clean-up; whenever the popup is hidden the session ends (a multiple-0 reward still waiting is
// granted) and RewardViewClose is raised, then the next payload opens.
//
// A business payload shows and pays an owed-rewards entry (OwedRewardProxy): one opened without
// being booked is booked at its opening; one whose entry was paid already is not shown.

#include <deque>
#include <memory>

#include "state/RewardSession.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Text;
}

class CommonRewardView : public BaseView {
public:
    static constexpr float kTextCloseSeconds = 0.8f;
    static constexpr int kVideoGuideStep = 30500;  // guided: the video counts as watched at once

    engine::Node* businessObj = nullptr;
    engine::Node* textObj = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* descText = nullptr;
    engine::Node* timeLine = nullptr;
    engine::Text* timeText = nullptr;
    engine::Node* cellContent = nullptr;
    engine::Node* lineContent = nullptr;
    engine::Node* videoBtn = nullptr;
    engine::Text* videoText = nullptr;

    bool AcceptOpen(const ViewData& data) override;
    void OnOpen(const ViewData& data) override;
    void OnWindowOpenAniEnd() override;
    void OnGotClick();
    void OnVideoClick();

    const RewardSession* session() const { return session_.get(); }
    static size_t PendingCount() { return pending_.size(); }
    static void Reset();  // forgets the queue (tests, restarts)
    // At quit, before the final save: the reward on show ends as a close would end it (a multiple-0
    // reward waiting for Got is paid); queued rewards stay owed for the next start.
    static void OnQuit();
    // Once play has started (FeatureTicksStart, and the game tick's slot after it), the rewards left
    // owed by the last run open again, each once.
    static void OnPlayStart();
    static void ShowLeftOvers();
    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
    void OnDisable() override;

private:
    void ShowBusiness();
    void ShowText();
    void ClearChildren(engine::Node* parent);
    void EndSession();
    static void AfterClose();
    static void OpenNext();

    std::shared_ptr<RewardSession> session_;
    static inline std::deque<ViewData> pending_;
    static inline bool busy_ = false;
    static inline std::weak_ptr<RewardSession> live_;  // the session on show
    static inline bool playing_ = false;               // play has started (the loading window is done)  // a payload is being shown (from its open to its end)
};
