/*
 * Owns a FruitsGameLogic and redraws its state every frame. Start builds the logic, connects it to
 * the frame's begin, resume and end steps, and only then starts the frame. Update steps the logic
 * first and then reads price, mood, time and fruits from it, so everything on screen belongs to
 * the same step. Fruit images are matched to the model by fruit id, which lets Sync create, move
 * and destroy them without any events from the logic.
 */
#include "minigames/MiniGame12View.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/CfgManager.h"
#include "core/audio/AudioManager.h"
#include "core/events/ListenerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/MiniGame12Texts.h"
#include "minigames/MiniGameFrame.h"
#include "ui/frame/UILayout.h"

namespace {

const std::string kFruitSprites = "Assets/AddressableAsset/Views/MiniGame12View/Textures/";
constexpr float kPopInSeconds = 0.3f;

// Does nothing for a null node or one without a Text component.
void SetText(engine::Node* n, int languageId) {
    if (auto* t = n ? n->GetComponent<engine::Text>() : nullptr) t->SetText(CfgManager::GetLanguage(languageId));
}

// The model measures from a corner of the stage, the nodes from its centre: the middle of the
// stage becomes (0, 0).
engine::Vec2 Anchored(engine::Vec2 p) {
    return {p.x - FruitsGameLogic::kStageWidth / 2, p.y - FruitsGameLogic::kStageHeight / 2};
}

}  // namespace

std::string MiniGame12View::PriceText(int cur, int max) {
    std::string c = std::to_string(cur), m = std::to_string(max);
    // The current price is red below the pass price and green from it on: 3 of 5 is red, 5 of 5 is
    // green.
    if (cur < max) return "水果价格 <color=red>" + c + "</color><color=#00ff00>/" + m + "</color> 元";
    return "水果价格 <color=#00ff00>" + c + "</color><color=#00ff00>/" + m + "</color> 元";
}

void MiniGame12View::Start() {
    // Without a frame no logic is made, and Update and ReTry then do nothing.
    if (frame) StartGame();
}

void MiniGame12View::StartGame() {
    SetText(frame->firstTeaching, MiniGame12Texts::kFruitsFirstTeaching);
    SetText(frame->passTeaching, MiniGame12Texts::kFruitsPassTeaching);
    logic_ = std::make_unique<FruitsGameLogic>(MiniGameFrame::Tuned(tuning, "FruitsData"),
                                               engine::Random::Source().NextUInt());
    // Exactly one effect shows at a time: grade 1 lights the middle one and turns the other two
    // off, and a grade outside 0 to 2 hides them all.
    logic_->onGrade = [this](int grade) {
        for (int i = 0; i < 3; ++i)
            if (scoreLevel[i]) scoreLevel[i]->SetActive(i == grade);
    };
    logic_->onResult = [this](bool win, int grade) {
        if (frame) frame->End(win, grade);
    };
    for (engine::Node* n : scoreLevel)
        if (n) n->SetActive(false);
    // The hooks must be in place before StartFrame below sets the frame's steps going.
    frame->onBegin = [this] {
        if (logic_) logic_->OnBegin();
    };
    // The finger may have moved or lifted during the pause, so a drag from before it is not
    // continued.
    frame->onResume = [this] {
        if (logic_) logic_->ForgetDrag();
    };
    SetBossAnimation(1);
    if (curFruitsPrice) curFruitsPrice->SetText(PriceText(0, logic_->Data().passScore));
    frame->StartFrame();
}

void MiniGame12View::OnDisable() { ListenerManager::RemoveAll(this); }

void MiniGame12View::ReTry() {
    // Only the model is told. The images catch up in the next Sync, which destroys those whose
    // fruit ids are gone.
    if (logic_) logic_->ReTry();
}

void MiniGame12View::SetBossAnimation(int index) {
    // bossIndex_ starts at 0, so the first call with 1 still sets the scale; later calls with the
    // same mood cost nothing.
    if (index == bossIndex_ || !bossSpine) return;
    bossIndex_ = index;
    // animation01 idle, 02 pleased, 03 delighted
    float s = index == 3 ? 1.15f : index == 2 ? 1.05f : 1.f;
    bossSpine->transform()->SetLocalScale({s, s, 1});
}

void MiniGame12View::Update() {
    if (!logic_) return;
    float dt = engine::Time::deltaTime();
    logic_->Update(dt);
    if (curFruitsPrice) curFruitsPrice->SetText(PriceText(logic_->curScore, logic_->Data().passScore));
    SetBossAnimation(logic_->BossAnimation());
    if (slider) {  // the bar eases towards the time left
        float target = std::max(0.f, logic_->curTime / logic_->Data().levelTime);
        // Closes a share of the gap each frame: with dt 0.02 a fifth of it, so a bar at 1 with
        // target 0.5 moves to 0.9. The cap of 1 keeps a long frame from overshooting.
        slider->SetFillAmount(slider->fillAmount() + (target - slider->fillAmount()) * std::min(1.f, dt * 10));
    }
    Sync(dt);
}

// Mirrors the model: an image per fruit at its body's place and turn, the aiming line.
void MiniGame12View::Sync(float dt) {
    // Nodes of fruits that still exist move from fruitNodes_ into next. What remains in
    // fruitNodes_ after the loop belongs to fruits that are gone.
    std::map<int, engine::Node*> next;
    for (const auto& f : logic_->fruits) {
        engine::Node* n = nullptr;
        if (auto it = fruitNodes_.find(f.id); it != fruitNodes_.end()) {
            n = it->second;
            fruitNodes_.erase(it);
        } else {
            const FruitsData::Fruit& t = logic_->Data().fruits[static_cast<size_t>(f.kind)];
            // A fruit with a width gets a box, one without gets a square around its circle: radius
            // 30 and width 100 give 100 by 60, width 0 gives 60 by 60.
            engine::Vec2 size = t.width > 0 ? engine::Vec2{t.width, 2 * t.radius} : engine::Vec2{2 * t.radius, 2 * t.radius};
            const char* name = FruitsGameLogic::FruitsPrefabName[static_cast<int>(f.kind)];
            engine::Image* img = UILayout::Panel(std::string(name) + "_" + std::to_string(f.id), fruitsRoot, {}, size,
                                                 {1, 1, 1, 1});
            // The image must not take the press, which is meant for the relay on the window's
            // root.
            img->SetRaycastTarget(false);
            img->LoadSprite(kFruitSprites + name + ".png");
            n = img->node();
            popIn_[f.id] = 0;
        }
        n->rectTransform()->SetAnchoredPosition(Anchored(logic_->PositionOf(f)));
        n->transform()->SetLocalRotation(logic_->RotationOf(f));
        if (auto p = popIn_.find(f.id); p != popIn_.end()) {
            p->second += dt;
            float s = engine::EaseValue(engine::Ease::OutBounce, std::min(1.f, p->second / kPopInSeconds));
            n->transform()->SetLocalScale({s, s, 1});
            // Dropped after the scale is set with its time capped at 1, so the last step leaves
            // the fruit at full size.
            if (p->second >= kPopInSeconds) popIn_.erase(p);
        }
        next[f.id] = n;
    }
    for (auto& [id, n] : fruitNodes_) {
        // A fruit can vanish in the middle of its pop-in, and its clock has to go with it.
        popIn_.erase(id);
        engine::Node::Destroy(n);
    }
    fruitNodes_ = std::move(next);
    const FruitsGameLogic::Fruit* c = logic_->Current();
    // The line shows only while the current fruit still waits and the game runs.
    bool aiming = c && logic_->IsWaiting(*c) && !logic_->gameEnd;
    if (line) {
        line->SetActive(aiming);
        if (aiming) {
            float top = logic_->LineY(), bottom = logic_->colliderHight;
            float x = logic_->PositionOf(*c).x;
            // The line is centred between its ends: top 900 and bottom 300 give a centre at 600
            // and a height of 600.
            line->rectTransform()->SetAnchoredPosition(Anchored({x, (top + bottom) / 2}));
            line->rectTransform()->SetSizeDelta({6, std::max(0.f, top - bottom)});
        }
    }
}
