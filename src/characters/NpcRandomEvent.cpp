/*
 * Carries at most one random event through a character's interaction. Offer fills _data and
 * Withdraw empties it, while the bubble is handed in by the caller and may be null. _talking bars
 * a second dialogue until the first one closes, or until ShowBubble or Withdraw resets it.
 */
#include "characters/NpcRandomEvent.h"

#include "characters/NpcBubble.h"
#include "engine/core/Log.h"
#include "progress/EventTalkProxy.h"
#include "progress/RandomEventProxy.h"

bool NpcRandomEvent::Offer(int interactionId) {
    if (!_data) _data = RandomEventProxy::CheckRandomEvent(ScenesType::Home, RandomEvent::ROLE_ANI, interactionId);
    return _data.has_value();
}

void NpcRandomEvent::ShowBubble(NpcBubble* bubble, int headRoleId) {
    _talking = false;
    if (!bubble) return;
    bubble->SetHead(headRoleId);
    bubble->Show(NpcBubbleState::WaitStart);
}

bool NpcRandomEvent::OpenTalk(NpcBubble* bubble, bool interacting) {
    if (!_data || !bubble || !bubble->IsShow() || !interacting || _talking) return false;
    engine::Log::Debug("Npc AI -->>  OpenTalkView ");
    _talking = true;
    std::weak_ptr<int> alive = _alive;
    engine::Handle<NpcBubble> shown(bubble);
    // The close handler works on its own copy, because Withdraw can reset _data while the dialogue
    // is open.
    RandomEventData event = *_data;
    EventTalkProxy::OpenTalkView(event, [this, alive, shown, event](bool isEnd) {
        // The token expires with this object, so nothing below touches a destroyed member.
        if (alive.expired()) return;
        if (isEnd) {
            if (NpcBubble* b = shown.get()) b->Hide();
            RandomEventProxy::SetRandomEventComplete(event);
        }
        _talking = false;
    }, nullptr);
    return true;
}

void NpcRandomEvent::Withdraw(NpcBubble* bubble) {
    if (_data) RandomEventProxy::RemoveRandomEvent(*_data);
    _data.reset();
    _talking = false;
    if (bubble) bubble->Hide();
}
