/*
 * Builds a panel of shortcut buttons in code and runs what they do. BuildLayout creates two
 * sliding nodes, and Bind finds their buttons again by path, so the names in both must match. Most
 * handlers go through the function slots of BootFeatures::calls, while the others change the
 * player's save or open a view directly. The slide state lives in _sequence, set while a slide
 * runs, and _isOpen, which changes when a slide completes.
 */
#include "boot/GMView.h"

#include <charconv>

#include "config/CfgManager.h"
#include "core/platform/GameConfig.h"
#include "core/runtime/BootFeatures.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/util/TransformExtensions.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"

namespace {

constexpr const char* kRefreshOp = "GMView::Refresh";
constexpr int kAttWork = 1;  // AttType.AttWork

// Does nothing when the slot is empty, so a button whose feature was not wired has no effect
// instead of throwing std::bad_function_call.
template <class F>
void Call(const F& f, auto... args) {
    if (f) f(args...);
}

void OnClick(engine::Button* b, std::function<void()> f) {
    if (b) b->onClick.AddListener(std::move(f));
}

}  // namespace

engine::Node* GMView::ActiveNode() const {
    // Debug is tested first, so with both switches on the full panel wins, as it does in Awake.
    if (GameConfig::instance.Debug) return MainNode;
    if (GameConfig::instance.Debug2) return MainNode2;
    return nullptr;
}

void GMView::Bind() {
    MainNode = BindNode("MainNode");
    MainNode2 = BindNode("MainNode2");
    ItemIdInput = BindComponent<engine::InputField>("MainNode/Panel/ItemIdInput");
    textRoleId = BindComponent<engine::Text>("MainNode/Panel/textRoleId");
    // Both panels go through the same list of names. The reduced panel has only some of these
    // buttons, and a name that is not found is skipped.
    for (const char* panel : {"MainNode", "MainNode2"}) {
        std::string p = std::string(panel) + "/";
        auto button = [&](const std::string& name, std::function<void()> f) {
            if (engine::Node* n = node()->Find(p + name))
                OnClick(n->GetComponent<engine::Button>(), std::move(f));
        };
        button("SwitchBtn", [this] { OnSwitchBtnClick(); });
        button("Panel/AddAllItem", [this] { OnAddAllItem(); });
        button("Panel/UnlockHouse", [this] { OnUnlockHouse(); });
        button("Panel/AddMoney", [this] { OnAddMoney(); });
        button("Panel/AddAtt", [this] { OnAddAtt(); });
        button("Panel/AddOnLineTime", [this] { OnAddOnLineTiem(); });
        button("Panel/EatingGame", [this] { OnEatingGame(); });
        button("Panel/AddItem1", [this] { OnAddItemById(1); });
        button("Panel/AddItem10", [this] { OnAddItemById(10); });
        button("Panel/RemoveItem1", [this] { OnAddItemById(-1); });
        button("Panel/AddTravel", [this] { AddTravel(); });
        button("Panel/MainTaskPass", [this] { MainTaskPass(); });
        button("Panel/MaxHangupReward", [this] { OnMaxHangupReward(); });
        button("Panel/AddADCount", [this] { OnAddADCount(); });
        for (int i = 0; i < 13; ++i) {
            // Names count from 1 and indexes from 0: MiniGame1 calls OnMiniGame(0).
            button("Panel/MiniGame" + std::to_string(i + 1), [this, i] { OnMiniGame(i); });
        }
    }
}

void GMView::Awake() {
    BaseView::Awake();
    bool debug = GameConfig::instance.Debug;
    if (MainNode) MainNode->SetActive(debug);
    if (MainNode2) MainNode2->SetActive(!debug && GameConfig::instance.Debug2);
    // Starts the panel at the out position, which matches _isOpen being false at first.
    if (engine::Node* n = ActiveNode()) TransformExtensions::SetLocalPositionX(n->transform(), kOutX);
}

void GMView::Start() {
    if (!GameConfig::instance.isAdvert) return;
    // The grants run only when there is no money, but the Close below runs either way. OnAddAtt is
    // called twice, so each attribute type gets 200.
    if (PlayerPrefsManager::userData.money <= 0) {
        OnAddAllItem();
        OnUnlockHouse();
        OnAddMoney();
        OnAddAtt();
        OnAddAtt();
    }
    Close(false);
}

void GMView::OnEnable() {
    BaseView::OnEnable();
    // The key of this object and kRefreshOp must be the same in OnDisable, or the removal would
    // not match this listener. The direct Refresh afterwards fills in the id without waiting for
    // the next event.
    ListenerManager::Add(GEventType::ShowRoleID,
                         {{this, kRefreshOp}, [this](const EventArgs& a) { Refresh(a); }});
    Refresh();
}

void GMView::OnDisable() {
    ListenerManager::Remove(GEventType::ShowRoleID, CallbackKey{this, kRefreshOp});
    // A slide cut off here must also clear _sequence, because a pointer left set would make both
    // play methods return early from then on. _isOpen keeps its value from before the slide.
    if (_sequence) {
        _sequence->Kill();
        _sequence = nullptr;
    }
}

void GMView::Refresh(const EventArgs&) {
    if (textRoleId) textRoleId->SetText("role_id:" + std::to_string(PlayerPrefsManager::userData.roleId));
}

void GMView::OnSwitchBtnClick() {
    if (_isOpen) {
        PlayCloseAni();
    } else {
        PlayOpenAni();
    }
}

void GMView::PlayOpenAni() {
    if (_sequence || _isOpen) return;
    // The first step takes 0 seconds and puts the panel at 300 wherever it stood. It then moves to
    // 10 in 0.3 s and settles at 0 in 0.1 s.
    Slide({{kOutX, 0}, {kNearX, 0.3f}, {kInX, 0.1f}}, true);
}

void GMView::PlayCloseAni() {
    if (_sequence || !_isOpen) return;
    Slide({{kNearX, 0.1f}, {kOutX, 0.3f}}, false);
}

void GMView::Slide(std::initializer_list<std::pair<float, float>> steps, bool openAtEnd) {
    engine::Node* n = ActiveNode();
    if (!n) return;
    _sequence = engine::Tweens::NewSequence();
    for (auto [x, seconds] : steps)
        _sequence->Append(engine::NodeTweens::MoveLocalX(n->transform(), x, seconds));
    // The callback holds a handle and tests it, so a completion that comes after the view is gone
    // touches nothing.
    engine::Handle<GMView> self(this);
    _sequence->OnComplete([self, openAtEnd] {
        if (!self) return;
        self->_sequence = nullptr;
        self->_isOpen = openAtEnd;
    });
}

void GMView::OnAddAllItem() {
    for (const ItemCfg* row : CfgManager::GetCfgList<ItemCfg>())
        Call(BootFeatures::calls.addItem, row->Id, 1);
}

void GMView::OnUnlockHouse() {
    Call(BootFeatures::calls.unlockHouse);
    // Tests Debug2 alone, so the extra 1000 is also given when Debug is on and the full panel
    // shows.
    if (GameConfig::instance.Debug2) Call(BootFeatures::calls.addAtt, kAttWork, 1000);
    PlayerPrefsManager::Save();
}

void GMView::OnAddMoney() {
    PlayerPrefsManager::AddMoney(999999);
    PlayerPrefsManager::AddDiamond(999);
}

void GMView::OnAddAtt() {
    // Types run from 1 to kAttTypeCount inclusive, and one save after the loop covers them
    // together.
    for (int type = 1; type <= kAttTypeCount; ++type) Call(BootFeatures::calls.addAtt, type, 100);
    PlayerPrefsManager::Save();
}

void GMView::OnAddOnLineTiem() {
    Call(BootFeatures::calls.addOnLineSecond, 60);
}

void GMView::OnMiniGame(int index) {
    Call(BootFeatures::calls.openMiniGame, index);
}

void GMView::OnEatingGame() {
    ViewManager::OpenView(ViewType::EatingGameView, {1, 5007});
}

void GMView::OnAddItemById(int num) {
    if (!ItemIdInput) return;
    const std::string& text = ItemIdInput->text();
    int id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The number must fill the whole text: "12a" stops at the "a" and is refused, as are an empty
    // text and a value too large for int. A leading minus is accepted.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        engine::Log::Info("GMView: the item id \"" + text + "\" is not a whole number");
        return;
    }
    Call(BootFeatures::calls.addItem, id, num);
}

void GMView::AddTravel() {
    Call(BootFeatures::calls.addTravel);
}

void GMView::MainTaskPass() {
    Call(BootFeatures::calls.mainTaskPass);
}

void GMView::OnMaxHangupReward() {
    Call(BootFeatures::calls.maxHangupReward);
}

void GMView::OnAddADCount() {
    PlayerPrefsManager::userData.secretaryData.ADCount += 5;
    PlayerPrefsManager::Save();
}

namespace {

// One column of labelled buttons in a panel, from the top.
void Buttons(engine::Node* panel, std::initializer_list<std::pair<const char*, const char*>> items,
             float top) {
    // Rows are 62 apart and 54 high, which leaves a gap of 8. Ten buttons from 590 end at 590 - 9
    // x 62 = 32, above the item id input at -50.
    float y = top;
    for (auto [name, caption] : items) {
        UILayout::MakeButton(name, panel, {0, y}, {260, 54}, UILayout::kVideo, caption);
        y -= 62;
    }
}

engine::Node* SlidingPanel(const char* name, engine::Node& root) {
    engine::Node* n = UILayout::Rect(name, &root, {0, 0}, {720, 1280});
    // The panel is 300 wide, the same as kOutX, so sliding out shifts it by its own width. The tab
    // button is its sibling under the moving node and travels with it.
    UILayout::Panel("Panel", n, {210, 0}, {300, 1240}, {0.1f, 0.1f, 0.15f, 0.85f});
    UILayout::MakeButton("SwitchBtn", n, {30, 100}, {60, 120}, UILayout::kTitleBar, "GM");
    return n;
}

}  // namespace

void GMView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<GMView>();
    view->viewLayer = ViewLayer::Alert;
    view->CanHide = false;
    view->isMask = false;
    view->IsWindowOpenAni = false;
    root.AddComponent<engine::RectTransform>()->StretchToParent();

    engine::Node* full = SlidingPanel("MainNode", root)->FindChild("Panel");
    Buttons(full,
            {{"AddAllItem", "全部道具+1"},
             {"UnlockHouse", "解锁全部房屋"},
             {"AddMoney", "加金币钻石"},
             {"AddAtt", "属性+100"},
             {"AddOnLineTime", "在线时间+60秒"},
             {"AddTravel", "增加旅行"},
             {"MainTaskPass", "主线任务完成"},
             {"MaxHangupReward", "挂机收益满"},
             {"AddADCount", "广告次数+5"},
             {"EatingGame", "吃饭对战"}},
            590);
    engine::Node* input =
        UILayout::Panel("ItemIdInput", full, {0, -50}, {260, 54}, engine::Color::White())->node();
    auto* field = input->AddComponent<engine::InputField>();
    field->SetTextComponent(UILayout::Label("Text", input, {0, 0}, {240, 54}, "", 24));
    // Nine digits give at most 999,999,999, which fits an int.
    field->SetCharacterLimit(9);
    UILayout::MakeButton("AddItem1", full, {-90, -112}, {80, 50}, UILayout::kConfirm, "+1");
    UILayout::MakeButton("AddItem10", full, {0, -112}, {80, 50}, UILayout::kConfirm, "+10");
    UILayout::MakeButton("RemoveItem1", full, {90, -112}, {80, 50}, UILayout::kCancel, "-1");
    // Three columns, filled row by row: i = 4 is column 1 of row 1, so MiniGame5 sits at x 0, y
    // -242. The thirteenth button stands alone in the fifth row at y -428.
    for (int i = 0; i < 13; ++i) {
        UILayout::MakeButton("MiniGame" + std::to_string(i + 1), full,
                             {-100.f + (i % 3) * 100.f, -180.f - (i / 3) * 62.f}, {90, 54},
                             UILayout::kTitleBar, "游戏" + std::to_string(i + 1));
    }
    UILayout::Label("textRoleId", full, {0, -590}, {280, 40}, "role_id:0", 22,
                    engine::TextAnchor::MiddleCenter, engine::Color::White());

    // This panel gets no id input and no role id label; Bind looks for those two under MainNode
    // only.
    engine::Node* reduced = SlidingPanel("MainNode2", root)->FindChild("Panel");
    Buttons(reduced,
            {{"AddMoney", "加金币钻石"},
             {"UnlockHouse", "解锁全部房屋"},
             {"AddAtt", "属性+100"},
             {"MainTaskPass", "主线任务完成"}},
            590);
}
