#pragma once
// The older skin piece: on every RoomDresChange, whatever room it names, it shows the one fixed
// skin of the first room ("c1_amfjmen" on a door piece, "c1_amfjdiban" on any other). No room
// template carries it now; it is kept for templates that still do.

#include "engine/core/Component.h"

class SpriteSpineHelper;
namespace engine {
class SpriteRenderer;
}

class RoomDresCtl : public engine::Component {
public:
    static constexpr const char* kDoorResource = "c1_amfjmen";
    static constexpr const char* kBgResource = "c1_amfjdiban";

    int RoomId = 0;     // set on the template, not read
    int DresSubId = 0;  // set on the template, not read
    int DRType = 0;

    void OnRoomDresChange();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    SpriteSpineHelper* _doorSpine = nullptr;
    engine::SpriteRenderer* _sprite = nullptr;
};
