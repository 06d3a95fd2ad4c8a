#pragma once
// A character of the house as the map targets see it. The characters (NpcBase, src/characters)
// implement it, so the interaction choice and the calls can ask a character what they need without
// the house knowing the characters' code.

#include "house/MapActorBase.h"

class PartCtl;

class MapNpc : public MapActorBase {
public:
    virtual bool IsEventInCD(int interactionId) const = 0;
    // Free to answer another character's call: placed, not walking the tutorial, not answering or
    // making a call, no random event on it, not held by a party.
    virtual bool CanAnswerCall() const = 0;
    // The part of the interaction whose random-event bubble shows, when the part plays it.
    virtual PartCtl* GetRandomEventBindPartCtl() const = 0;
};
