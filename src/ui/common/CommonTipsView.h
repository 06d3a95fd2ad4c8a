#pragma once
// The confirmation popup: a message with a confirm and a cancel button, or, when the caller offers
// a rewarded-video way out, a confirm and a video button showing the mood amount and the video mood
// refills left today.
//
// Payload [text, confirm action, cancel action, video action, mood amount, confirm caption, cancel
// caption]; the first three are required (an action slot may hold none). A shorter payload is
// refused with a log line and the popup does not open. Each button closes the popup and then runs
// its action, once per open: presses after the first, during the open or the close animation, do
// nothing.

#include "ui/frame/BaseView.h"

namespace engine {
class Text;
class Button;
}  // namespace engine

class CommonTipsView : public BaseView {
public:
    static constexpr const char* kOk = "确定";
    static constexpr const char* kCancel = "取消";
    static constexpr int kGuideConfirmStep = 72900;  // the tutorial confirms the dress-up mix here

    engine::Node* okGo = nullptr;
    engine::Text* OkBtnText = nullptr;
    engine::Node* cancelGo = nullptr;
    engine::Text* CancelBtnText = nullptr;
    engine::Node* adGo = nullptr;
    engine::Text* TipsText = nullptr;
    engine::Text* moodText = nullptr;
    engine::Text* timesText = nullptr;
    engine::Node* canClickAD = nullptr;
    engine::Node* cantClickAD = nullptr;

    bool AcceptOpen(const ViewData& data) override;
    void OnOpen(const ViewData& data) override;
    void OnOKBtnClick();
    void OnCancelBtnClick();
    void OnAdClick();

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;

private:
    void Act(ViewAction action);  // the one press of this open: close, then the action
    ViewAction _okCB, _cancelCB, _adCB;
};
