#pragma once
// The network-time error window: a modal panel with one retry button. It stops the game (time scale
// reason NetTimeError) once its pop-in has ended, and closes itself with clean-up when any read of
// the clock succeeds. The pop-in runs on unscaled time, so it plays while the game is frozen.
// The logic is NetTimeErrorController's.
//
// It sits on the Loading layer, above the loading window: the boot's first clock read happens while
// the loading window covers the screen, and the player must be able to reach the retry button.

#include "boot/NetTimeErrorController.h"
#include "engine/tween/Tweener.h"
#include "ui/frame/BaseView.h"

class NetTimeErrorView : public BaseView {
public:
    static constexpr float kPopSeconds = 0.3f;

    NetTimeErrorView();

    void OnWindowOpenAniEnd() override { controller_.OnWindowOpenAniEnd(); }
    void OnTryBtnClick() { controller_.OnTryBtnClick(); }
    bool isTrying() const { return controller_.isTrying(); }
    void NetTimeOKCB(const EventArgs& prams) { controller_.NetTimeOKCB(prams); }
    void NetTimeRequestTimeOut(const EventArgs& prame) { controller_.NetTimeRequestTimeOut(prame); }

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Node* bg_ = nullptr;
    engine::TweenerPtr<engine::Vec3> pop_;
    NetTimeErrorController controller_;
};
