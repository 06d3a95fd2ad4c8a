// The party selection's layout (placeholder looks): the map's text, six heads named "head1" to
// "head6" (each with its tick "gou", empty box "normal", lock "lock" and info bubble "info"), the
// discount text, the cost line "consume" with its number and the start button.
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "travel/TravelTeamSelectionView.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"

// Builds the heads in role order, so each list's index is the role id minus 1. OnHeadClick and
// InitHeads depend on this, and every list must get exactly one entry per head.
void TravelTeamSelectionView::BuildLayout(engine::Node& root) {
    auto* v = root.AddComponent<TravelTeamSelectionView>();
    constexpr engine::Vec2 kPanel{660, 820};
    engine::Node* bg = PopupLayout::Frame(root, *v, kPanel, false);
    v->travelInfoText = UILayout::Label("travelInfoText", bg, {0, 300}, {600, 120}, "", 28);
    for (int id = 1; id <= kRoles; ++id) {
        // Six heads spread evenly about the centre: role 1 at -250, role 2 at -150, up to role 6
        // at 250.
        float x = -250 + 100 * static_cast<float>(id - 1);
        engine::Button* head = UILayout::MakeButton("head" + std::to_string(id), bg, {x, 120}, {90, 90}, UILayout::kIcon);
        // The id is captured by value, so each head keeps its own number after the loop has moved
        // on.
        head->onClick.AddListener([v, id] { v->OnHeadClick(id); });
        engine::Node* h = head->node();
        v->normalList.push_back(UILayout::Panel("normal", h, {0, -60}, {30, 30}, UILayout::kPanel)->node());
        v->gouList.push_back(UILayout::Panel("gou", h, {0, -60}, {30, 30}, UILayout::kConfirm)->node());
        v->lockList.push_back(UILayout::Panel("lock", h, {30, 30}, {28, 28}, UILayout::kTextDark)->node());
        engine::Node* info = UILayout::Panel("info", h, {0, 110}, {220, 90}, UILayout::kPanel)->node();
        // The text is a child of the bubble, so showing or hiding the bubble carries the text
        // along.
        v->infoTextList.push_back(UILayout::Label("infoText", info, {0, 0}, {210, 86}, "", 20));
        v->headInfoList.push_back(info);
    }
    v->discountText = UILayout::Label("discountText", bg, {0, -60}, {600, 80}, "", 24);
    // The number has to stay a direct child of this line: the view hides the line through the
    // parent of consumeText.
    engine::Node* line = UILayout::Rect("consume", bg, {0, -160}, {400, 60});
    UILayout::Label("label", line, {-80, 0}, {160, 60}, "花费", 26);
    v->consumeText = UILayout::Label("consumeText", line, {60, 0}, {160, 60}, "", 28);
    engine::Button* go = UILayout::MakeButton("goBtn", bg, {0, -300}, {240, 80}, UILayout::kConfirm, "出发");
    go->onClick.AddListener([v] { v->OnBeginTraveling(); });
    // This is the button's own image, greyed by the view when the money is short.
    v->goImage = go->node()->GetComponent<engine::Image>();
    engine::Node* x = PopupLayout::CloseButton(bg, kPanel);
    if (auto* b = x->GetComponent<engine::Button>()) b->onClick.AddListener([v] { v->OnClickClose(); });
}
