#pragma once
// A tab of the dress-up window: a role tab (DecorateRoleSelItem) or a room tab
// (DecorateRoomSelItem). It shows its name on its open and locked labels, the open or locked look,
// the marked or unmarked background, and its red point, re-checked every second while enabled.
// A tap calls the window back with the tab's id.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
class UIRedPoint;

class DecorateSelItem : public engine::Component {
public:
    static constexpr const char* kBgFolder = "Assets/AddressableAsset/Views/RoomUpgradeView/Textures/";

    engine::Text* NameText = nullptr;
    engine::Text* LockNameText = nullptr;
    engine::Image* Bg = nullptr;
    engine::Node* LockBg = nullptr;
    UIRedPoint* RedPoint = nullptr;

    static engine::Node* MakeNode(const std::string& name, engine::Node* parent, engine::Vec2 pos);

    void BindSelectCB(std::function<void(int)> cb) { _clickCB = std::move(cb); }
    void SetSelect(bool isSel);
    bool IsSelected() const { return _isSel; }
    void OnClick();
    void CheckRedPoint();

protected:
    // Shows `name` and the open or locked look.
    void Show(const std::string& name, bool open);
    virtual int Id() const = 0;
    virtual bool IsRed() const = 0;
    void Awake() override { BindParts(); }
    void BindParts();  // once, before the first fill or at wake
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _bound = false;
    std::function<void(int)> _clickCB;
    bool _isSel = false;
    int _scheduleId = 0;
};

class DecorateRoleSelItem : public DecorateSelItem {
public:
    void SetData(int roleId);  // role 999 hides the tab
    void Refresh();
    int RoleId() const { return _roleId; }
    int SortIndex() const { return _sortIndex; }
    bool IsUnlock() const { return _isUnlock; }

protected:
    int Id() const override { return _roleId; }
    bool IsRed() const override;

private:
    int _roleId = 0;
    int _sortIndex = 0;
    bool _isUnlock = false;
};

class DecorateRoomSelItem : public DecorateSelItem {
public:
    // The tab of the tutorial's room marks its tutorial step when filled (its GuideBtn, set by the layout).
    static constexpr int kGuideRoomId = 1;
    static constexpr int kGuideStep = 72600;

    void SetData(int floorId, int roomId);
    void Refresh();
    int RoomId() const { return _roomId; }
    bool IsOpen() const;
    std::string RoomName() const;

protected:
    int Id() const override { return _roomId; }
    bool IsRed() const override;

private:
    int _floorId = 0;
    int _roomId = 0;
};
