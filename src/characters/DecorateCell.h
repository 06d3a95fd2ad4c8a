#pragma once
// A decoration cell of the dress-up window (the outfit and skin cells are its two kinds): the
// decoration's icon and name, its fragment progress while it is not held, the worn mark, the
// selection mark and the red point. Its state (Get, Mix, Change, Wear) and dot come from
// DecorateCellState; while enabled it follows the counts of its decoration and fragment
// (ItemNumChanged, DecorateMix). A tap on an unmarked cell calls the window back.

#include <functional>
#include <optional>

#include "characters/DecorateCellState.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
class ProgressBar;
class UIRedPoint;
struct ItemCfg;

class DecorateCell : public engine::Component {
public:
    engine::Image* Icon = nullptr;
    engine::Text* NameText = nullptr;
    engine::Node* SelImgObj = nullptr;
    engine::Node* WearNode = nullptr;
    engine::Node* FragamentNode = nullptr;
    engine::Image* FragamentIcon = nullptr;
    ProgressBar* ProgressBarCtl = nullptr;
    engine::Text* ProgressText = nullptr;
    UIRedPoint* RedPoint = nullptr;

    // A cell's button and parts under `parent` at `pos`; the cell component binds them when it wakes.
    static engine::Node* MakeNode(const std::string& name, engine::Node* parent, engine::Vec2 pos);

    void BindSelectCB(std::function<void(DecorateCell*)> cb) { _clickCB = std::move(cb); }
    void SetSelect(bool isSel);
    bool IsSelected() const { return _isSel; }
    void OnClick();
    // Redraws the state; with an item id, only when it is this cell's decoration or fragment.
    void RefreshFragament(std::optional<int> itemId = std::nullopt);
    void CheckWear();

    DecorateFuncType FuncType() const { return _funcType; }
    int DecorateId() const { return _decorateId; }
    int FragamentId() const;
    int FragamentNeedNum() const;  // 0 without an item row
    virtual bool IsWorn() const = 0;
    virtual bool IsRoomCell() const { return false; }

protected:
    void Fill(int decorateId);
    void BindParts();  // once, before the first fill or at wake
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    const ItemCfg* _itemCfg = nullptr;
    int _decorateId = 0;

private:
    std::function<void(DecorateCell*)> _clickCB;
    DecorateFuncType _funcType = DecorateFuncType::Get;
    bool _isSel = false;
    bool _bound = false;
};
