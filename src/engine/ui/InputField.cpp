/*
 * Holds the edited string and mirrors it into a text component and a placeholder. Typing,
 * Backspace, the setters and a new limit all go through Set, which cuts, stores and shows the text
 * before it notifies, so listeners find everything up to date. Update takes input only while
 * focused_ is set, and activation and its opposite change that flag together with text input and
 * the selection.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

void InputField::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    textComp_ = map.Map(textComp_.get());
    placeholder_ = map.Map(placeholder_.get());
}

Text* InputField::textComponent() const {
    return static_cast<Text*>(textComp_.get());
}
void InputField::SetTextComponent(Text* t) {
    textComp_ = t;
    Show();
}
Graphic* InputField::placeholder() const {
    return static_cast<Graphic*>(placeholder_.get());
}
void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    Show();
}

void InputField::SetCharacterLimit(int n) {
    limit_ = n < 0 ? 0 : n;
    // Setting the text again applies the new limit to it; listeners hear of it only if something
    // was cut.
    Set(text_, true);
}

void InputField::Set(std::string t, bool notify) {
    if (limit_ > 0 && utf8::Length(t) > static_cast<size_t>(limit_)) t = utf8::Prefix(t, limit_);
    bool changed = t != text_;
    text_ = std::move(t);
    Show();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::Show() {
    if (Text* t = textComponent()) t->SetText(text_);
    if (Graphic* p = placeholder()) p->SetEnabled(text_.empty());
}

void InputField::Append(const std::string& typed) {
    if (readOnly_) return;
    std::string add;
    for (char32_t c : utf8::Decode(typed)) {
        if (c == U'\r' || (c == U'\n' && !multiLine_)) continue;
        utf8::Append(add, c);
    }
    Set(text_ + add, true);
}

void InputField::Backspace() {
    if (readOnly_ || text_.empty()) return;
    // Counts characters, not bytes, so a multi-byte character goes as a whole.
    Set(utf8::Prefix(text_, utf8::Length(text_) - 1), true);
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    EventSystem::SetSelected(node());
    Input::StartTextInput();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the selection changes: losing the selection can call back into this method
    // through OnDeselect, and the check above then stops a second onEndEdit.
    focused_ = false;
    Input::StopTextInput();
    if (EventSystem::selected() == node()) EventSystem::SetSelected(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled()) ActivateInputField();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    // Typed text goes in before keys are handled, so letters arriving in the same frame as Return
    // are part of the finished edit.
    for (const std::string& typed : Input::TakeTextInput()) Append(typed);
    for (const KeyEvent& k : Input::TakeKeyEvents()) {
        if (!k.down) continue;
        if (k.key == Key::Backspace)
            Backspace();
        else if (k.key == Key::Return && !multiLine_)
            DeactivateInputField();
        else if (k.key == Key::Return)
            Append("\n");
        else if (k.key == Key::Escape)
            DeactivateInputField();
        // Once a key has ended the edit, the remaining keys of this batch must not change the
        // text.
        if (!focused_) break;
    }
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
