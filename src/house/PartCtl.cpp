/*
 * Runs one buildable part of the house: its picture, build and upgrade markers, label, selection
 * glow, housework figure and character skins. Awake gathers the child nodes, OnEnable fetches the
 * saved info and config and subscribes to events, and a delayed Refresh draws the first state.
 * Later events mostly end in Refresh, which works out what shows from the room lock, the
 * selection, the build window and the level. The collider follows what is visible, and _state
 * tracks separately whether the part is waiting, in housework or in a map event.
 */
#include "house/PartCtl.h"

#include <algorithm>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/assets/Assets.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "house/CameraControl.h"
#include "house/HouseCtl.h"
#include "house/HouseHooks.h"
#include "house/HouseLabel.h"
#include "house/HouseSprites.h"
#include "house/ICSpineCtl.h"
#include "state/CommonProxy.h"
#include "state/HouseProxy.h"
#include "state/StateHooks.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/ViewManager.h"

namespace {

std::string WithoutClone(std::string name) {
    // The marker is 7 characters long, and the loop removes every copy: "Sofa(Clone)(Clone)"
    // becomes "Sofa".
    for (size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
    return name;
}

using ui::Show;

// Looks at the node's own flag only, so a node under an inactive parent still counts as shown.
bool Shown(const engine::Node* n) {
    return n && n->activeSelf();
}

}  // namespace

void PartCtl::Awake() {
    _name = WithoutClone(node()->name());
    Show(GlowEffCtl, false);
    _effectNode = node()->FindDepthFirst("EffectNode");
    _collider = node()->GetComponent<engine::BoxCollider2D>();
    int layer = engine::Layers::NameToLayer("Part");
    if (layer >= 0) node()->SetLayer(layer);
    _levelEffects.clear();
    engine::Node* selfEff = _effectNode ? _effectNode->FindDepthFirst("SelfEff") : nullptr;
    const auto* row = CfgManager::GetCfg<BuildPartsCfg>(PartId, false);
    if (selfEff && row) {
        // Adds one entry per level from 1 to MaxLv; a level without its own node gets whatever the
        // failed search returns.
        for (int lv = 1; lv <= row->MaxLv; ++lv) _levelEffects[lv] = selfEff->FindDepthFirst("SelfEff" + std::to_string(lv));
    }
    engine::Node* focus = node()->FindChild("CameraFocusPos");
    _focus = focus ? focus->transform() : nullptr;
    if (!_focus) engine::Log::Error("Part can not find CameraFocusPos! name = " + node()->name());
    InitIcSpine();
    _state = PartState::Wait;
    Show(HouseworkSpine, false);
}

void PartCtl::Start() {
    // The skins take their outfit's skeleton once everything of the scene has started.
    ScheduleHelper::ScheduleOnce({this, "PartCtl::InitSpineData"}, [this] {
        for (auto& [id, skin] : _icSpines) skin->InitSpineData();
    }, 0);
}

// Info and config are fetched anew on each enabling. Either may be missing, which is why the
// methods below test them before use.
void PartCtl::OnEnable() {
    MapActorBase::OnEnable();
    info = HouseProxy::GetPartInfo(PartId);
    cfg = CfgManager::GetCfg<BuildPartsCfg>(PartId, false);
    auto on = [this](GEventType e, const char* op, EventCallback fn) {
        // The part is passed as the owner, so the single RemoveAll in OnDisable drops all these
        // listeners.
        ListenerManager::Add(e, {{this, op}, std::move(fn)}, this);
    };
    on(GEventType::HouseUpgradeStateSwitch, "PartCtl::Refresh", [this](const EventArgs&) { Refresh(); });
    on(GEventType::SelectPart, "PartCtl::OnSelectPart", [this](const EventArgs& a) { OnSelectPart(EventArg<int>(a, 0)); });
    on(GEventType::RoomUpgradeViewSwitch, "PartCtl::OnViewSwitch",
       [this](const EventArgs& a) { OnViewSwitch(EventArg<bool>(a, 0)); });
    on(GEventType::PartUpgrade, "PartCtl::OnPartUpgrade", [this](const EventArgs& a) { OnPartUpgrade(EventArg<int>(a, 0)); });
    on(GEventType::MoneyChange, "PartCtl::OnMoneyChange", [this](const EventArgs&) { OnMoneyChange(); });
    on(GEventType::HouseworkStart, "PartCtl::HouseworkStart", [this](const EventArgs& a) {
        // Housework starts only from Wait, so a part playing a map event is not taken over.
        if (EventArg<int>(a, 0) == PartId && _state == PartState::Wait) _state = PartState::Housework;
    });
    on(GEventType::HouseworkEnd, "PartCtl::HouseworkEnd", [this](const EventArgs& a) {
        if (EventArg<int>(a, 0) == PartId) _state = PartState::Wait;
    });
    // The tutorial reset has to come before Refresh, or the first picture would still show the old
    // level.
    ScheduleHelper::ScheduleOnce({this, "PartCtl::DelayRefresh"}, [this] {
        GuideHoldBack();
        Refresh();
    }, kRefreshDelay);
}

void PartCtl::OnDisable() {
    MapActorBase::OnDisable();
    ListenerManager::RemoveAll(this);
    // Pending callbacks capture this part, so they are dropped together with the listeners.
    ScheduleHelper::UnScheduleOwner(this);
}

// Puts one particular part back to level 0 as long as the tutorial step that deals with it has not
// ended; other parts leave at the first test.
void PartCtl::GuideHoldBack() {
    // The tutorial's configuration exists once the tutorial feature answers its hooks.
    if (!StateHooks::guideIsEnd || !info || info->ID != GuidePartId_403 || StateHooks::GuideIsEnd(kGuideHoldStep)) return;
    // Needs the old level, so it must run before Lv is cleared.
    if (info->Lv > 0 && cfg) HouseProxy::ChangePartRoleAtt(cfg->AttId, info->Lv, false);
    info->Lv = 0;
    PlayerPrefsManager::Save();
}

engine::Transform* PartCtl::HouseworkUIPos() const {
    return HouseworkPos ? HouseworkPos : transform();
}

// Only stores the flag; the change becomes visible with the next Refresh.
void PartCtl::SetRoomLock(bool isLock) {
    _roomLock = isLock;
}

bool PartCtl::PictureShown() const {
    return Sprite && Sprite->node()->activeSelf();
}

// The part can be hit only while its picture or one of its two markers is on, so call this after
// changing any of them.
void PartCtl::SetCollider() {
    if (_collider) _collider->SetEnabled(PictureShown() || Shown(UpgradeObj) || Shown(AddObj));
}

void PartCtl::Refresh() {
    if (!Sprite || !info || !cfg) return;
    if (_roomLock) {
        Show(Sprite->node(), false);
        Show(UpgradeObj, false);
        Show(AddObj, false);
    } else {
        _viewShown = HouseHooks::BuildWindowShown();
        // A selected part shows its picture even at level 0, as a preview. This must precede the
        // marker tests, which read the picture's state.
        Show(Sprite->node(), _selected || info->Lv > 0);
        if (!HouseHooks::IsUpgradeModel() || _viewShown) {
            Show(UpgradeObj, false);
            Show(AddObj, false);
        } else {
            // The build marker stands in for a missing picture, so the two do not show together.
            Show(AddObj, !_selected && !PictureShown() && CommonProxy::CheckLimit(cfg->OpenLimit));
            // The cost row is keyed by the current level: a part at level 2 with MaxLv 5 reads row
            // 2, and the marker shows when the money reaches that row's first number. At MaxLv the
            // marker stays off whatever the money.
            const auto* cost = CfgManager::GetCfgByUniqueKey<ConsumeCfg>(cfg->LvUpConsume, info->Lv, false);
            Show(UpgradeObj, info->Lv > 0 && info->Lv < cfg->MaxLv && cost && !cost->consumeNumber.empty() &&
                                 PlayerPrefsManager::userData.money >= cost->consumeNumber[0]);
        }
        if (PictureShown()) {
            // Level 0 has no look of its own here, so the preview borrows the picture of level 1.
            const auto* ext = CfgManager::GetCfgByUniqueKey<BuildExteriorCfg>(cfg->ExteriorId, std::max(info->Lv, 1), false);
            // The sprite node's name is taken as the picture now in place, which avoids loading
            // the same one again.
            if (ext && ext->Resource != Sprite->node()->name()) HouseSprites::Load(Sprite, kTextureFolder, ext->Resource);
            // Leaves the tint of an unbuilt preview alone; other pictures go back to plain white.
            if (!(_selected && info->Lv == 0)) Sprite->SetColor(engine::Color::White());
            // At most the effect of the current level shows. The keys start at 1, so a preview at
            // level 0 has none.
            for (auto& [lv, eff] : _levelEffects) Show(eff, lv == info->Lv);
        }
    }
    // Done after both branches, so a locked room also loses its effects and its collider.
    Show(_effectNode, PictureShown());
    SetCollider();
    RefreshLabel();
}

void PartCtl::RefreshLabel() {
    if (!Label || !cfg || !info) return;
    Label->node()->SetActive(!_roomLock);
    std::string name = CfgManager::GetLanguage(cfg->name, false);
    Label->SetText(name + (info->Lv > 0 ? "\nLv." + std::to_string(info->Lv) : "\n未建造"));
}

// A narrower update than Refresh, as money can change often: only the upgrade marker and the
// collider can be affected.
void PartCtl::OnMoneyChange() {
    if (!HouseHooks::IsUpgradeModel() || _viewShown || !info || !cfg) return;
    Show(UpgradeObj, PictureShown() && info->Lv > 0 && info->Lv < cfg->MaxLv &&
                         CommonProxy::CheckConsumeEnough(cfg->LvUpConsume, info->Lv, false));
    SetCollider();
}

// Opening the build window hides the markers. Closing it ends the selection, removes an unbuilt
// preview and lets Refresh bring the fitting markers back.
void PartCtl::OnViewSwitch(bool shown) {
    _viewShown = shown;
    if (shown) {
        Show(UpgradeObj, false);
        Show(AddObj, false);
        return;
    }
    Show(GlowEffCtl, false);
    _selected = false;
    if (info && info->Lv == 0) {
        SetCollider();
        if (Sprite) Show(Sprite->node(), false);
    }
    Refresh();
}

// Each enabled part receives the id of the selected one, so choosing another part is also what
// deselects this one.
void PartCtl::OnSelectPart(int partId) {
    if (!info || !_viewShown) return;
    bool sel = partId == PartId;
    // Choosing the same part again does nothing, so the camera is not sent to it a second time.
    if (sel == _selected) return;
    _selected = sel;
    Show(GlowEffCtl, sel);
    if (info->Lv == 0) {
        Show(AddObj, false);
        SetCollider();
        if (Sprite) {
            Show(Sprite->node(), sel);
            // An unbuilt part is previewed with an alpha of 160 / 255, about 0.63, and a raised
            // blue; deselecting restores white.
            Sprite->SetColor(sel ? engine::Color{1, 1, 2, 160.f / 255.f} : engine::Color::White());
        }
    }
    if (sel && _focus) {
        engine::Vec3 p = _focus->position();
        ListenerManager::Trigger(GEventType::CameraFocus, {p, CameraFocusScale});
    }
}

// Reacts only while the build window is open and the room is unlocked. The new level is read from
// info, which Refresh then draws.
void PartCtl::OnPartUpgrade(int partId) {
    if (_roomLock || !_viewShown || partId != PartId) return;
    if (_effectNode && HouseCtl::instance) HouseCtl::instance->PlayUpdateEff(_effectNode->transform()->position());
    Refresh();
}

// A tap opens the build window for this part, but not during the tutorial, outside upgrade mode or
// while the camera is at work. The hook takes precedence; without it the view manager is used if
// the window's template exists.
void PartCtl::OnClick() {
    if (HouseHooks::IsGuiding() || !HouseHooks::IsUpgradeModel()) return;
    if (CameraControl::instance && CameraControl::instance->IsWork()) return;
    if (!PictureShown() && !Shown(AddObj)) return;
    if (HouseHooks::openBuildWindow) {
        HouseHooks::openBuildWindow(info ? info->ID : PartId);
        return;
    }
    if (!engine::Assets::HasTemplate(ViewManager::GetPrefabPathByGViewType(ViewType::RoomUpgradeView))) {
        engine::Log::Info("PartCtl: the build window is not in this build (part " + std::to_string(PartId) + ")");
        return;
    }
    ViewManager::OpenView(ViewType::RoomUpgradeView, {0, info ? info->ID : PartId});
}

// Replaces the base version, because the order goes to the part's picture and its visible skins. A
// hidden skin is passed over and picks up the order in PlayICSpine.
void PartCtl::SetSortIndex(int index) {
    if (Sprite) Sprite->SetSortingOrder(index);
    for (auto& [id, skin] : _icSpines) {
        if (skin->IsShown()) skin->SetSortIndex(index);
    }
}

void PartCtl::SetState(PartState newState) {
    // Any state may return to Wait, but a busy state is entered only from Wait: Housework to
    // MapEvent is ignored and needs a Wait in between.
    if (newState == PartState::Wait || _state == PartState::Wait) _state = newState;
}

// Rebuilds the map from character id to skin. Without an ICSpineNode it stays empty, which
// PlayICSpine reports as an error.
void PartCtl::InitIcSpine() {
    _icSpines.clear();
    _firstIcSpine = nullptr;
    if (!ICSpineNode) return;
    std::vector<engine::Node*> children = ICSpineNode->node()->children();
    for (size_t i = 0; i < children.size(); ++i) {
        auto* skin = children[i]->GetComponent<ICSpineCtl>();
        if (!skin) {
            engine::Log::Error(node()->name() + " has not ICSpineCtl! name = " + children[i]->name());
            continue;
        }
        // The first skin found for a character is kept, and a later one with the same id is logged
        // and left unbound.
        if (auto it = _icSpines.find(skin->BindNpcId); it != _icSpines.end()) {
            engine::Log::Error(node()->name() + " ICSpine has same npcId! ic_1 = " + it->second->node()->name() +
                               ", ic_2 = " + children[i]->name());
            continue;
        }
        _icSpines[skin->BindNpcId] = skin;
        if (!_firstIcSpine) _firstIcSpine = skin;
        // Counts all children, including skipped ones: if child 0 has no skin component, the skin
        // on child 1 still gets index 1.
        skin->NodeIndex = static_cast<int>(i);
        skin->BindPartId(PartId);
        skin->SetActive(true);
    }
}

void PartCtl::HouseworkPlayIdle() {
    if (!HouseworkSpine) return;
    HouseworkSpine->SetActive(true);
    _houseworkClip = "idle";
}

void PartCtl::HouseworkPlayWork(const std::string& clipName) {
    if (!HouseworkSpine) {
        engine::Log::Error(node()->name() + " HouseworkSpine is null! aniName = " + clipName);
        return;
    }
    // Asking for the running clip again changes nothing, but a hidden figure is shown even when
    // the clip name matches.
    if (clipName == _houseworkClip && HouseworkSpine->activeSelf()) return;
    HouseworkSpine->SetActive(true);
    _houseworkClip = clipName;
}

void PartCtl::HouseworkEnd() {
    Show(HouseworkSpine, false);
    // Forgets the clip, so the next job starts from an empty name.
    _houseworkClip.clear();
}

// Shows and plays the skins of the listed characters. An id without a skin is logged and skipped,
// and the rest still play.
void PartCtl::PlayICSpine(const std::string& name, bool isLoop, const std::vector<int>& npcIdList) {
    if (_icSpines.empty()) {
        engine::Log::Error("PartCtl ICSpine is null! PartName = " + _name);
        return;
    }
    for (int id : npcIdList) {
        ICSpineCtl* skin = GetICSpine(id);
        if (!skin) {
            engine::Log::Error(node()->name() + " icSpine lack NpcBindSpine npcId = " + std::to_string(id));
            continue;
        }
        skin->SetActive(true);
        // A skin may have missed sorting while hidden, so it takes layer and order from the part's
        // picture before it plays.
        if (Sprite) {
            skin->SetSortLayerID(engine::SortingLayers::Rank(Sprite->sortingLayerName()));
            skin->SetSortIndex(Sprite->sortingOrder());
        }
        skin->Play(name, isLoop);
    }
}

void PartCtl::HideICSpine(const std::vector<int>& npcIdList) {
    for (int id : npcIdList) {
        if (ICSpineCtl* skin = GetICSpine(id)) {
            skin->Hide();
        } else {
            engine::Log::Error(node()->name() + " icSpine lack NpcBindSpine npcId = " + std::to_string(id));
        }
    }
}

ICSpineCtl* PartCtl::GetICSpine(int npcId) const {
    auto it = _icSpines.find(npcId);
    return it == _icSpines.end() ? nullptr : it->second;
}

// Prefers the first bound skin in child order, then the node holding the skins, and gives the zero
// vector when neither exists.
engine::Vec3 PartCtl::GetICSpinePos() const {
    if (_firstIcSpine) return _firstIcSpine->transform()->position();
    return ICSpineNode ? ICSpineNode->position() : engine::Vec3{};
}

float PartCtl::outlineWidth() const {
    // Follows the glow node, so the outline is on exactly while that node's own flag is active.
    return Shown(GlowEffCtl) ? 1.f : 0.f;
}
