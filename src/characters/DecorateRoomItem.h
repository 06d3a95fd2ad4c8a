#pragma once
// A skin cell of the dress-up window: one wall-and-floor or door skin of one room. Its button's
// tutorial marker (GuideBtn, set by the layout) points the step kGuideStep at the cell that holds
// the tutorial's skin kGuideDecorateId.

#include "characters/DecorateCell.h"
#include "characters/DecorateProxy.h"
#include "engine/core/Node.h"
#include "ui/widgets/GuideBtn.h"

class DecorateRoomItem : public DecorateCell {
public:
    static constexpr int kGuideDecorateId = 520103;
    static constexpr int kGuideStep = 72700;

    void SetData(int roomId, int decorateId, DresUpRoomType type) {
        _roomId = roomId;
        _upType = type;
        Fill(decorateId);
        if (GuideBtn* guide = node()->GetComponent<GuideBtn>(); guide && decorateId == kGuideDecorateId)
            guide->DoMark(kGuideStep);
    }
    int RoomId() const { return _roomId; }
    DresUpRoomType DUpRoomType() const { return _upType; }
    bool IsWorn() const override { return DecorateProxy::IsRoomWear(_roomId, _upType, _decorateId); }
    bool IsRoomCell() const override { return true; }

private:
    int _roomId = 0;
    DresUpRoomType _upType = DresUpRoomType::WallFloor;
};
