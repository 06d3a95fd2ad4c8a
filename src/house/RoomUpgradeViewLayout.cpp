// The build window's layout (placeholder looks) and its bindings. Every cell is made here once;
// the window only shows, hides and re-fills them.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "house/RUpgradeAttItem.h"
#include "house/RUpgradeFloorItem.h"
#include "house/RoomUpgradeView.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/GuideBtn.h"
#include "ui/widgets/UIRedPoint.h"

namespace {

constexpr engine::Color kCell{0.9f, 0.86f, 0.78f, 1};
constexpr engine::Color kLocked{0.6f, 0.6f, 0.6f, 1};
// Prefix of the paths Bind looks up; it has to match the "MainNode" and "Bg" nodes that
// BuildLayout creates.
const std::string kBg = "MainNode/Bg/";

// Builds the numbered cell names, so N("Floor", 3) gives "Floor3". BuildLayout names the nodes
// with it and Bind finds them with it, which keeps the two in step.
std::string N(const char* base, int i) {
    return base + std::to_string(i);
}

}  // namespace

// Creates the nodes with their positions, sizes and starting looks, and leaves the view's fields
// and click handlers to Bind. Bind finds the nodes by name, so renaming or re-parenting one here
// needs the same change in its path there.
void RoomUpgradeView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<RoomUpgradeView>();
    view->viewLayer = ViewLayer::Window;
    view->isMask = false;
    view->IsWindowOpenAni = false;
    view->touchMaskClose = false;
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    engine::Node* main = UILayout::Stretch("MainNode", &root);
    engine::Node* bg = UILayout::Panel("Bg", main, {0, -330}, {720, 620}, UILayout::kPanel)->node();
    GuideBtn::Attach(*UILayout::MakeButton("btnClose", bg, {320, 280}, {70, 50}, UILayout::kCancel, "X")->node(), {40500},
                     true, true);
    UILayout::MakeButton("btnBack", bg, {-320, 280}, {70, 50}, UILayout::kCancel, "<");

    engine::Button* floorBtn = UILayout::MakeButton("FloorBtn", bg, {330, 220}, {70, 50}, UILayout::kTitleBar, "",
                                                    "CurFloorText");
    UILayout::Rect("FloorDirNode", floorBtn->node(), {0, -20}, {20, 10});
    UILayout::RedDot("FloorBtnRedPoint", floorBtn->node(), {30, 20}, 16);
    // The drop-down starts with height 0, while its floor cells are already in place below it at y
    // 75, 25, -25 and so on, 50 apart.
    engine::Node* drop = UILayout::Rect("FloorNodeRect", bg, {330, 100}, {kDropWidth, 0});
    for (int j = 0; j < kFloorCells; ++j) RUpgradeFloorItem::Build(N("Floor", j), drop, {0, 75.f - 50.f * j});

    for (int i = 0; i < kRooms; ++i) {
        // Tabs stand 90 apart from x -270, so tab 2 is at -90; with a width of 84 that leaves a
        // gap of 6 between neighbours.
        engine::Node* tab = UILayout::Rect(N("Room", i), bg, {-270.f + 90.f * i, 220}, {84, 50});
        // The open and locked faces cover the same rectangle and have separate labels. Each face
        // is a button of its own, so Bind has to give both a handler.
        UILayout::MakeButton("Bg", tab, {0, 0}, {84, 50}, kCell, "", "NameText");
        UILayout::MakeButton("LockBg", tab, {0, 0}, {84, 50}, kLocked, "", "LockNameText");
        UILayout::RedDot("RedPoint", tab, {36, 20}, 14);
    }

    UILayout::Label("ProgressText", bg, {-320, 160}, {70, 30}, "", 22);
    engine::Image* bar = UILayout::Panel("ProgressImg", bg, {0, 160}, {kPGLength, 16}, UILayout::kConfirm);
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // Same centre and length as the progress bar, so a box's x inside this node is also its place
    // along the bar. The boxes are all created at the centre, x 0.
    engine::Node* boxes = UILayout::Rect("BoxNode", bg, {0, 160}, {kPGLength, 40});
    for (int i = 0; i < kBoxes; ++i) {
        engine::Button* box = UILayout::MakeButton(N("Box", i), boxes, {0, 0}, {40, 40}, UILayout::kTitleBar, "",
                                                   "IconSpine");
        // IconSpine is the button's text label, named in the call above, and Bind fetches it as a
        // Text too.
        box->node()->Find("IconSpine")->GetComponent<engine::Text>()->SetFontSize(12);
        UILayout::RedDot("RedPoint", box->node(), {16, 16}, 12);
    }

    UILayout::Panel("Icon", bg, {-280, 60}, {110, 110}, UILayout::kIcon);
    UILayout::Label("NameText", bg, {-60, 100}, {300, 36}, "", 26);
    UILayout::Label("DesText", bg, {-60, 60}, {300, 36}, "", 20);
    engine::Button* msg = UILayout::MakeButton("MsgBtn", bg, {-280, -20}, {60, 30}, UILayout::kTitleBar, "i");
    UILayout::RedDot("MsgBtnRedPoint", msg->node(), {26, 12}, 12);
    for (int i = 0; i < kAttRows; ++i) RUpgradeAttItem::Build(N("Att", i), bg, {-100, 20.f - 30.f * i});
    // This button and UplvBtnObj below have the same position and size, so showing both at once
    // would stack them.
    engine::Button* build = UILayout::MakeButton("UnlockBtnObj", bg, {200, 60}, {160, 60}, UILayout::kConfirm, "", "UnLockCostText");
    GuideBtn::Attach(*build->node(), {40400, 41400}, true, true);
    UILayout::MakeButton("UplvBtnObj", bg, {200, 60}, {160, 60}, UILayout::kConfirm, "", "UpLvCostText");
    engine::Node* limits = UILayout::Panel("LimiteNode", bg, {170, -40}, {240, 110}, kCell)->node();
    // Rows are placed at y 35, 5, -25 and so on. They are centred left of the middle to leave the
    // right side of the panel to the jump button.
    for (int i = 0; i < kLimitRows; ++i)
        UILayout::Label(N("LimitText", i), limits, {-30, 35.f - 30.f * i}, {170, 28}, "", 16);
    UILayout::MakeButton("JumpBtn", limits, {85, 0}, {60, 40}, UILayout::kVideo, "前往");

    // Ten cells to a row: i % 10 picks the column and the integer division i / 10 the row. Cell 13
    // is column 3 of row 1, at x -270 + 180 = -90 and y -140 - 60 = -200.
    for (int i = 0; i < kParts; ++i) {
        engine::Node* cell = UILayout::MakeButton(N("Part", i), bg, {-270.f + 60.f * (i % 10), -140.f - 60.f * (i / 10)},
                                                  {56, 56}, kCell, "", "")
                                 ->node();
        // The icon and the lock lie over the cell's button, so they are taken out of raycasts to
        // let clicks reach the button.
        UILayout::Panel("Icon", cell, {0, 0}, {48, 48}, UILayout::kIcon)->SetRaycastTarget(false);
        UILayout::Panel("LockIconObj", cell, {0, -14}, {20, 20}, kLocked)->SetRaycastTarget(false);
        // Hidden from the start, so no cell looks selected before the window marks one.
        UILayout::Panel("SelObj", cell, {0, -26}, {56, 4}, UILayout::kConfirm)->node()->SetActive(false);
        UILayout::RedDot("RedPoint", cell, {22, 22}, 12);
    }
}

// Fills the view's fields from the node tree and hooks up the clicks, so the tree from BuildLayout
// has to exist first. Cells are stored by the same index that is in their node's name.
void RoomUpgradeView::Bind() {
    instance = this;
    MainNode = BindNode("MainNode");
    // Takes a path relative to Bg, unlike the BindNode and BindComponent calls, which need kBg in
    // front. A button that isn't found is skipped and gets no handler.
    auto button = [this](const std::string& path, std::function<void()> f) {
        if (auto* b = BindComponent<engine::Button>(kBg + path)) b->onClick.AddListener(std::move(f));
    };
    button("btnClose", [this] { SlideOut(false); });
    button("btnBack", [this] { SlideOut(true); });
    button("FloorBtn", [this] { ToggleFloors(); });
    button("UnlockBtnObj", [this] { OnBuild(); });
    button("UplvBtnObj", [this] { OnLevelUp(); });
    button("LimiteNode/JumpBtn", [this] { OnJump(); });
    CurFloorText = BindComponent<engine::Text>(kBg + "FloorBtn/CurFloorText");
    FloorDirNode = BindNode(kBg + "FloorBtn/FloorDirNode");
    FloorBtnRedPoint = BindComponent<UIRedPoint>(kBg + "FloorBtn/FloorBtnRedPoint");
    FloorNodeRect = BindNode(kBg + "FloorNodeRect");
    for (int j = 0; j < kFloorCells; ++j) {
        FloorList[j] = BindComponent<RUpgradeFloorItem>(kBg + "FloorNodeRect/" + N("Floor", j));
        // The cell reports a floor id and not its index j, so the handler stays right when cells
        // are re-filled with other floors.
        if (FloorList[j]) FloorList[j]->SetClickCB([this](int floorId) { ChangeFloor(floorId, true); });
    }
    for (int i = 0; i < kRooms; ++i) {
        std::string p = kBg + N("Room", i);
        RoomTab& t = _roomList[i];
        t.node = BindNode(p);
        t.Bg = BindNode(p + "/Bg");
        t.LockBg = BindNode(p + "/LockBg");
        t.NameText = BindComponent<engine::Text>(p + "/Bg/NameText");
        t.LockNameText = BindComponent<engine::Text>(p + "/LockBg/LockNameText");
        t.RedPoint = BindComponent<UIRedPoint>(p + "/RedPoint");
        // Both faces lead to the same handler, so a locked tab reacts to clicks too. The index is
        // captured by value and the tab is looked up at the click, which gives the handler the
        // tab's current contents.
        button(N("Room", i) + "/Bg", [this, i] { OnRoomTab(_roomList[i]); });
        button(N("Room", i) + "/LockBg", [this, i] { OnRoomTab(_roomList[i]); });
    }
    ProgressText = BindComponent<engine::Text>(kBg + "ProgressText");
    ProgressImg = BindComponent<engine::Image>(kBg + "ProgressImg");
    for (int i = 0; i < kBoxes; ++i) {
        std::string p = kBg + "BoxNode/" + N("Box", i);
        _boxList[i].node = BindNode(p);
        _boxList[i].IconSpine = BindComponent<engine::Text>(p + "/IconSpine");
        _boxList[i].RedPoint = BindComponent<UIRedPoint>(p + "/RedPoint");
        button("BoxNode/" + N("Box", i), [this, i] { OnBox(i); });
    }
    Icon = BindComponent<engine::Image>(kBg + "Icon");
    NameText = BindComponent<engine::Text>(kBg + "NameText");
    DesText = BindComponent<engine::Text>(kBg + "DesText");
    MsgBtnRedPoint = BindComponent<UIRedPoint>(kBg + "MsgBtn/MsgBtnRedPoint");
    for (int i = 0; i < kAttRows; ++i) AttItemList[i] = BindComponent<RUpgradeAttItem>(kBg + N("Att", i));
    UnlockBtnObj = BindNode(kBg + "UnlockBtnObj");
    UnLockCostText = BindComponent<engine::Text>(kBg + "UnlockBtnObj/UnLockCostText");
    UplvBtnObj = BindNode(kBg + "UplvBtnObj");
    UpLvCostText = BindComponent<engine::Text>(kBg + "UplvBtnObj/UpLvCostText");
    LimiteNode = BindNode(kBg + "LimiteNode");
    for (int i = 0; i < kLimitRows; ++i) LimitTextList[i] = BindComponent<engine::Text>(kBg + "LimiteNode/" + N("LimitText", i));
    for (int i = 0; i < kParts; ++i) {
        std::string p = kBg + N("Part", i);
        PartCell& c = _partList[i];
        c.node = BindNode(p);
        // The background is the image on the cell's own node; the icon, lock and selection mark
        // are children.
        c.Bg = BindComponent<engine::Image>(p);
        c.Icon = BindComponent<engine::Image>(p + "/Icon");
        c.LockIconObj = BindNode(p + "/LockIconObj");
        c.SelObj = BindNode(p + "/SelObj");
        c.RedPoint = BindComponent<UIRedPoint>(p + "/RedPoint");
        // The part id is read at the click, not now, because the cells are re-filled with other
        // parts. Clicking the part that is already selected does nothing, which avoids running the
        // selection again.
        button(N("Part", i), [this, i] {
            if (_partList[i].partId != _selPart) OnPartClickCB(_partList[i].partId);
        });
    }
    // Moves the whole window to its hidden height as soon as it is bound, so it is not left at the
    // place BuildLayout gave it.
    if (MainNode) MainNode->transform()->SetLocalPosition({0, kHiddenY, 0});
}
