// The building overview's layout (placeholder looks) and its bindings: one row per floor record
// that exists when the window is first made, each with its room rows.
#include <string>

#include "core/events/ListenerManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "house/BuildingUpgradeView.h"
#include "state/HouseProxy.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr engine::Color kRow{0.9f, 0.86f, 0.78f, 1};

}  // namespace

// Bind finds these nodes by path, so the names and nesting here must match the strings there;
// renaming or moving a node means changing both functions. Both loops also run over the same floor
// count and kRoomRows.
void BuildingUpgradeView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<BuildingUpgradeView>();
    view->viewLayer = ViewLayer::Window;
    view->isMask = true;
    view->IsWindowOpenAni = false;
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    engine::Node* main = UILayout::Stretch("MainNode", &root);
    engine::Node* list = UILayout::Panel("List", main, {-100, 0}, {500, 860}, UILayout::kPanel)->node();
    UILayout::MakeButton("btnClose", list, {210, 400}, {70, 50}, UILayout::kCancel, "X");
    engine::Node* content = UILayout::Rect("SVContent", list, {0, 0}, {480, 780});
    // Floors go down the list from y 300 in steps of 150: floor 1 is at 300, floor 2 at 150, floor
    // 3 at 0. A row is 140 high, which leaves a gap of 10.
    for (int f = 1; f <= HouseProxy::FloorCount(); ++f) {
        engine::Node* row = UILayout::Rect("Floor" + std::to_string(f), content, {0, 300.f - 150.f * (f - 1)}, {480, 140});
        UILayout::Label("NumText", row, {-190, 40}, {90, 36}, "", 24);
        UILayout::Label("LockText", row, {0, 40}, {220, 36}, "", 20);
        UILayout::Panel("OpenObj", row, {-120, 40}, {30, 30}, UILayout::kConfirm)->SetRaycastTarget(false);
        UILayout::Label("RateText", row, {190, 40}, {90, 36}, "", 24);
        UILayout::MakeButton("BtnObj", row, {130, 40}, {60, 36}, UILayout::kTitleBar, "?");
        // Rooms sit 90 apart around the middle: k = 0 gives x = -180, k = 2 gives 0 and k = 4
        // gives 180. Changing kRoomRows alone would put them off centre.
        for (int k = 0; k < kRoomRows; ++k) {
            engine::Button* room = UILayout::MakeButton("Room" + std::to_string(k), row, {-180.f + 90.f * k, -25},
                                                        {84, 70}, kRow, "", "");
            UILayout::Label("NameText", room->node(), {0, 14}, {84, 30}, "", 18);
            UILayout::Label("LockText", room->node(), {0, -16}, {84, 30}, "", 16);
        }
    }
    engine::Node* msg = UILayout::Panel("MsgNode", &root, {kMsgOutX, 0}, {300, 520}, kRow)->node();
    UILayout::Label("NameText", msg, {0, 220}, {280, 40}, "", 28);
    UILayout::Label("DesText", msg, {0, 150}, {280, 80}, "", 20);
    UILayout::Label("LimitText", msg, {0, 40}, {280, 120}, "", 18);
    // This button and the next take the same place, so at most one of them should be active at a
    // time.
    UILayout::MakeButton("UnlockBtnObj", msg, {0, -160}, {200, 70}, UILayout::kConfirm, "", "CostText");
    UILayout::MakeButton("OpenBtnObj", msg, {0, -160}, {200, 70}, UILayout::kVideo, "", "CDText");
}

void BuildingUpgradeView::Bind() {
    MainNode = BindNode("MainNode");
    MsgNode = BindNode("MsgNode");
    NameText = BindComponent<engine::Text>("MsgNode/NameText");
    DesText = BindComponent<engine::Text>("MsgNode/DesText");
    LimitText = BindComponent<engine::Text>("MsgNode/LimitText");
    UnlockBtnObj = BindNode("MsgNode/UnlockBtnObj");
    CostText = BindComponent<engine::Text>("MsgNode/UnlockBtnObj/CostText");
    OpenBtnObj = BindNode("MsgNode/OpenBtnObj");
    CDText = BindComponent<engine::Text>("MsgNode/OpenBtnObj/CDText");
    // A path that yields no Button gets no listener, instead of a null dereference.
    auto button = [this](const std::string& path, std::function<void()> f) {
        if (auto* b = BindComponent<engine::Button>(path)) b->onClick.AddListener(std::move(f));
    };
    button("MainNode/List/btnClose", [this] { SlideOut(0, 0); });
    button("MsgNode/UnlockBtnObj", [this] { OnUnlock(); });
    button("MsgNode/OpenBtnObj", [this] { OnVideo(); });
    // Floor f has to end up at index f - 1, because the room handler below finds its row that way.
    // Starting from an empty list keeps this true if Bind runs again.
    _floorList.clear();
    for (int f = 1; f <= HouseProxy::FloorCount(); ++f) {
        std::string p = "MainNode/List/SVContent/Floor" + std::to_string(f);
        FloorRow row;
        row.floorId = f;
        row.node = BindNode(p);
        row.NumText = BindComponent<engine::Text>(p + "/NumText");
        row.LockText = BindComponent<engine::Text>(p + "/LockText");
        row.RateText = BindComponent<engine::Text>(p + "/RateText");
        row.OpenObj = BindNode(p + "/OpenObj");
        row.BtnObj = BindNode(p + "/BtnObj");
        // The lock state is read at tap time, so the button does nothing once the floor is open,
        // even if it was locked when bound.
        button(p + "/BtnObj", [f] {
            const FloorInfo* info = HouseProxy::GetFloorInfo(f);
            if (info && info->LockState != static_cast<int>(LockEnum::Open))
                ListenerManager::Trigger(GEventType::BUpgradeSelLockFloor, {f});
        });
        for (int k = 0; k < kRoomRows; ++k) {
            std::string rp = p + "/Room" + std::to_string(k);
            RoomRow room;
            room.node = BindNode(rp);
            room.NameText = BindComponent<engine::Text>(rp + "/NameText");
            room.LockText = BindComponent<engine::Text>(rp + "/LockText");
            // roomId is still 0 here, so the button has no room to stand for and starts hidden.
            if (room.node) room.node->SetActive(false);
            row.rooms.push_back(room);
            // The handler captures indices and not a pointer to room: that local is copied into
            // row, and row into _floorList, so a pointer would dangle. The id is read at tap time
            // because it is still 0 while binding.
            button(rp, [this, f, k] {
                // rooms[k] needs no check of its own, since every row gets kRoomRows entries.
                int id = static_cast<size_t>(f - 1) < _floorList.size() ? _floorList[f - 1].rooms[k].roomId : 0;
                const RoomInfo* info = HouseProxy::GetRoomInfo(id);
                if (!info) return;
                if (info->LockState == static_cast<int>(LockEnum::Open)) {
                    ListenerManager::Trigger(GEventType::BUpgradeOpenRoom, {f, id});
                } else {
                    ListenerManager::Trigger(GEventType::BUpgradeSelLockRoom, {id});
                }
            });
        }
        _floorList.push_back(row);
    }
    if (MainNode) MainNode->transform()->SetLocalPosition({0, kHiddenY, 0});
}
