#pragma once
// One speech bubble of the dialogue player: the speaker's name plate and portrait (one of each per
// character, index = role id - 1) and the line, which types itself out after the bubble has grown.
// Its children are found by name when it is first used, so pooled copies bind themselves.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class EventTalkCell : public engine::Component {
public:
    static constexpr float kGrowSeconds = 0.4f;
    static constexpr const char* kSound = "Talk";

    HM_CLONEABLE(EventTalkCell)
    EventTalkCell() = default;
    EventTalkCell(const EventTalkCell& o) : Component(o), initScaleX(o.initScaleX), roleCount(o.roleCount) {}

    float initScaleX = 1;  // set by the layout (the left bubble mirrors nothing: 1)
    int roleCount = 0;     // name plates and portraits the layout made ("Root/Name<i>", "Root/Role<i>")

    engine::RectTransform* root = nullptr;
    std::vector<engine::Node*> nameArr;
    std::vector<engine::Image*> roleImageArr;
    engine::Text* talkText = nullptr;
    std::string talkString;
    engine::SequencePtr se;

    // Keeps the text and shows the speaker's name plate and portrait only.
    void Init(int roleId, const std::string& text);
    // With animation: grows, then types the text over talkSpeed x its visible characters; callBack
    // runs at the end. Without: the whole text at once and callBack at once.
    void Play(bool playAni, std::function<void()> callBack);
    // Stops the sequence and shows the whole text; the callback is not run.
    void EndAnimation();

    // Seconds the text takes to type at `talkSpeed` seconds per character (tags count none).
    static float TypingSeconds(const std::string& text, float talkSpeed);
    static void Reset();  // forgets the role ids already reported

protected:
    void OnDestroy() override;

private:
    void EnsureBound();
    void KillSequence();
    bool bound_ = false;
};
