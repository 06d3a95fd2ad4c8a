#pragma once
// The list window of the offered random events of one scene. Payload [int RandomEvent kind]: UPGRADE
// the promote list, WORK the job list, TRAVEL_ITEM the trip list, ROLE_ANI the house list (character
// and view-jump events). Each row shows the event's name and, when timed, its time left. A row plays
// the event's dialogue (an answer completes the event); a house row moves the camera to the character
// or opens the window the event links to. The rows follow the saved list on RefleshRandomEventList.

#include <functional>
#include <vector>

#include "core/save/records/ProgressRecords.h"
#include "engine/ui/RecycleList.h"
#include "progress/RandomEventProxy.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Text;
}  // namespace engine

class RandomEventList;

class RandomEventListView : public BaseView {
public:
    RandomEventList* eventList = nullptr;

    void OnOpen(const ViewData& data) override;
    void OnClose();
    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
};

// The list's data source: the saved list itself, so a reload shows the model's changes.
class RandomEventList : public engine::Component, public engine::RecycleListDataSource {
public:
    static constexpr float kCellHeight = 120;
    engine::RecycleList* scroller = nullptr;
    engine::Node* noneImg = nullptr;
    RandomEvent eventType = RandomEvent::UPGRADE;
    std::vector<RandomEventData>* eventDataList = nullptr;

    void Init(RandomEvent kind);
    int Count() override;
    float SizeFor(int) override { return kCellHeight; }
    engine::Node* CellFor(engine::RecycleList& list, int index) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Reload(bool keepPosition);
};

// One row. NORMAL rows play the dialogue; HOUSE rows carry the character and view-jump buttons.
class GuideBtn;

class RandomEventCell : public engine::Component {
public:
    static constexpr int kGuideEventId = 2001;  // the work event the tutorial step 43200 points at
    static constexpr float kGuideMarkDelay = 0.5f;
    enum class Type { NORMAL = 0, HOUSE = 1 };
    // The home screen's camera move to a character (and its event bubble). Set by the boot.
    static inline std::function<void(int roleId)> lookAtNpc;

    Type type = Type::NORMAL;
    engine::Text* eventName = nullptr;
    engine::Node* timeOb = nullptr;
    engine::Text* timeText = nullptr;
    std::vector<engine::Node*> roleImage;  // index role id - 1
    engine::Node* okBt = nullptr;
    engine::Node* normalBt = nullptr;
    engine::Node* viewJumpBt = nullptr;
    GuideBtn* GuideBtnCtl = nullptr;  // on the row's look button
    RandomEventData eventData;
    // The live list and row, so the time left follows the countdown between reloads.
    const std::vector<RandomEventData>* source = nullptr;
    int index = -1;

    void SetData(const RandomEventData& data);
    void OnOk();
    // The dialogue closed: an answer completes the event.
    static void TalkCallback(const RandomEventData& data, bool isClickOption);

protected:
    void Update() override;

private:
    void RefreshCellView();
};
