#pragma once
// A floor cell of the build window's drop-down (and of the dress-up window's, which sets a
// non-zero RunType). It shows "NF" and whether the floor is open, and shows itself only while its
// floor is open or is the next one to unlock; it follows every floor change for its whole life. Its
// red point (re-checked each second while shown) is the floor's unlock dot, or the dress-up dot for
// a non-zero RunType. A tap on an open floor calls back with its id; on another floor it opens the
// floor's unlock window (RunType 0) or shows the floor's name followed by "未开启！".

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
class UIRedPoint;
struct FloorInfo;

class RUpgradeFloorItem : public engine::Component {
public:
    engine::Text* NumText = nullptr;
    engine::Image* Bg = nullptr;
    UIRedPoint* RedPoint = nullptr;
    int RunType = 0;

    // A cell button named `name` at `pos` under `parent`.
    static RUpgradeFloorItem* Build(const std::string& name, engine::Node* parent, engine::Vec2 pos);

    void SetData(int floorId);
    void SetClickCB(std::function<void(int)> cb) { _clickCB = std::move(cb); }
    const FloorInfo* Info() const { return _info; }
    int FloorId() const { return _floorId; }
    void OnClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshLook();
    void RefreshRedPoint();

    std::function<void(int)> _clickCB;
    FloorInfo* _info = nullptr;
    int _floorId = 0;
    int _scheduleId = 0;
};
