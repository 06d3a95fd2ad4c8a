#pragma once
// The speech bubble over a character that announces the random event riding on its interaction.
// It pops with an overshoot (0 -> 1.1 -> 0.9 -> 1.0 in 0.5 s), the head of the character concerned
// appearing at the end; a tap (layer "UI" of the house's tap dispatch) runs the character's event
// tap, unless the tutorial guides or the camera is being dragged, and in build mode or under the
// build window it says so instead.

#include <functional>

#include "engine/core/Math.h"
#include "house/MapActorBase.h"

namespace engine {
class BoxCollider2D;
class Node;
class SpriteRenderer;
class Transform;
}  // namespace engine
class HouseLabel;

enum class NpcBubbleState { None = 0, WaitStart = 1, WaitOthers = 2, GoingTo = 3 };

class NpcBubble : public MapActorBase {
public:
    HM_CLONEABLE(NpcBubble)
    static constexpr const char* kLayer = "UI";
    static constexpr const char* kIconFolder = "Assets/AddressableAsset/Views/Common/Icon/Role/";
    static constexpr int kBuildModeText = 400001;  // the toast of a tap in build mode
    static constexpr float kPopSeconds = 0.5f;

    engine::Transform* Img = nullptr;          // the body, shown or hidden as a whole
    engine::BoxCollider2D* Collider = nullptr;  // the tap area, on only while shown
    engine::Node* HeadObj = nullptr;            // holder of the head icon, shown after the pop
    engine::SpriteRenderer* HeadIcon = nullptr;
    HouseLabel* HeadName = nullptr;             // the placeholder's name of the head

    // The bubble of a character node: its child "Bubble" (made once, hidden), standing at the
    // character's feet with the body above the head.
    static NpcBubble* Attach(engine::Node* npcNode);

    void Show(NpcBubbleState state);
    void Hide();
    bool IsShow() const;
    void SetHead(int roleId);
    void ResetPos();
    void BindClickCB(std::function<void()> cb) { _clickCB = std::move(cb); }
    void ChangeState(NpcBubbleState) {}
    void OnClick() override;

    NpcBubbleState state() const { return _curState; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    NpcBubbleState _curState = NpcBubbleState::None;
    std::function<void()> _clickCB;
    engine::Vec3 _initPos;
};
