#pragma once
// The activity window's task list: the first time it is enabled it makes one row per activity
// record; later it binds its rows in order to the records again.

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Node;
}
class TaskItem;

class TaskNodeCtr : public engine::Component {
public:
    engine::Node* taskItemContent = nullptr;
    std::vector<TaskItem*> taskItemList;

protected:
    void OnEnable() override;
};
