/*
 * Connects the rules model to the window. The model's callbacks become sounds, rank marks,
 * backgrounds and floating labels, while power changes go out as a global event that this view
 * also listens to, so its texts follow the event. StartGame creates the model and sets its
 * callbacks before the frame starts. After that each Update advances the model first and then
 * copies its arrow angle and clip to the nodes. Listeners are registered under this view and
 * dropped together when it is disabled.
 */
#include "minigames/MiniGame6View.h"

#include <algorithm>

#include "config/CfgManager.h"
#include "core/audio/AudioManager.h"
#include "core/events/ListenerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/MiniGame7Texts.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameRankManager.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr const char* kRoleIconFolder = "Assets/AddressableAsset/Views/Common/Icon/Role/";

void SetText(engine::Node* n, int languageId) {
    if (auto* t = n ? n->GetComponent<engine::Text>() : nullptr) t->SetText(CfgManager::GetLanguage(languageId));
}

}  // namespace

void MiniGame6View::Start() {
    // Without a frame no model is made, and Update then returns at once.
    if (frame) StartGame();
}

void MiniGame6View::StartGame() {
    SetText(frame->firstTeaching, MiniGame7Texts::kPowerFirstTeaching);
    SetText(frame->passTeaching, MiniGame7Texts::kPowerPassTeaching);
    // Must come before the listeners and the first refresh below, which use logic_ without a null
    // check.
    logic_ = std::make_unique<MiniGame6Logic>(MiniGameFrame::Tuned(tuning, "MiniGame6Data"));
    logic_->onPower = [](int target, int power) {
        ListenerManager::Trigger(GEventType::MiniGame6UpdatePower, {target, power});
    };
    logic_->onPopup = [this](const MiniGame6Logic::Popup& p) { OnPopup(p); };
    logic_->onSound = [](const std::string& sound, float pitch) {
        AudioManager::instance().PlaySound(sound, pitch, nullptr);
    };
    logic_->onTurn = [this](int turn) { ShowTurn(turn); };
    logic_->onRank = [this](int turn, int rank) {
        // The cast carries the rank over unchanged, including -1 for X.
        if (rankManager) rankManager->AddNode(static_cast<MiniGameRankManager::RankData>(rank));
        if (rankNewManager) rankNewManager->SetScoreLevel(turn, rank);
    };
    logic_->onEnd = [this](bool win, int grade) {
        if (frame) frame->End(win, grade);
    };
    ListenerManager::Add(GEventType::MiniGame6UpdatePower,
                         {{this, "MiniGame6View.RefleshPower"},
                          [this](const EventArgs& a) {
                              if (a.size() < 2) return;
                              // any_cast on a pointer gives null for another type, so an event
                              // whose two values are not ints is dropped instead of throwing.
                              const int* t = std::any_cast<int>(&a[0]);
                              const int* p = std::any_cast<int>(&a[1]);
                              if (t && p) RefleshPower(*t, *p);
                          }},
                         this);
    MiniGameFrame::Listen(this, {.timeOfLimit = [this](float left, float limit) { RefleshTime(left, limit); },
                                 .pause = [this](bool p) { logic_->PauseGame(p); }});
    frame->onBegin = [this] {
        if (logic_) logic_->OnStartClick();
    };
    frame->onQuit = [this] {
        if (logic_) logic_->SetState(MiniGame6Logic::GameState::PAUSE);
    };
    // The callbacks were still unset while the model's constructor ran, so the first turn, a power
    // of 0 and a full bar are set by hand.
    ShowTurn(0);
    RefleshPower(logic_->turnData.needPower, 0);
    RefleshTime(logic_->turnData.time, logic_->turnData.time);
    frame->StartFrame();
}

void MiniGame6View::OnDisable() { ListenerManager::RemoveAll(this); }

void MiniGame6View::RefleshPower(int target, int power) {
    if (targetPowerText) targetPowerText->SetText(std::to_string(target));
    if (myPowerText) myPowerText->SetText(std::to_string(power));
}

void MiniGame6View::RefleshTime(float left, float limit) {
    // A limit of 0 would divide by zero below. With 3 s left of 4 the width is 0.75 * 454 = 340.5.
    if (!timeImage || limit <= 0) return;
    float w = std::clamp(left, 0.f, limit) / limit * kTimeBarWidth;
    timeImage->rectTransform()->SetSizeDelta({w, kTimeBarHeight});
}

void MiniGame6View::ShowTurn(int turn) {
    for (size_t i = 0; i < bgList.size(); ++i) bgList[i]->SetActive(static_cast<int>(i) == turn);
    // Keeps the index inside kRoles whatever turn is passed; a turn without a background of its
    // own just hides them all.
    int t = std::clamp(turn, 0, MiniGame6Data::kMaxTurns - 1);
    const RoleCfg* role = CfgManager::GetCfg<RoleCfg>(MiniGame6Logic::kRoles[static_cast<size_t>(t)], false);
    if (portrait && role) portrait->LoadSprite(kRoleIconFolder + role->RoleIcon + ".png");
}

void MiniGame6View::Update() {
    if (!logic_) return;
    // Read before the step and again after it, so the time event goes out only when the model was
    // in play on both sides; a frame that enters or leaves a hold sends nothing.
    bool playing = logic_->gameState == MiniGame6Logic::GameState::GAMING;
    logic_->Update(engine::Time::deltaTime());
    if (playing && logic_->gameState == MiniGame6Logic::GameState::GAMING)
        ListenerManager::Trigger(GEventType::MiniGameRefleshTime, {logic_->missTime, logic_->turnData.time});
    Sync();
    // Labels age even while the model holds. Erase returns the next entry, so only a kept one is
    // stepped past.
    for (auto it = popups_.begin(); it != popups_.end();) {
        it->left -= engine::Time::deltaTime();
        if (it->left <= 0) {
            engine::Node::Destroy(it->node);
            it = popups_.erase(it);
        } else {
            ++it;
        }
    }
}

void MiniGame6View::OnPopup(const MiniGame6Logic::Popup& p) {
    if (!numberTF) return;
    // Created empty so that rich text is on before the sprite text is set.
    auto* t = UILayout::Label(p.sheet, numberTF, {0, 0}, {220, 60}, "", 40);
    t->SetRichText(true);
    t->SetText(p.text);
    popups_.push_back({t->node(), kPopupSeconds});
}

// Mirrors the model: the arrow's rotation and the character's clip as its pose sprite.
void MiniGame6View::Sync() {
    if (arrow) arrow->transform()->SetLocalRotation(logic_->ArrowRotation());
    // Loads the sprite only when the clip changes, not on each frame.
    if (pose && shownClip_ != logic_->spineClip) {
        shownClip_ = logic_->spineClip;
        pose->LoadSprite(kSpriteFolder + shownClip_);
    }
}
