#pragma once
// The red dot that marks a button with something new or claimable. Shown exactly while its image
// is enabled; it starts hidden. An animated show pops the dot in (scale 0 to 1 over 0.4 s, eased by
// `curve`) with a fading rotation shake; an animated hide swells it to 1.3 and fades it out over
// 0.4 s, then disables the image. Showing the dot while that fade runs cancels the hide: the dot
// stays shown at full size and colour.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

class UIRedPoint : public engine::Component {
public:
    static constexpr float kAniSeconds = 0.4f;
    static constexpr float kHideScale = 1.3f;

    engine::Handle<engine::Image> redPointImage;
    std::optional<engine::AnimationCurve> curve;  // the pop-in ease; out-back when not set

    void Show(bool playAni);
    void Hide(bool playAni);
    void ShowOrHide(bool isShow, bool playAni = true) { isShow ? Show(playAni) : Hide(playAni); }
    bool IsShown() const;
    bool IsHiding() const;  // an animated hide is still fading

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void KillHide();
    std::vector<engine::TweenPtr> hideTweens_;
};
