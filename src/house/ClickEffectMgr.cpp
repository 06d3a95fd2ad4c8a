/*
 * Awake fills the pool from the template and hides it, Play shows the slot at _index and starts
 * its life, and Update hides each burst when its life runs out. Without a template the slots stay
 * null, and Play merely advances the index.
 */
#include "house/ClickEffectMgr.h"

#include "core/events/ListenerManager.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

void ClickEffectMgr::Awake() {
    if (EffTF) {
        _pool[0] = EffTF;
        for (int i = 1; i < kPoolSize; ++i) _pool[static_cast<size_t>(i)] = engine::Node::Instantiate(*EffTF, node());
        for (engine::Node* n : _pool) {
            n->SetActive(false);
            auto* img = n->GetComponent<engine::Image>();
            if (img && !picture.empty()) img->LoadSprite(picture);
        }
    }
    ListenerManager::Add(GEventType::PlayClickEff, {{this, "ClickEffectMgr::Play"}, [this](const EventArgs&) { Play(); }});
}

void ClickEffectMgr::OnDestroy() {
    ListenerManager::Remove(GEventType::PlayClickEff, CallbackKey{this, "ClickEffectMgr::Play"});
}

void ClickEffectMgr::Play() {
    engine::Node* eff = _pool[static_cast<size_t>(_index)];
    if (eff) {
        engine::Vec2 ui = engine::Screen::ScreenToUi(engine::Input::MousePosition());
        if (auto* rt = eff->rectTransform()) rt->SetPosition({ui.x, ui.y, 0});
        eff->SetActive(true);
        _life[static_cast<size_t>(_index)] = kLife;
    }
    // Slots go 0, 1, 2, 3, 0, so a fifth tap within 0.5 s moves the oldest burst and restarts its
    // life.
    _index = (_index + 1) % kPoolSize;
}

void ClickEffectMgr::Update() {
    for (size_t i = 0; i < _pool.size(); ++i) {
        if (!_pool[i] || !_pool[i]->activeSelf()) continue;
        // Unscaled time lets bursts end even when the game's time scale is 0.
        _life[i] -= engine::Time::unscaledDeltaTime();
        if (_life[i] <= 0) _pool[i]->SetActive(false);
    }
}
