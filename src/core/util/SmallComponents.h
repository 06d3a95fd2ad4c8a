#pragma once
// One-purpose components that scene objects carry, and the prize-draw record of the activity
// service.

#include <optional>
#include <string>
#include <vector>

#include "core/save/SaveJson.h"
#include "engine/core/Node.h"

// Stops every tween running on its transform (without completing it) when it is disabled.
class KillDG : public engine::Component {
public:
    HM_CLONEABLE(KillDG)
protected:
    void OnDisable() override;
};

enum class RoomSiblingEnum { Bottom_1 = 0, Bottom_2 = 500, Actor = 1000, Top_1 = 2000, Top_2 = 2500 };

// Puts its object at the place `index` among its siblings when it starts (past the end: last).
class SetSiblingIndex : public engine::Component {
public:
    RoomSiblingEnum index = RoomSiblingEnum::Bottom_1;
    HM_CLONEABLE(SetSiblingIndex)
protected:
    void Start() override;
};

// The level number of the object it sits on.
class LevelIndex : public engine::Component {
public:
    int index = 0;
    HM_CLONEABLE(LevelIndex)
};

// The clouds of a scene's environment, set when the scene is built.
class Envrionment : public engine::Component {
public:
    std::vector<engine::Handle<engine::Transform>> cloud;
};

// One prize-draw entry of the activity service.
struct RecordData {
    int id = 0;
    int num = 0;
    std::string code;
    int time = 0;
    int code_time = 0;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("id", r.id);
        v("num", r.num);
        v("code", r.code);
        v("time", r.time);
        v("code_time", r.code_time);
    }
};
