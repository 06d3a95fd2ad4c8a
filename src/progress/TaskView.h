#pragma once
// The task window: the current main chapter (name, description, its boxes placed on the progress
// bar in proportion to their thresholds, the three chain rows, the next-chapter panel once every
// chain is claimed) on one tab and today's daily tasks on the other. Payload: none, or an int array
// whose first value 2 opens the daily tab. Boxes and rows are made as the content needs them.

#include <vector>

#include "progress/TaskType.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
class ProgressBar;
class TaskChapterBoxItem;
class TaskItem;

class TaskView : public BaseView {
public:
    static constexpr float kRowHeight = 150;
    static constexpr float kSortDelay = 0.1f;
    static inline const engine::Color _selColor{209 / 255.0f, 69 / 255.0f, 0, 1};
    static inline const engine::Color _unSelColor{69 / 255.0f, 69 / 255.0f, 69 / 255.0f, 1};
    static constexpr const char* _btnResName[2] = {"btn_dg01", "btn_dg02"};

    engine::Text* ChapterNameText = nullptr;
    engine::Text* ChapterDesText = nullptr;
    engine::Node* BoxNode = nullptr;
    ProgressBar* ScrollbarCtl = nullptr;
    engine::Image* MainBtnBG = nullptr;
    engine::Text* MainBtnText = nullptr;
    engine::Image* DayBtnBG = nullptr;
    engine::Text* DayBtnText = nullptr;
    engine::Node* SVContent = nullptr;
    engine::Node* MainRedPoint = nullptr;
    engine::Node* DayRedPoint = nullptr;
    engine::Node* NextChapterNode = nullptr;
    engine::Node* SVNode = nullptr;
    float BoxBarLength = 490;

    void OnOpen(const ViewData& data) override;
    void OnWindowCloseAniEnd() override;

    void OnMainBtnClick() { SelectTab(TaskListType::Main); }
    void OnDayBtnClick() { SelectTab(TaskListType::Day); }
    void OnNextChapterBtnClick();
    void RefreshMainChapterMsg();
    void RefreshList();
    void ListSort();

    TaskListType CurListType() const { return _curListType; }
    const std::vector<TaskChapterBoxItem*>& Boxes() const { return _boxList; }
    const std::vector<TaskItem*>& Rows() const { return _taskList; }

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SelectTab(TaskListType type);
    void RefreshBar();
    void RefreshRedPoints();
    void OnTaskStateChange();
    TaskChapterBoxItem* BoxAt(size_t i);
    TaskItem* RowAt(size_t i);
    void PlaceRows(const std::vector<TaskItem*>& order);

    std::vector<TaskChapterBoxItem*> _boxList;
    std::vector<TaskItem*> _taskList;
    TaskListType _curListType = TaskListType::None;
};
