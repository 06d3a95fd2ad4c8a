// Every call NpcBase makes on its random-event bubble. The bubble component (NpcBubble) is built
// beside the characters; until a character has one, the shown flag alone says what it would show.
#include "characters/NpcBase.h"

void NpcBase::BubbleBind() {}

void NpcBase::BubbleShow(int /*headRoleId*/, bool /*atPart*/) {
    _bubbleShown = true;
}

void NpcBase::BubbleHide() {
    _bubbleShown = false;
}
