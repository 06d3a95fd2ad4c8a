/*
 * Derives the button's whole look from two flags, complete and taken, and keeps no state, so
 * callers run it again after each change.
 */
#include "memories/SeriesRewardButton.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/frame/UIHelper.h"

void SeriesRewardButton::Show(engine::Button* btn, engine::Text* textOn, engine::Text* textGray, bool complete,
                              bool taken) {
    if (!btn) return;
    bool claimable = complete && !taken;
    btn->SetInteractable(claimable);
    UIHelper::ImageSetGray(btn->node()->GetComponent<engine::Image>(), !claimable);
    if (textOn) textOn->node()->SetActive(claimable);
    if (textGray) {
        textGray->node()->SetActive(!claimable);
        // "已领取" needs both flags; a reward marked taken on an incomplete series still reads "领取".
        textGray->SetText(complete && taken ? "已领取" : "领取");
    }
}
