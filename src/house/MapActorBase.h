#pragma once
// Base of every house-scene object drawn in depth order (parts, doors, characters, the piggy bank).
// While enabled an actor with InSort joins HouseCtl's depth sort, which hands it its sorting order.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class MapActorBase : public engine::Component {
public:
    bool InSort = false;
    engine::Transform* SortPos = nullptr;  // the point whose world y is the sort key
    engine::SpriteRenderer* _spriteRenderer = nullptr;

    // 0 while the object is inactive; else the world y of SortPos (the own y, with an error line,
    // when SortPos is missing).
    float PosY() const;
    virtual void SetSortIndex(int index);
    virtual void OnClick() {}
    virtual int NpcId() const { return 0; }  // a character's role id, 0 for other actors

protected:
    void OnEnable() override;
    void OnDisable() override;
};
