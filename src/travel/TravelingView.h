#pragma once
// The timed trip window (payload [TravelCellData]; it shows and writes UserData::travelingData, the
// record the travel tick advances). The party walks the map's path, each member 40 units behind
// the one before, and stands at the trip's ornaments for their waits; the first time it shows a
// trip it lays out the wait spans that drive the tick's stops. A video speeds the trip up (saved).
// When the time is up the end button pays the trip once through the shared reward popup (a watched
// video there pays it once more), after a warning while Travel events are still offered.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
struct TravelCellData;

class TravelingView : public BaseView {
public:
    static constexpr float kRoadGap = 40;       // units between two members on the path
    static constexpr float kStandGap = 30;      // design pixels between members at a stop
    static constexpr float kInitWaitTime = 0.3f;  // frame time before the first stop shows
    static constexpr int kPathPoints = 14;      // control points of a map's path

    static void BuildLayout(engine::Node& root);

    void OnOpen(const ViewData& data) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnEndBt();
    void OnContinue();
    void OnGiveup();
    void OnClose();
    void OnSpeedUp();
    void ShowResultView();
    void UpdataItemEventData();
    void OnItemClick(int ornamentId);

    // The path of the map in frame coordinates: its control points and their distances.
    static std::vector<engine::Vec2> PathPoints();
    const std::string& Anim() const { return _anim; }  // what the characters play
    bool IsStop() const { return isStop; }

    engine::Node *bgRectTF = nullptr, *itemRoot = nullptr, *roleRoot = nullptr;
    engine::Node *endBT = nullptr, *XBT = nullptr, *eventWarningBT = nullptr, *mask = nullptr, *speedUpBt = nullptr;
    engine::Text *timeLeftText = nullptr, *speedUpText = nullptr;
    engine::Image *BgImage = nullptr, *locationTextImage = nullptr;
    std::vector<engine::Node*> roleTFList;  // index = role id - 1, named "1" to "6"

private:
    TravelCellData* Trip() const;
    void SetUpView();
    void LayOutStops();
    void FillWaitSpans();
    void PlaceOrnaments();
    void EnterWait();
    void Walk();
    void PlaySpine(const std::string& name, float speed);
    std::vector<int> TeamIndexes() const;  // the party's character objects, in party order

    bool isStop = false, isInWait = false, _hasPath = false, _resultOpen = false;
    float initWaitTime = kInitWaitTime;
    int stopItemID = 0;
    std::vector<int> waitPoint;
    std::vector<engine::Node*> _items;
    std::vector<float> _lastX;
    std::string _anim;
};
