#pragma once
// One online-time reward row: "在线N分钟", its item and amount, and its claim button (gray until
// the time is reached, then "claim"; the claimed mark once taken today). While shown and still
// counting it checks each second whether today's seconds have reached its time.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "progress/TaskType.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class OnLineItem : public engine::Component {
public:
    engine::Text *TargetText = nullptr, *NumText = nullptr, *NameText = nullptr;
    engine::Image *Icon = nullptr, *BtnBg = nullptr;
    engine::Node *GetText = nullptr, *DoingText = nullptr, *FinishObj = nullptr;

    static OnLineItem* Create(const std::string& name, engine::Node* parent, engine::Vec2 pos);
    void SetData(int id);  // an id without a row leaves the cell empty
    void Refresh();
    void OnBtnClick();  // claims only a claimable row
    TaskState state() const { return _state; }
    int id() const { return _id; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopTimer();
    TaskState _state = TaskState::Executing;
    int _targetTime = 0, _id = 0, _scheduleId = 0;
};
