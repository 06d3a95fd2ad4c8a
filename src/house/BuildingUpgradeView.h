#pragma once
// The building overview: every floor with its rooms, their lock states, running countdowns and the
// floor's completion rate. A tap on a locked floor or room slides in a side panel with its name,
// description and conditions and a button that pays its unlock (the same conditions and payment
// as the unlock window), or, while it counts down, a button that shortens it by a rewarded video.
// A tap on an open room slides the list out and opens the build window on that room.
//
// Payload: ignored (the build window's back button sends [floor id, room id]).

#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Text;
}
struct FloorInfo;
struct RoomInfo;

class BuildingUpgradeView : public BaseView {
public:
    static constexpr int kRoomRows = 5;
    static constexpr float kHiddenY = -650, kMsgOutX = 550, kMsgInX = 200;

    // The integer part of the floor's listed rooms' built levels over their levels, in percent
    // (every listed room counts, whatever its state); 0 without levels.
    static int FloorRate(int floorId);
    // "N秒" for the seconds left of a countdown, never below 0.
    static std::string Remaining(double start, int openTime);

    void OnOpen(const ViewData& data) override;
    bool IsOpen() const { return _isOpen; }
    bool MsgShown() const;

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct RoomRow {
        engine::Node* node = nullptr;
        engine::Text *NameText = nullptr, *LockText = nullptr;
        int roomId = 0;
    };
    struct FloorRow {
        engine::Node* node = nullptr;
        engine::Text *NumText = nullptr, *LockText = nullptr, *RateText = nullptr;
        engine::Node *OpenObj = nullptr, *BtnObj = nullptr;
        std::vector<RoomRow> rooms;
        int floorId = 0;
    };

    void RefreshFloor(FloorRow& row);
    void RefreshRoom(RoomRow& row);
    void TickRows();
    void SelectFloor(int floorId);
    void SelectRoom(int roomId);
    void SetButtons(int state, int consumeId, double start, int openTime);
    void WriteCountdown();
    void OnStateChange(bool floor, int id);
    void OnUnlock();
    void OnVideo();
    void SlideIn();
    void SlideOut(int floorId, int roomId);  // a room id above 0 opens the build window after
    void ShowMsg();
    void HideMsg();

    engine::Node *MainNode = nullptr, *MsgNode = nullptr, *UnlockBtnObj = nullptr, *OpenBtnObj = nullptr;
    engine::Text *NameText = nullptr, *DesText = nullptr, *LimitText = nullptr, *CostText = nullptr;
    engine::Text* CDText = nullptr;
    std::vector<FloorRow> _floorList;

    engine::SequencePtr _sequence, _sequenceMsg;
    bool _isOpen = false;
    FloorInfo* _floorInfo = nullptr;
    RoomInfo* _roomInfo = nullptr;
    double _cdStartTime = 0;
    int _cdCount = 0, _costNum = 0, _scheduleCD = 0, _rowsTimer = 0;
    int _openReduceTime = 0;
};
