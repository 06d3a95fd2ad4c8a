#pragma once
// The intro and outro banners of the replay games: a text panel slides in from the left over 1 s,
// rests, and the window closes itself 3 s after it opened. Each may carry a FailCallBack whose
// action runs when the banner goes away (by its own close or any other), once per opening; that is
// how a game chains its result to the end of its outro.
//
// StartTipsView (48): payload [string title, string description, FailCallBack or nothing].
// EndTipsView (49): payload [string line, bool success, FailCallBack]; shows the success or the
// failure panel.

#include <functional>
#include <memory>

#include "ui/frame/BaseView.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

struct FailCallBack {
    std::function<void()> callBack;
};
using FailCallBackPtr = std::shared_ptr<FailCallBack>;

// What both banners share: the timed close and the callback run once when the banner goes away.
class TipsViewBase : public BaseView {
public:
    static constexpr float kSlideSeconds = 1;
    static constexpr float kStaySeconds = 3;

    FailCallBackPtr callback;
    bool isViewClosed = true;

protected:
    void Arm(FailCallBackPtr cb, engine::Node* panel, float fromX);
    void OnDisable() override;

private:
    int closeTimer_ = 0;
};

class StartTipsView : public TipsViewBase {
public:
    engine::Node* content = nullptr;
    engine::Text* textTips = nullptr;
    engine::Text* textDesc = nullptr;

    static void BuildLayout(engine::Node& root);
    void OnOpen(const ViewData& data) override;
};

class EndTipsView : public TipsViewBase {
public:
    engine::Node* successContent = nullptr;
    engine::Node* failContent = nullptr;
    engine::Text* textTipsSuccess = nullptr;
    engine::Text* textTipsFail = nullptr;

    static void BuildLayout(engine::Node& root);
    void OnOpen(const ViewData& data) override;
};
