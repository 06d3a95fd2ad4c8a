#pragma once
// The network-time error window: a modal popup with one retry button. It stops the game (time scale
// reason NetTimeError) once its opening animation has ended, and closes itself with clean-up when
// any read of the clock succeeds. It animates on unscaled time, so it still opens and closes while
// the game is frozen. The logic is NetTimeErrorController's.

#include "core/NetTimeErrorController.h"
#include "ui/BaseView.h"

class NetTimeErrorView : public BaseView {
public:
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
    void OnDisable() override { controller_.OnDisable(); }

private:
    NetTimeErrorController controller_;
};
