#pragma once
// One task row of the task window, the achievements window and the activity task list: the task's
// description, its reward (the pool's first row) and a button in one of four states. Claiming pays
// through TaskProxy; a row bound to a character also pays that character's reached thresholds.

#include <string>

#include "core/events/ListenerManager.h"
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class TaskItem : public engine::Component {
public:
    // The four button states and their sort ranks (claimable first, claimed last).
    enum class BtnState : int { None = 0, Claim = 1, Go = 2, Pending = 3, Claimed = 4 };
    static constexpr const char* kCaptionSprites[4] = {"yiwanchenganniu", "tiaozhuananniu", "lingqvanniu",
                                                        "daiwanchenganniu"};
    static constexpr const char* kBgSprites[3] = {"btn_blue", "btn_green", "btn_yellow"};

    engine::Image* Icon = nullptr;
    engine::Text* NumText = nullptr;
    engine::Text* DesText = nullptr;
    engine::Text* ItemNameText = nullptr;
    engine::Image* BtnBg = nullptr;
    engine::Image* BtnTextImg = nullptr;
    engine::Node* RedPoint = nullptr;
    engine::Node* FinishObj = nullptr;
    engine::Node* BtnObj = nullptr;
    engine::Node* daiwanchengText = nullptr;
    engine::Node* linquText = nullptr;
    engine::Node* tiaozhuanText = nullptr;
    int BindRoleID = -1;

    void SetData(int taskId);
    void SetData(int taskId, int roleID);
    void RefreshBtn();
    void OnClick();
    void JumpInfoView();

    int SortRank() const { return static_cast<int>(state_); }
    BtnState State() const { return state_; }
    int TaskId() const { return taskId_; }
    int ShownItem() const { return _itemId; }

    // A row named `name` under `parent`, its layout and its component.
    static TaskItem* Create(const std::string& name, engine::Node* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Listen();
    void Drop();
    void PlaySwap();
    static void Show(engine::Node* n, bool on);

    int taskId_ = 0;
    int chain_ = 0;
    int _itemId = 0;
    BtnState state_ = BtnState::None;
    engine::SequencePtr _sequence;
};
