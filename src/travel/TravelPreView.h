#pragma once
// The map preview (ViewType 45): one cell per travel map with its progress (events seen, photos and
// collection pieces owned); a map above the car's level is locked and names the car it needs.
// Tapping an open map opens the party selection for it. Built afresh at every opening.

#include <vector>

#include "ui/frame/BaseView.h"

namespace engine {
class Node;
}
struct TravelOverviewCfg;

class TravelPreView : public BaseView {
public:
    static void BuildLayout(engine::Node& root);

    void OnOpen(const ViewData& data) override;
    void OnClose();

    static bool IsLocked(int mapId);  // map N needs car level N
    static int GetPhotoCount(const TravelOverviewCfg& row);
    static int GetCollectionCount(const TravelOverviewCfg& row);
    static void OnCellClick(int mapId);

    engine::Node* cellRoot = nullptr;

private:
    void AddCell(int mapId);
    std::vector<engine::Node*> _cells;
};
