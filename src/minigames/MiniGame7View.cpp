/*
 * Runs the birds model and draws it. StartGame seeds the model, sets its callbacks and then starts
 * the frame; taps reach the model only once the frame has begun. Each Update scrolls the scenery,
 * steps the model, reports the time and then copies the character and birds to their nodes. A new
 * score travels as a global event that comes back to RefreshScore, while the grade goes straight
 * to the score bar. Bird images are matched to the model's birds by id from frame to frame.
 */
#include "minigames/MiniGame7View.h"

#include <algorithm>
#include <string>

#include "config/CfgManager.h"
#include "core/audio/AudioManager.h"
#include "core/events/ListenerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/MiniGame89Texts.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameScoreBar.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr float kHalfW = MiniGame7Logic::kStageWidth / 2;
// Half the 1280 stage height.
constexpr float kHalfH = 640;
constexpr float kCloudWrap = 500;
constexpr float kGrassWrap = 1440;
const char* const kBirdSprite = "Assets/AddressableAsset/Views/MiniGame7View/Textures/bird.png";

void SetText(engine::Node* n, int languageId) {
    // A null node, or one without a Text, is skipped.
    if (auto* t = n ? n->GetComponent<engine::Text>() : nullptr) t->SetText(CfgManager::GetLanguage(languageId));
}

// Stage units (origin bottom-left) to the stage node's centred anchored position.
engine::Vec2 Anchored(engine::Vec2 p) { return {p.x - kHalfW, p.y - kHalfH}; }

// X and SetX work in stage units measured from the left edge, so an anchored x of -360 reads as 0.
float X(engine::Node* n) { return n->rectTransform()->anchoredPosition().x + kHalfW; }
void SetX(engine::Node* n, float x) {
    engine::RectTransform* rt = n->rectTransform();
    rt->SetAnchoredPosition({x - kHalfW, rt->anchoredPosition().y});
}

// The characters a sprite text names (the digits of "+10"), for a plain label.
std::string PlainOf(const std::string& spriteText) {
    std::string plain;
    // Takes the one character after each name=" (6 characters long), so names "1" and "0" give 10.
    // Longer names would lose all but their first character.
    for (size_t at = spriteText.find("name=\""); at != std::string::npos; at = spriteText.find("name=\"", at + 1))
        plain += spriteText[at + 6];
    // A text that names no sprites is shown as it is.
    return plain.empty() ? spriteText : plain;
}

}  // namespace

void MiniGame7View::Start() {
    if (frame) StartGame();
}

void MiniGame7View::StartGame() {
    SetText(frame->firstTeaching, MiniGame89Texts::kBirdsFirstTeaching);
    SetText(frame->passTeaching, MiniGame89Texts::kBirdsPassTeaching);
    SetText(imageTips, MiniGame89Texts::kBirdsTapToStart);
    SetText(playImageTips, MiniGame89Texts::kBirdsTapToJump);
    // A seed drawn for each game varies the bird heights and sound pitches; the model's default
    // seed would repeat them.
    logic_ = std::make_unique<MiniGame7Logic>(MiniGameFrame::Tuned(tuning, "MiniGame7Data"),
                                              engine::Random::Source().NextUInt());
    logic_->onSound = [](const std::string& clip, float pitch) {
        AudioManager::instance().PlaySound(clip, pitch, nullptr);
    };
    logic_->onPopup = [this](const MiniGame7Logic::Popup& p) { OnPopup(p); };
    logic_->onScore = [this](int score) {
        // The model adds to its score before calling back, so the grade read here already includes
        // the new points.
        if (scoreBar) scoreBar->SetLevel(logic_->GetScoreLevel());
        ListenerManager::Trigger(GEventType::MiniGameRefleshScore, {score});
    };
    logic_->onEnd = [this](bool win, int grade) {
        if (frame) frame->End(win, grade);
    };
    if (imageTips) imageTips->SetActive(true);
    if (playImageTips) playImageTips->SetActive(false);
    if (spineHit) spineHit->SetActive(false);
    MiniGameFrame::Listen(this, {.score = [this](int s) { RefreshScore(s); },
                                 .pause = [this](bool p) { logic_->PauseGame(p); }});
    // In PAUSE the model's Update returns at once, so the birds and the clock stop on quitting.
    frame->onQuit = [this] {
        if (logic_) logic_->SetState(MiniGame7Logic::GameState::PAUSE);
    };
    if (scoreBar) {
        scoreBar->SetLevel(0);
        scoreBar->SetTime(static_cast<int>(logic_->Data().gameTime));
    }
    RefreshScore(0);
    frame->StartFrame();
}

void MiniGame7View::OnDisable() { ListenerManager::RemoveAll(this); }

// Play starts with a tap once the teaching has gone (the frame's begin).
void MiniGame7View::OnClick() {
    // The model would take any tap in READY as the start of play, so taps made before the frame
    // has begun are held back here.
    if (!logic_ || !frame || !frame->begun()) return;
    // Read before the tap, which changes the state. Only the tap that starts play swaps the tips;
    // later ones are jumps.
    bool wasReady = logic_->gameState == MiniGame7Logic::GameState::READY;
    if (logic_->OnClick() && wasReady) {
        if (imageTips) imageTips->SetActive(false);
        if (playImageTips) playImageTips->SetActive(true);
    }
}

void MiniGame7View::RefreshScore(int score) {
    if (scoreBar) scoreBar->SetScore(score);
}

void MiniGame7View::Update() {
    float dt = engine::Time::deltaTime();
    // Scenery moves before the model check, so it scrolls even with no model or a paused one.
    UpdateClounds(dt);
    UpdateGrass(dt);
    if (!logic_) return;
    // Read before the step, so the frame that ends the game still reports its time.
    bool playing = logic_->gameState == MiniGame7Logic::GameState::GAMING;
    logic_->Update(dt);
    if (playing) {
        float left = logic_->SecondsLeft();
        // Whole seconds are cut, not rounded: 29.9 shows 29. The last frame can end just below
        // zero, which the bar hides but the event below passes on.
        if (scoreBar) scoreBar->SetTime(std::max(0, static_cast<int>(left)));
        ListenerManager::Trigger(GEventType::MiniGameRefleshTime, {left});
    }
    Sync();
    for (auto it = popups_.begin(); it != popups_.end();) {
        it->left -= dt;
        engine::RectTransform* rt = it->node->rectTransform();
        // Labels drift up 80 units per second from where they were made and do not follow the
        // character.
        rt->SetAnchoredPosition({rt->anchoredPosition().x, rt->anchoredPosition().y + 80 * dt});
        if (it->left <= 0) {
            engine::Node::Destroy(it->node);
            it = popups_.erase(it);
        } else {
            ++it;
        }
    }
    if (hitClock_ >= 0 && spineHit) {  // the hit effect grows to 3 times its size in 0.3 s
        hitClock_ += dt;
        // Held at 1 once 0.3 s have passed, so the effect keeps its final size.
        float t = std::min(1.f, hitClock_ / 0.3f);
        // An ease that overshoots: the scale is 1 at t = 0, peaks near 3.2 at about t = 0.58 and
        // settles at 3.
        float s = 1 + 2 * (1 + 2.7f * (t - 1) * (t - 1) * (t - 1) + 1.7f * (t - 1) * (t - 1));
        spineHit->transform()->SetLocalScale({s, s, 1});
    }
}

void MiniGame7View::OnPopup(const MiniGame7Logic::Popup& p) {
    if (!stage) return;
    engine::Vec2 at = Anchored(logic_->pos);
    if (p.boom) {
        // Starts the growth in Update from the beginning.
        hitClock_ = 0;
        if (spineHit) {
            spineHit->SetActive(true);
            spineHit->rectTransform()->SetAnchoredPosition(at);
        }
    }
    engine::Color c = p.boom ? engine::Color{0.95f, 0.3f, 0.25f, 1} : engine::Color{0.98f, 0.78f, 0.2f, 1};
    // A plain label cannot show sprite text, so the points are reduced to their characters, and a
    // hit shows "!" instead of the model's word.
    auto* t = UILayout::Label(p.boom ? "boomDN" : "getScaleDN", stage, {at.x, at.y + 70}, {200, 50},
                              p.boom ? "!" : PlainOf(p.text), 36, engine::TextAnchor::MiddleCenter, c);
    popups_.push_back({t->node(), kPopupSeconds});
}

// Mirrors the model: the character's place and pose, one image per bird.
void MiniGame7View::Sync() {
    if (player) {
        player->rectTransform()->SetAnchoredPosition(Anchored(logic_->pos));
        const std::string& c = logic_->clip;
        // A rising character leans one way and a falling one the other, a dead one is turned
        // upside down, and the remaining clips stay level.
        float tilt = c == "up" ? 18.f : c == "down" ? -12.f : c == "dead" ? 180.f : 0.f;
        player->transform()->SetLocalRotation(tilt);
    }
    // Nodes of birds still in the model move from birdNodes_ to this map. Whatever is left behind
    // belongs to birds the model has removed.
    std::map<int, engine::Node*> next;
    for (const auto& b : logic_->birds) {
        engine::Node* n = nullptr;
        if (auto it = birdNodes_.find(b.id); it != birdNodes_.end()) {
            n = it->second;
            birdNodes_.erase(it);
        } else {
            // The image is as high as the contact circle and 1.3 times as wide: a radius of 38
            // gives 98.8 by 76.
            float r = logic_->Data().birdRadius * 2;
            engine::Image* img = UILayout::Panel("Bird" + std::to_string(b.id), stage, {}, {r * 1.3f, r}, {1, 1, 1, 1});
            img->SetRaycastTarget(false);
            img->LoadSprite(kBirdSprite);
            img->transform()->SetLocalScale({-1, 1, 1});  // birds fly to the left
            n = img->node();
        }
        n->rectTransform()->SetAnchoredPosition(Anchored(b.pos));
        next[b.id] = n;
    }
    // Must run after the loop, when only the nodes without a bird remain, and before the map is
    // replaced, or they would stay on the stage with no owner here.
    for (auto& [id, n] : birdNodes_) engine::Node::Destroy(n);
    birdNodes_ = std::move(next);
}

void MiniGame7View::UpdateClounds(float dt) {
    auto move = [dt](std::vector<engine::Node*>& layer, float speed) {
        for (engine::Node* c : layer) {
            SetX(c, X(c) - speed * dt);
            // A cloud leaves at x -500 and comes back at 1220, both 500 beyond the stage's edges.
            if (X(c) < -kCloudWrap) SetX(c, MiniGame7Logic::kStageWidth + kCloudWrap);
        }
    };
    move(cloundFront, cfrontSpeed);
    move(cloundBack, cbackSpeed);
}

// Grass tiles run as a chain: a tile that has left the screen joins behind the next one.
void MiniGame7View::UpdateGrass(float dt) {
    auto move = [dt](std::vector<engine::Node*>& tiles, float speed) {
        for (size_t i = 0; i < tiles.size(); ++i) {
            engine::Node* g = tiles[i];
            SetX(g, X(g) - speed * dt);
            // The modulo makes the last tile follow the first. If the next tile is at -1, this one
            // goes to -1 + 1440 - 1 = 1438, one unit short of a full step. The list order must
            // therefore match the order on screen.
            if (X(g) < -kGrassWrap) SetX(g, X(tiles[(i + 1) % tiles.size()]) + kGrassWrap - 1);
        }
    };
    move(grassFront, gfrontSpeed);
    move(grassBack, gbackSpeed);
}
