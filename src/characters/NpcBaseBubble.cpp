// Every call NpcBase makes on its random-event bubble (a character may have none: the shown flag
// alone then says what it would show).
#include "characters/NpcBase.h"
#include "characters/NpcBubble.h"
#include "engine/core/Transform.h"
#include "house/MapTargetBase.h"

void NpcBase::BubbleBind() {
    if (Bubble) Bubble->BindClickCB([this] { OnBubbleClick(); });
}

void NpcBase::BubbleShow(int headRoleId, bool atPart) {
    _bubbleShown = true;
    if (!Bubble) return;
    Bubble->SetHead(headRoleId);
    Bubble->Show(NpcBubbleState::WaitStart);
    if (atPart && _mTgEvent) {
        Bubble->transform()->SetPosition(_mTgEvent->GetICSpinePos());  // over the part's skin
    } else {
        Bubble->ResetPos();
    }
}

void NpcBase::BubbleHide() {
    _bubbleShown = false;
    if (Bubble) Bubble->Hide();
}
