/*
 * Shows the battle and passes the player's taps to it. OnOpen looks up the random event, and
 * StartBattle builds the logic, hooks its callbacks and resets the display. From then on Update
 * steps the logic first and Sync copies its state into the nodes, while the view itself holds just
 * tweens, popups and cached sprite ids. Hits and the result arrive through the callbacks during
 * that logic step. Closing or disabling the view aborts the battle.
 */
#include "minigames/EatingGameView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/CfgManager.h"
#include "core/audio/AudioManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/util/MathHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/MiniGameHooks.h"
#include "minigames/MiniGameTable.h"
#include "minigames/NewMask.h"
#include "travel/NewTravelDataProxy.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/common/ToastManager.h"
#include "ui/widgets/ProgressBar.h"

namespace {

constexpr const char* kFloatingToast = "漂浮中,本回合不可攻击";
constexpr float kBarFillSeconds = 1.5f;
constexpr float kPopupSeconds = 0.8f;
constexpr float kThrowSize = 90;
const engine::Vec2 kLeftPos{-220, -80}, kRightPos{220, -80};

void SetText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

}  // namespace

void EatingGameView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    instance = this;
    std::optional<int> eventId = ViewIntArg(data, 1);
    const RandomEventsCfg* row = eventId ? CfgManager::GetCfg<RandomEventsCfg>(*eventId, false) : nullptr;
    if (!row) {
        engine::Log::Error("EatingGameView: no random event " + (eventId ? std::to_string(*eventId) : std::string("given")) +
                           "; the battle does not start");
        logic_.reset();
        closeIn_ = 0;  // closed on the next frame, once the open has finished
        return;
    }
    // Kept for ToEnd, which hands it to the result popup.
    dropID = row->PhotoReward;
    StartBattle();
}

void EatingGameView::StartBattle() {
    // One bad value swaps the whole tuning for the shipped one, not just that value.
    std::string bad = tuning.Check();
    if (!bad.empty()) engine::Log::Error("EatingGameData: bad value " + bad + ", the shipped value is used");
    // An injected source comes first; if there is none, or it gives nothing, a generator is seeded
    // for this battle.
    std::unique_ptr<EatingRandom> random = randomSource ? randomSource() : nullptr;
    if (!random) random = std::make_unique<EatingSeededRandom>(engine::Random::Source().NextUInt());
    logic_ = std::make_unique<EatingGameLogic>(bad.empty() ? tuning : EatingGameData::Shipped(),
                                               NewTravelDataProxy::Data().teamID, std::move(random));
    logic_->onHit = [this](const EatingGameLogic::Hit& h) { OnHit(h); };
    logic_->onEnd = [this](bool win) { ToEnd(win); };
    logic_->onState = [this](EatingGameLogic::GameState s) {
        if (s == EatingGameLogic::GameState::OPEN && roundText) {
            // The logic has already counted the round when it reports OPEN, so this is the new
            // number. Sync shrinks the text from the scale of 3 set here.
            roundText->SetText("Round " + std::to_string(logic_->round));
            roundText->transform()->SetLocalScale({3, 3, 1});
        }
    };
    resultShown_ = false;
    closeIn_ = -1;
    // No whole second equals -1, so the first Sync sees a change and pops the clock text.
    tmpTime_ = -1;
    barFill_ = 0;
    for (int side = 0; side < 2; ++side) hpTween_[side] = -1;
    SetHP(true, logic_->leftHp, false);
    SetHP(false, logic_->rightHp, false);
    for (engine::Node* n : throwNodes_) engine::Node::Destroy(n);
    // Cleared together with the ids below, since SyncThrows uses one index for both lists.
    throwNodes_.clear();
    throwIds_.clear();
    // The logic's roleID is an index, while the sprite name and the recommendations take a role
    // id, hence the 1 added.
    if (rightSpine) rightSpine->LoadSprite(std::string(kTextureFolder) + "role_" + std::to_string(logic_->roleID + 1) + ".png");
    SetRecommendFood(logic_->roleID + 1);
    if (topTile) topTile->rectTransform()->SetAnchoredPosition({0, 1280});
    UserData& u = PlayerPrefsManager::userData;
    if (u.isFirstTravelEatingGame && gameTeachMask) {
        u.isFirstTravelEatingGame = false;  // written with the next save
        // On the first visit the battle begins from this callback; until then the logic waits in
        // NONE. The view may be closing by the time it runs, so both logic_ and isClosing are
        // checked.
        gameTeachMask->Show(NewMask::MaskType::FIRSTTIME, [this] {
            AudioManager::instance().PlaySound("Gong");
            if (logic_ && !isClosing) logic_->Begin(0.9f);
        });
    } else {
        if (gameTeachMask) gameTeachMask->node()->SetActive(false);
        logic_->Begin(1);
        AudioManager::instance().PlaySound("Gong");
    }
    AudioManager::instance().PlayBgm("auto_gameBgm", true);
    SyncButtons();
}

void EatingGameView::OnItemClick(int button) {
    // Taps outside the picking time are dropped without a message; the toast below is for a
    // floating player during it.
    if (!logic_ || logic_->gameState != EatingGameLogic::GameState::READY) return;
    if (!logic_->CheckPlayerCanClickItem()) {
        ToastManager::ShowToast(kFloatingToast, ToastEnum::Tips);
        return;
    }
    if (button < 0 || button >= static_cast<int>(logic_->itemBTs.size())) return;
    bool picked = logic_->itemBTs[static_cast<size_t>(button)].isPick;
    // The same button picks and takes back. The sound plays if the logic accepts the tap, so a
    // fourth food stays silent.
    if (picked ? logic_->Unpick(button) : logic_->Pick(button)) AudioManager::instance().PlaySound("Auto_Click");
    SyncButtons();
}

void EatingGameView::OnTeach() {
    if (gameTeachMask && logic_ && !resultShown_) gameTeachMask->Show(NewMask::MaskType::PAUSE, nullptr);
}

void EatingGameView::OnClose() {
    // Aborted before closing, so no pending hit or result arrives while the view goes away.
    if (logic_) logic_->Abort();
    Close(true);
    AudioManager::instance().PlayBgm("auto_travelBgm", true);
}

// The end, once: the route window's ornament event is completed (a loss completes it too) and the
// result popup pays the event's drop; without a route window the popup shows drop 1.
void EatingGameView::ToEnd(bool isWin) {
    if (resultShown_ || isClosing) return;
    // Set before the calls below, so a repeated result returns at once and opens no second popup.
    resultShown_ = true;
    if (!MiniGameHooks::CompleteTravelEvent()) {
        ViewManager::CloseView(ViewType::EatingGameView, true, true);
        ViewManager::OpenView(ViewType::MiniGamePopView, {isWin, MiniGameTable::kEatingBattle, 1});
        return;
    }
    ViewManager::OpenView(ViewType::MiniGamePopView, {isWin, MiniGameTable::kEatingBattle, dropID});
    // Update counts this down and then closes the view, which stays open behind the result until
    // that moment.
    closeIn_ = kCloseAfterResult;
}

void EatingGameView::SetHP(bool isLeft, int hp, bool isAnimation) {
    int side = isLeft ? 0 : 1;
    if (!isAnimation) {
        shownHp_[side] = static_cast<float>(hp);
        hpTween_[side] = -1;
        SetText(isLeft ? leftHpText : rightHpText, std::to_string(hp));
        return;
    }
    // Starts from the value on screen, not from the last target. If a drop from 100 to 80 has
    // reached 90 when HP falls to 60, the new tween runs from 90 to 60.
    hpFrom_[side] = shownHp_[side];
    hpTo_[side] = static_cast<float>(hp);
    hpTween_[side] = 0;
}

void EatingGameView::SetRecommendFood(int roleID) {
    for (engine::Node* n : recommendCopies_) engine::Node::Destroy(n);
    recommendCopies_.clear();
    if (!recommendGroup || !recommendImagePrefab) return;
    if (recommendGroup->parent()) recommendGroup->parent()->SetActive(true);
    const std::vector<std::string>* foods = logic_->Data().GetRecommendTexture2D(roleID);
    if (!foods) return;
    // Centres the row at a step of 80: three foods sit at -80, 0 and 80, two at -40 and 40.
    float x = -static_cast<float>(foods->size() - 1) * 40;
    for (const std::string& icon : *foods) {
        engine::Image* img = UILayout::Panel("food", recommendGroup, {x, 0}, {70, 70}, {1, 1, 1, 1});
        img->SetRaycastTarget(false);
        img->LoadSprite(icon);
        recommendCopies_.push_back(img->node());
        x += 80;
    }
    recommendImagePrefab->node()->SetActive(false);
}

void EatingGameView::OnHit(const EatingGameLogic::Hit& hit) {
    float pitch = hit.combo ? engine::Random::Range(2.f, 2.2f) : engine::Random::Range(0.8f, 1.2f);
    if (!hit.onLeft) AudioManager::instance().PlaySound("Sound200304", pitch, nullptr);
    // Land lowers the HP before it reports the hit, so this reads the HP that is left.
    SetHP(hit.onLeft, hit.onLeft ? logic_->leftHp : logic_->rightHp, true);
    if (!numberRoot) return;
    engine::Vec2 at = hit.onLeft ? kLeftPos : kRightPos;
    engine::Color c = hit.combo ? engine::Color{1, 0.45f, 0.1f, 1} : engine::Color{0.95f, 0.2f, 0.2f, 1};
    auto* t = UILayout::Label("dn", numberRoot, {at.x, at.y + 160}, {220, 70},
                              (hit.combo ? "COMBO -" : "-") + std::to_string(hit.damage), hit.combo ? 44 : 38,
                              engine::TextAnchor::MiddleCenter, c);
    popups_.push_back({t->node(), kPopupSeconds});
}

void EatingGameView::OnDisable() {
    // The logic has no way back from Abort, so a view enabled again needs StartBattle to play on.
    if (logic_) logic_->Abort();
    BaseView::OnDisable();
}

void EatingGameView::OnDestroy() {
    // Another view may have set instance since, and its pointer must stay.
    if (instance == this) instance = nullptr;
    BaseView::OnDestroy();
}

void EatingGameView::Update() {
    float dt = engine::Time::deltaTime();
    // A negative closeIn_ means no close is pending. This comes before the logic_ check, so a view
    // that opened without a battle still closes.
    if (closeIn_ >= 0 && (closeIn_ -= dt) < 0) {
        closeIn_ = -1;
        ViewManager::CloseView(ViewType::EatingGameView, true, true);
        return;
    }
    if (!logic_) return;
    if (!isClosing) logic_->Update(dt);
    Sync(dt);
}

void EatingGameView::Sync(float dt) {
    if (!logic_) return;
    // Cut to whole seconds, so 7.9 left reads 7. Each change pops the text to 1.2, and it shrinks
    // back to 1 in 0.3 seconds.
    int whole = static_cast<int>(logic_->time);
    SetText(timeText, std::to_string(whole) + " 秒");
    if (whole != tmpTime_) {
        tmpTime_ = whole;
        if (timeText) timeText->transform()->SetLocalScale({1.2f, 1.2f, 1});
    } else if (timeText) {
        float s = std::max(1.f, timeText->transform()->localScale().x - dt * (0.2f / 0.3f));
        timeText->transform()->SetLocalScale({s, s, 1});
    }
    barFill_ = std::min(1.f, barFill_ + dt / kBarFillSeconds);
    for (int side = 0; side < 2; ++side) {
        // The starting HP from the data is the full bar; the logic's own leftHp and rightHp are
        // the current values.
        float full = static_cast<float>(side == 0 ? logic_->Data().leftHp : logic_->Data().rightHp);
        if (hpTween_[side] >= 0) {
            hpTween_[side] = std::min(kHpTweenSeconds, hpTween_[side] + dt);
            shownHp_[side] = hpFrom_[side] + (hpTo_[side] - hpFrom_[side]) * hpTween_[side] / kHpTweenSeconds;
            SetText(side == 0 ? leftHpText : rightHpText, std::to_string(static_cast<int>(shownHp_[side])));
            if (hpTween_[side] >= kHpTweenSeconds) hpTween_[side] = -1;
            if (ProgressBar* bar = side == 0 ? leftSlider : rightSlider) bar->SetProgress(shownHp_[side] / full);
        } else if (ProgressBar* bar = side == 0 ? leftSlider : rightSlider) {
            // In the opening the bar rises with barFill_ over 1.5 seconds and stops at the HP's
            // share: after 0.75 seconds a side at full HP shows half a bar.
            bar->SetProgress(std::min(barFill_, shownHp_[side] / full));
        }
    }
    if (topTile) {
        engine::Vec2 p = topTile->rectTransform()->anchoredPosition();
        // Slides from 1280 to 560 at 1440 a second, which takes 0.5 seconds.
        topTile->rectTransform()->SetAnchoredPosition({0, std::max(560.f, p.y - dt * 1440)});
    }
    if (roundText) {
        // Goes from 3 to 1 at 2 / 0.8 = 2.5 a second, so the shrink lasts as long as the OPEN
        // state.
        float s = std::max(1.f, roundText->transform()->localScale().x - dt * (2 / EatingGameLogic::kTitleSeconds));
        roundText->transform()->SetLocalScale({s, s, 1});
        roundText->node()->SetActive(logic_->gameState == EatingGameLogic::GameState::OPEN);
    }
    if (mixImage) {
        bool show = logic_->gameState == EatingGameLogic::GameState::CHECKMIX && logic_->mergedSkill != 0;
        mixImage->node()->SetActive(show);
        // Loads the sprite when the skill changes, not on each frame. mixId_ returns to 0 while
        // hidden, so the next show loads again.
        if (show && mixId_ != logic_->mergedSkill) mixImage->LoadSprite(logic_->Data().GetTexture2DByID(logic_->mergedSkill));
        mixId_ = show ? logic_->mergedSkill : 0;
    }
    // A floating character leans away.
    using S = EatingGameLogic::AttState;
    if (leftSpine)
        leftSpine->node()->transform()->SetLocalRotation(EatingGameLogic::CheckAttState(logic_->leftAttState, S::FLOAT) ? 12.f : 0.f);
    if (rightSpine)
        rightSpine->node()->transform()->SetLocalRotation(EatingGameLogic::CheckAttState(logic_->rightAttState, S::FLOAT) ? -12.f : 0.f);
    SyncButtons();
    SyncThrows();
    for (auto it = popups_.begin(); it != popups_.end();) {
        it->left -= dt;
        engine::RectTransform* rt = it->node->rectTransform();
        // Climbs 80 a second for 0.8 seconds, about 64 in all.
        rt->SetAnchoredPosition({rt->anchoredPosition().x, rt->anchoredPosition().y + 80 * dt});
        if (it->left <= 0) {
            engine::Node::Destroy(it->node);
            it = popups_.erase(it);
        } else {
            ++it;
        }
    }
}

void EatingGameView::SyncButtons() {
    if (!logic_) return;
    for (size_t i = 0; i < itemBTs.size() && i < logic_->itemBTs.size(); ++i) {
        const EatingGameLogic::ItemButton& m = logic_->itemBTs[i];
        FoodButton& b = itemBTs[i];
        if (!b.node) continue;
        b.node->SetActive(m.shown);
        if (!m.shown) continue;
        float rise = m.isPick ? MathHelper::DesignSizeToRealitySizeValue(kPickRise) : 0.f;
        // Built from initPosition each time, so the rise does not add up from frame to frame.
        b.node->rectTransform()->SetAnchoredPosition({b.initPosition.x, b.initPosition.y + rise});
        if (b.icon) {
            if (b.shownId != m.id) b.icon->LoadSprite(logic_->Data().GetTexture2DByID(m.id));
            b.shownId = m.id;
            b.icon->SetGray(!m.canClick);
        }
        if (b.pickBG) b.pickBG->SetActive(m.isPick);
        if (b.NoPickBG) b.NoPickBG->SetActive(!m.isPick);
    }
}

// One image per throw in flight, on its arc: x linear, y the line plus 4 h t (1 - t).
void EatingGameView::SyncThrows() {
    const auto& throws = logic_->throws;
    bool fighting = logic_->gameState == EatingGameLogic::GameState::FIGHT;
    // The images are a pool: spare ones are hidden below and used again by later rounds, so it
    // grows just when a fight has more throws than any before it.
    while (throwNodes_.size() < throws.size()) {
        engine::Image* img = UILayout::Panel("throw" + std::to_string(throwNodes_.size()), throwRoot, {}, {kThrowSize, kThrowSize},
                                             {1, 1, 1, 1});
        img->SetRaycastTarget(false);
        throwNodes_.push_back(img->node());
        throwIds_.push_back(0);
    }
    for (size_t i = 0; i < throwNodes_.size(); ++i) {
        engine::Node* n = throwNodes_[i];
        bool show = fighting && i < throws.size() && throws[i].launched && !throws[i].complete;
        n->SetActive(show);
        if (!show) continue;
        const EatingGameLogic::Throw& t = throws[i];
        float p = t.Progress(logic_->fightClock);
        engine::Vec2 from = t.isLeft ? kLeftPos : kRightPos, to = t.isLeft ? kRightPos : kLeftPos;
        float h = MathHelper::DesignSizeToRealitySizeValue(t.arc);
        // At p = 0.5 the added height is 4 * h * 0.25 = h, the top of the arc; at both ends it is
        // 0.
        n->rectTransform()->SetAnchoredPosition({from.x + (to.x - from.x) * p, from.y + 4 * h * (p - p * p)});
        n->transform()->SetLocalRotation(360 * p);
        // The pop-in runs for 0.6 seconds from the launch, so the image is at about 0.42 of its
        // size when the flight starts 0.25 seconds in.
        float s = std::min(1.f, (logic_->fightClock - t.launchAt) / 0.6f);
        n->transform()->SetLocalScale({s, s, 1});
        // When the logic drops a throw, the later ones move up an index, so an image can get
        // another food in mid-fight. Comparing ids reloads the sprite just then.
        if (throwIds_[i] != t.id)
            if (auto* img = n->GetComponent<engine::Image>()) img->LoadSprite(logic_->Data().GetTexture2DByID(t.id));
        throwIds_[i] = t.id;
    }
}
