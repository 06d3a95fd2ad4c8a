#pragma once
// The dialogue window: plays a list of lines as bubbles that alternate between the right and the
// left (the first on the right) and type themselves out. A tap continues, auto-play continues as
// soon as a line has typed, skip shows every remaining line at once. At the end the completion
// action runs (a random event opens its options there) and the close button appears; while the
// tutorial guides there are no skip, auto-play or close buttons and the next tap closes.
//
// Payload: see EventTalkProxy.h. CloseEventTalk [bool] closes the window with clean-up and runs the
// close action once with the flag. Every close also closes the options window with clean-up.
//
// A tap continues only once the line has typed, so every line reports its end once.

#include <optional>

#include "progress/EventTalkData.h"
#include "ui/frame/BaseView.h"

class EventTalkManager;
class EventTalkCell;

class EventTalkView : public BaseView {
public:
    static constexpr float kStartDelay = 0.5f;
    static constexpr float kSlideDistance = 1000;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kAutoSlideDelay = 0.2f;
    static constexpr float kCloseGrowSeconds = 0.4f;
    static constexpr float kCloseScale = 1.5f;

    EventTalkManager* talkManage = nullptr;
    engine::Node* clickInfo = nullptr;
    engine::Node* autoInfo = nullptr;
    engine::Node* closeBt = nullptr;
    engine::Node* skipBt = nullptr;
    engine::Node* autoBt = nullptr;

    EventTalkList eventTalkDataList;
    ViewAction completeCallBack;
    TalkCloseAction closeCallback;
    bool hasOptions = false;
    EventTalkCell* tmpETC = nullptr;
    bool isLeft = false;
    bool isAutoPlay = false;
    bool endTalking = false;
    size_t curIndex = 0;
    bool isWaitForClick = false;
    bool isSkip = false;

    void OnOpen(const ViewData& data) override;
    void StartTalk();
    void EndCurTalkCallBack();
    void ToNextTalk();
    void OnAutoPlay();
    void OnSkip();
    void OnClose();
    void EndAllTalk();
    int StartTimer() const { return startTimer_; }  // the pending start's timer id, 0 once started

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowLine(bool playAni);
    void SlideIn(engine::Node* button, float delay);
    void OnCloseEventTalk(bool isOptionClose);
    void RunCloseAction(bool isOptionClose);
    void Release();  // timer, handler and the options window, on every close

    int startTimer_ = 0;
    bool completeRan_ = false;
    bool closeRan_ = false;
    std::optional<engine::Vec2> skipHome_, autoHome_;
};
