/*
 * Connects the character and decoration code to the rest of the game. Register fills init slots,
 * hooks, window layouts, a scene template and the tutorial's targets, so other code reaches this
 * feature through those tables. Most entries are plain function pointers; the lambdas look up
 * their objects when called, since windows and scenes need not exist yet. Reset clears the
 * feature's state and is itself handed to ResetList.
 */
#include "characters/CharactersFeature.h"

#include "characters/DecorateChangView.h"
#include "characters/DecorateProxy.h"
#include "characters/DecorateRoomItem.h"
#include "characters/DecorateSceneMgr.h"
#include "characters/DecorateSelItem.h"
#include "characters/DecorateView.h"
#include "characters/FragmentSellView.h"
#include "characters/AIPathCtl.h"
#include "characters/GiftView.h"
#include "characters/NpcBase.h"
#include "characters/NpcHooks.h"
#include "characters/PiggyBankCtr.h"
#include "characters/PlacedRewardView.h"
#include "characters/RoleRewardProxy.h"
#include "characters/RoleRewardTipsView.h"
#include "characters/RoleView.h"
#include "core/events/ListenerManager.h"
#include "core/runtime/GameHooks.h"
#include "core/runtime/ResetList.h"
#include "engine/assets/Assets.h"
#include "house/HouseDoc.h"
#include "house/HouseHooks.h"
#include "house/RoomUpgradeViewHooks.h"
#include "state/StateHooks.h"
#include "ui/common/CommonTipsView.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/widgets/GuideBtn.h"

void CharactersFeature::Register() {
    // The tutorial's targets in the character windows.
    GuideBtn::Declare(70900, "RoleView/RoleItem6");
    // The second argument is text naming the target, so nothing here ties it to the node it names:
    // renaming a window's node means changing this string by hand.
    GuideBtn::Declare(71000, "RoleView/GiftBtnObj");
    GuideBtn::Declare(71100, "GiftView/btnGiveOne");
    GuideBtn::Declare(71300, "PlacedRewardView/btnGet");
    GameHooks::SetInit(InitSlot::RoleRewardProxy, &RoleRewardProxy::Init);
    GameHooks::SetSecond(SecondSlot::RoleRewardProxy_InitRewardData, &RoleRewardProxy::InitRewardData);
    GameHooks::SetSecond(SecondSlot::RoleRewardProxy_RefreshTime, &RoleRewardProxy::RefreshTime);
    // Hooks like this one hold a single function, so a later assignment elsewhere would replace it
    // instead of adding to it.
    StateHooks::unlockRoleReward = &RoleRewardProxy::UnlockRoleById;
    GameHooks::SetInit(InitSlot::DecorateProxy, &DecorateProxy::Init);
    StateHooks::decorateNewGet = &DecorateProxy::AddNewGet;
    RoomUpgradeViewHooks::decorateFloorRedPoint = [](int floorId) { return DecorateProxy::IsFloorRedPoint(floorId); };
    ViewLayouts::Add(ViewType::RoleView, &RoleView::BuildLayout);
    ViewLayouts::Add(ViewType::GiftView, &GiftView::BuildLayout);
    ViewLayouts::Add(ViewType::FragmentSellView, &FragmentSellView::BuildLayout);
    ViewLayouts::Add(ViewType::DecorateView, &DecorateView::BuildLayout);
    ViewLayouts::Add(ViewType::DecorateChangView, &DecorateChangView::BuildLayout);
    // The view sets its instance when it wakes and clears it when destroyed, so the pointer is
    // tested on each call. Without a view the transition is skipped. Nothing is captured, so the
    // hook cannot outlive an object it needs.
    DecorateProxy::playTransition = [] {
        if (DecorateChangView::instance) DecorateChangView::instance->PlayAni();
    };
    engine::Assets::RegisterTemplate(DecorateSceneMgr::kSceneAddress, &DecorateSceneMgr::BuildTemplate);
    GuideBtn::Declare(DecorateView::kRoomPageGuideStep, "DecorateView/btnRoomPage");
    GuideBtn::Declare(DecorateRoomSelItem::kGuideStep, "DecorateView/DecorateRoomSelItem(room 1)");
    GuideBtn::Declare(DecorateRoomItem::kGuideStep, "DecorateView/DecorateRoomItem(520103)");
    // Two tutorial steps share one target here, because both steps point at the same button.
    GuideBtn::Declare({DecorateView::kMixBtnGuideStep, DecorateView::kWearBtnGuideStep}, "DecorateView/BtnObj");
    GuideBtn::Declare(CommonTipsView::kGuideConfirmStep, "CommonTipsView/okGo");
    GuideBtn::Declare(DecorateView::kCloseGuideStep, "DecorateView/btnClose");
    ViewLayouts::Add(ViewType::PlacedRewardView, &PlacedRewardView::BuildLayout);
    ViewLayouts::Add(ViewType::RoleRewardTipsView, &RoleRewardTipsView::BuildLayout);
    // Play starts on the house scene: the hall's piggy bank takes its spot.
    ListenerManager::Add(GEventType::GameInitLoadingOk, {{nullptr, "CharactersFeature::PlacePiggyBank"},
                                                         [](const EventArgs&) { PiggyBankCtr::PlaceInHall(); }});
    // The characters of the house document, in its order, under the scene's NpcNode.
    HouseHooks::buildNpcs = [](engine::Node* npcNode, const house::HouseDoc& doc) {
        // Build is called once per entry: an empty list builds nothing, and a repeated id is asked
        // for twice.
        for (int roleId : doc.npcs) NpcBase::Build(npcNode, roleId);
    };
    ResetList::Add(&CharactersFeature::Reset);
}

void CharactersFeature::Reset() {
    RoleRewardProxy::Reset();
    DecorateProxy::Reset();
    // These two lines only forget the pointers; they destroy neither the view nor the scene
    // manager.
    DecorateChangView::instance = nullptr;
    DecorateSceneMgr::instance = nullptr;
    NpcHooks::Reset();
    // An empty navigator sends AIPathCtl::FindPath back to the walk grid.
    AIPathCtl::navigator = nullptr;
}
