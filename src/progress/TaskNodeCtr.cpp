/*
 * Stacks task rows 150 units apart down the content node and gives each one the id of its activity
 * record.
 */
#include "progress/TaskNodeCtr.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "progress/TaskItem.h"
#include "progress/TaskProxy.h"

void TaskNodeCtr::OnEnable() {
    const auto& list = TaskProxy::LotteryList();
    if (taskItemList.empty() && taskItemContent) {
        for (size_t i = 0; i < list.size(); ++i) {
            TaskItem* row = TaskItem::Create("taskItem" + std::to_string(i), taskItemContent);
            row->node()->rectTransform()->SetAnchoredPosition({0, -150.0f * static_cast<float>(i)});
            taskItemList.push_back(row);
        }
    }
    // Both bounds are needed: no rows are added after the first fill, yet the record list can
    // differ in length.
    for (size_t i = 0; i < taskItemList.size() && i < list.size(); ++i) taskItemList[i]->SetData(list[i].Id);
}
