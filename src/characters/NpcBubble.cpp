/*
 * Builds a character's event bubble as a small node tree, pops it up or hides it, and decides
 * whether a tap reaches the character. Attach wires the parts while the node is still detached;
 * waking then records the resting position and hides the body. Show and Hide both begin by killing
 * the tweens aimed at Img, so a new pop replaces the old one. A tap ends in the callback bound
 * with BindClickCB, once the guide, camera and build checks let it through.
 */
#include "characters/NpcBubble.h"

#include "config/CfgManager.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/NodeTweens.h"
#include "house/CameraControl.h"
#include "house/HouseHooks.h"
#include "house/HouseLabel.h"
#include "house/HouseSprites.h"
#include "state/StateHooks.h"
#include "ui/common/ToastManager.h"

namespace {

constexpr engine::Vec3 kBodyPos{0, 1.9f, 0};  // above a character's head
constexpr int kSortOrder = 3000;              // over the furniture and the characters
constexpr const char* kBubbleFolder = "Assets/AddressableAsset/Views/House/Textures/";

engine::SpriteRenderer* Placeholder(engine::Node* n, engine::Color c, engine::Vec2 px, int order) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->address = "flat:" + n->name();
    sprite->rect = {0, 0, px.x, px.y};
    sprite->placeholderColor = c;
    auto* sr = n->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->SetSortingOrder(order);
    return sr;
}

}  // namespace

NpcBubble* NpcBubble::Attach(engine::Node* npcNode) {
    if (engine::Node* had = npcNode->FindChild("Bubble")) {
        if (auto* b = had->GetComponent<NpcBubble>()) return b;
    }
    engine::Node* n = engine::Node::CreateDetached("Bubble");
    auto* bubble = n->AddComponent<NpcBubble>();
    engine::Node* img = engine::Node::Create("Img", n);
    img->transform()->SetLocalPosition(kBodyPos);
    if (int layer = engine::Layers::NameToLayer(kLayer); layer >= 0) img->SetLayer(layer);
    Placeholder(img, {1, 1, 1, 0.01f}, {90, 80}, kSortOrder);  // the tap target; the picture is its child
    engine::Node* art = engine::Node::Create("Art", img);
    HouseSprites::Load(Placeholder(art, {1, 1, 1, 0}, {90, 80}, kSortOrder), kBubbleFolder, "Bubble");
    bubble->Img = img->transform();
    bubble->Collider = img->AddComponent<engine::BoxCollider2D>();
    bubble->Collider->SetSize({0.9f, 0.8f});
    engine::Node* head = engine::Node::Create("Head", img);
    head->transform()->SetLocalPosition({0, 0.05f, 0});
    head->transform()->SetLocalScale({0.6f, 0.6f, 1});
    bubble->HeadObj = head;
    bubble->HeadIcon = Placeholder(head, {0.98f, 0.8f, 0.6f, 1}, {100, 100}, kSortOrder + 1);
    bubble->HeadName = engine::Node::Create("HeadName", head)->AddComponent<HouseLabel>();
    bubble->HeadName->fontSize = 16;
    bubble->HeadName->width = 80;
    // Parented last: Awake calls Hide, which needs Img, Collider and HeadObj already set to switch
    // them off.
    n->SetParent(npcNode, false);
    return bubble;
}

void NpcBubble::Awake() {
    _initPos = transform()->localPosition();
    Hide();
}

void NpcBubble::OnDestroy() {
    if (Img) engine::NodeTweens::Kill(Img);
}

void NpcBubble::Hide() {
    if (Img) {
        engine::NodeTweens::Kill(Img);  // a pop under way never shows the head afterwards
        Img->node()->SetActive(false);
    }
    if (Collider) Collider->SetEnabled(false);
    if (HeadObj) HeadObj->SetActive(false);
    _curState = NpcBubbleState::None;
}

void NpcBubble::Show(NpcBubbleState) {
    if (!Img) return;
    engine::NodeTweens::Kill(Img);
    Img->node()->SetActive(true);
    if (Collider) Collider->SetEnabled(true);
    if (HeadObj) HeadObj->SetActive(false);
    // Starting from zero makes a bubble shown again in mid-pop replay the whole pop.
    Img->SetLocalScale({0, 0, 1});
    auto seq = engine::Tweens::NewSequence();
    seq->Append(engine::NodeTweens::Scale(Img, 1.1f, 0.3f));
    seq->Append(engine::NodeTweens::Scale(Img, 0.9f, 0.1f));
    seq->Append(engine::NodeTweens::Scale(Img, 1.0f, 0.1f));
    // Ties the whole sequence to Img, so that Kill(Img) in Hide, OnDestroy or the next Show stops
    // it as one.
    seq->SetTarget(Img);
    // A handle instead of a pointer: the head node may be gone by the time the pop completes, and
    // get() then gives null.
    engine::Handle<engine::Node> head(HeadObj);
    seq->OnComplete([head] {
        if (engine::Node* h = head.get()) h->SetActive(true);
    });
}

bool NpcBubble::IsShow() const {
    return Img && Img->node()->activeSelf();
}

// A role without a config row leaves the previous head in place.
void NpcBubble::SetHead(int roleId) {
    const RoleCfg* row = CfgManager::GetCfg<RoleCfg>(roleId, false);
    if (!row) return;
    if (HeadIcon) HouseSprites::Load(HeadIcon, kIconFolder, row->RoleIcon);
    if (HeadName) HeadName->SetText(CfgManager::GetRoleName(roleId));
}

// Undoes the move to a part's position that NpcBase::BubbleShow makes; the value is the local
// position read in Awake.
void NpcBubble::ResetPos() {
    transform()->SetLocalPosition(_initPos);
}

// The guide and camera checks come first and end silently, so a drag or a guided step raises no
// toast even in build mode.
void NpcBubble::OnClick() {
    if (StateHooks::GuideViewExists() && HouseHooks::IsGuiding()) return;
    if (CameraControl::instance && CameraControl::instance->IsWork()) return;
    if (HouseHooks::IsUpgradeModel() || HouseHooks::BuildWindowShown()) {
        ToastManager::ShowToast(CfgManager::GetLanguage(kBuildModeText), ToastEnum::Tips);
        return;
    }
    if (_clickCB) _clickCB();
}
