/*
 * Builds a vertical list of map cells from the config tables and the player's progress, and sends
 * a tap on an open map to the party selection. OnOpen throws the old cells away and calls AddCell
 * for map ids counted up from 1. AddCell asks IsLocked once and uses the answer for the grey
 * images, the event count and the choice between the progress row and the lock row. Nothing
 * refreshes the cells while the window stays open.
 */
#include "travel/TravelPreView.h"

#include <algorithm>

#include "config/CfgManager.h"
#include "config/TextFormat.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "memories/MemoryProxy.h"
#include "progress/RandomEventProxy.h"
#include "travel/TravelCellDataProxy.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"

namespace {

constexpr const char* kPreviewPath = "Assets/AddressableAsset/Views/TravelPreView/Prefab/Textures/";

// Counts the owned ids that also appear in the config row's list, so pieces belonging to other
// maps are left out. Owned {3, 7, 9} against listed {7, 9, 12} gives 2. An id owned twice would
// count twice.
int CountIn(const std::vector<int>& owned, const std::vector<int>& listed) {
    return static_cast<int>(std::count_if(owned.begin(), owned.end(), [&](int id) {
        return std::find(listed.begin(), listed.end(), id) != listed.end();
    }));
}

std::string Progress(int have, int all) {
    return std::to_string(have) + "/" + std::to_string(all);
}

}  // namespace

// With an unlock index of 3, maps 1 to 3 are open and map 4 is locked.
bool TravelPreView::IsLocked(int mapId) {
    return TravelCellDataProxy::GetUnlockMapIndex() < mapId;
}

int TravelPreView::GetPhotoCount(const TravelOverviewCfg& row) {
    return CountIn(MemoryProxy::GetAllUInlockPictureWallItem(), row.PhotoId);
}

int TravelPreView::GetCollectionCount(const TravelOverviewCfg& row) {
    return CountIn(MemoryProxy::GetAllUnlockCollectionItem(), row.CollectionId);
}

void TravelPreView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    // The list must be emptied along with the nodes: AddCell takes the next cell's height from its
    // size.
    for (engine::Node* n : _cells) engine::Node::Destroy(n);
    _cells.clear();
    // The row count serves as the last map id, so the ids have to run from 1 without gaps.
    int maps = static_cast<int>(CfgManager::GetCfgList<TravelMapCfg>().size());
    for (int id = 1; id <= maps; ++id) AddCell(id);
}

void TravelPreView::AddCell(int mapId) {
    const TravelMapCfg* map = CfgManager::GetCfg<TravelMapCfg>(mapId, false);
    const TravelOverviewCfg* over = CfgManager::GetCfg<TravelOverviewCfg>(mapId, false);
    if (!map || !over) {
        engine::Log::Error("TravelPreView: map " + std::to_string(mapId) + " has no TravelMap or TravelOverview row");
        return;
    }
    bool locked = IsLocked(mapId);
    // Cells are placed by how many exist, not by map id: 330, 200, 70 and so on. If map 2 is
    // skipped for a missing row, map 3 takes 200 and no hole is left.
    float y = 330 - 130 * static_cast<float>(_cells.size());
    engine::Button* cell = UILayout::MakeButton("cell" + std::to_string(mapId), cellRoot, {0, y}, {600, 120}, UILayout::kPanel);
    // The id is captured by value and the handler is static, so the click does not depend on this
    // view.
    cell->onClick.AddListener([mapId] { OnCellClick(mapId); });
    engine::Node* n = cell->node();
    _cells.push_back(n);
    engine::Image* location = UILayout::Panel("locationBG", n, {-220, 0}, {140, 100}, UILayout::kIcon);
    UIHelper::SetImage(location, kPreviewPath + over->Preview);
    engine::Image* title = UILayout::Panel("titleNameBG", n, {0, 30}, {240, 44}, UILayout::kTitleBar);
    UILayout::Label("tileNameText", title->node(), {0, 0}, {240, 44}, CfgManager::GetLanguage(map->MapName), 26);
    UIHelper::ImageSetGray(location, locked);
    UIHelper::ImageSetGray(title, locked);
    engine::Node* open = UILayout::Rect("unlockRoot", n, {60, -25}, {420, 50});
    int events = locked ? 0 : RandomEventProxy::GetTravelMapEventCount(mapId);
    UILayout::Label("eventTargetText", open, {-140, 0}, {130, 44}, Progress(events, over->EventNum), 22);
    UILayout::Label("leftText", open, {0, 0}, {130, 44}, Progress(GetPhotoCount(*over), over->PhotoNum), 22);
    UILayout::Label("rightText", open, {140, 0}, {130, 44}, Progress(GetCollectionCount(*over), over->Collection), 22);
    engine::Node* lock = UILayout::Rect("lockRoot", n, {60, -25}, {420, 50});
    // The car is looked up under the map's own id, which matches the rule in IsLocked. Without a
    // row the name in the lock text is empty.
    const TransportationCfg* car = CfgManager::GetCfg<TransportationCfg>(mapId, false);
    std::string carName = car ? CfgManager::GetLanguage(car->Name) : std::string();
    UILayout::Label("lockText", lock, {0, 0}, {420, 44}, TextFormat::Format("需要{0}解锁", {carName}), 22);
    open->SetActive(!locked);
    lock->SetActive(locked);
}

void TravelPreView::OnCellClick(int mapId) {
    if (IsLocked(mapId)) return;  // a locked map answers nothing
    // The preview stays open beneath; the party selection closes it when the trip starts.
    ViewManager::OpenView(ViewType::TravelTeamSelectionView, {mapId});
}

void TravelPreView::OnClose() {
    Close(true);
}
