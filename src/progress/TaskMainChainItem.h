#pragma once
// A main-chain slot of the home screen: its chain's current task with the description, the reward
// and a frame effect ("idle" running, "wancheng" claimable, "start" at a swap). A tap jumps to the
// task's feature while it runs and claims it when met; a chain advance or a new chapter swaps the
// content (0.7 s, taps ignored meanwhile); a finished chain hides the slot. The money and floor
// progress tasks follow the purse and the house in their text.
//
// PlaceOnHome puts the three slots on the home page (its own task button carries the red dot).

#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
class SpineHelper;

class TaskMainChainItem : public engine::Component {
public:
    static constexpr float kSwapSeconds = 0.3f;
    static constexpr float kSwapPause = 0.1f;
    static constexpr int kGuideChain = 2;  // the chain the first building sequence explains and follows

    int Chain = 0;  // 1 to 3; 0 leaves the slot inert
    engine::Node* Bg2 = nullptr;
    engine::Text* DesText = nullptr;
    engine::Image* Icon = nullptr;
    engine::Text* NumText = nullptr;
    SpineHelper* effect = nullptr;  // the frame effect, when its clip data exists
    std::string effectClip;         // the clip last asked for

    void Refresh();
    void OnClick();
    bool IsSwapping() const { return _isPlayChangeAni; }

    static TaskMainChainItem* Create(const std::string& name, engine::Node* parent, int chain);
    static void PlaceOnHome(engine::Node& page);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void playChangeAni();
    void Play(const std::string& clip, bool loop);
    void RefreshDesLater();

    engine::SequencePtr _sequence;
    bool _isPlayChangeAni = false;
};
