#pragma once
// A hidden tap target on the role-6 character (tap layer "NpcClick"): the fifth tap since the scene
// started grants the hidden reward (drop 188003) once for good, then shows it in the reward popup and
// takes the target away. The tap count is not saved; the found flag is (UserData.NpcDOCaiDan).

#include "house/MapActorBase.h"

namespace engine {
class Node;
}

class NpcClick : public MapActorBase {
public:
    HM_CLONEABLE(NpcClick)
    static constexpr const char* kLayer = "NpcClick";
    static constexpr int kTaps = 5;
    static constexpr int kRewardDrop = 188003;
    static constexpr const char* kReportName = "住所阿朵彩蛋";

    // The tap target of a character: a child "NpcClick" of its figure node covering the figure
    // (made once), so that it hides with the figure (a locked character, a part interaction).
    static NpcClick* Attach(engine::Node* figure);

    void OnClick() override;
    int times() const { return _times; }

protected:
    void OnEnable() override;

private:
    int _times = 0;
};
