/*
 * Builds the party window with one entry per party row and opens the rules text on request. While
 * enabled it listens for the start of a party and closes itself when one begins, so the listener's
 * life follows OnEnable and OnDisable.
 */
#include "liveops/PartyView.h"

#include <string>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "liveops/LiveopsTexts.h"
#include "liveops/PartyItem.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"

namespace {

constexpr engine::Vec2 kPanel{660, 1000};
constexpr float kItemStep = 350;

}  // namespace

void PartyView::BuildLayout(engine::Node& root) {
    auto* v = root.AddComponent<PartyView>();
    engine::Node* bg = PopupLayout::Frame(root, *v, kPanel, true);
    engine::Node* close = PopupLayout::CloseButton(bg, kPanel);
    close->GetComponent<engine::Button>()->onClick.AddListener([v] { v->Close(false); });
    UILayout::Label("Title", bg, {0, 450}, {300, 50}, "派对", 34);
    UILayout::MakeButton("btnExplain", bg, {-270, 450}, {60, 60}, UILayout::kIcon, "?")
        ->onClick.AddListener([v] { v->OnEcplainBtnClick(); });
    v->SVContent = UILayout::Rect("SVContent", bg, {0, 240}, {620, 0});
    float y = 0;
    for (const PartyCfg* row : CfgManager::GetCfgList<PartyCfg>()) {
        // Entries are stacked downwards from the top of the content: y is 0 for the first, -350
        // for the second, -700 for the third.
        PartyItem* item = PartyItem::Create(v->SVContent, {0, y});
        item->SetData(row->Id);
        v->_items.push_back(item);
        y -= kItemStep;
    }
}

void PartyView::OnEnable() {
    BaseView::OnEnable();
    // Registered with this view as owner, which lets OnDisable remove it without repeating the
    // key.
    ListenerManager::Add(GEventType::PartyStart, {{this, "PartyView::Close"}, [this](const EventArgs&) { Close(false); }},
                         this);
}

void PartyView::OnDisable() {
    ListenerManager::Remove(GEventType::PartyStart, this);
    BaseView::OnDisable();
}

void PartyView::OnEcplainBtnClick() {
    std::string text = CfgManager::GetLanguage(LiveopsTexts::kPartyRules);
    // The language text holds a backslash followed by the letter n, not a real line break. The
    // replacement is also two characters long, so at + 2 continues right behind it.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 2)) text.replace(at, 2, "\r\n");
    ViewManager::OpenView(ViewType::CommonExplainView, {std::string("玩法说明"), text});
}
