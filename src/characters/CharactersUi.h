/*
 * Skips a missing text, node or button silently, so a window can run with parts absent.
 */
#pragma once
// Small null-safe helpers the characters' windows share.

#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace CharactersUi {

inline void SetText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}
inline void SetActive(engine::Node* n, bool on) {
    if (n) n->SetActive(on);
}
// Adds to the button's listeners, so binding twice runs both on a tap.
inline void OnClick(engine::Node* n, std::function<void()> fn) {
    if (auto* b = n ? n->GetComponent<engine::Button>() : nullptr) b->onClick.AddListener(std::move(fn));
}

}  // namespace CharactersUi
