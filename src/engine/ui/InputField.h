#pragma once
// A one-line or multi-line text entry. A click selects it and starts text input; typed text (SDL
// text input through engine input) is appended within the character limit (counted in characters,
// 0 for none), Backspace removes the last character, Return ends the edit on a single line, and a
// press elsewhere ends it too. The text shows in its text component, the placeholder while empty.

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;
class Graphic;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    HM_CLONEABLE(InputField)
    void OnCloned(const CloneMap& map) override;

    const std::string& text() const { return text_; }
    void SetText(std::string t) { Set(std::move(t), true); }
    void SetTextWithoutNotify(std::string t) { Set(std::move(t), false); }
    int characterLimit() const { return limit_; }
    void SetCharacterLimit(int n);
    bool multiLine() const { return multiLine_; }
    void SetMultiLine(bool on) { multiLine_ = on; }
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { readOnly_ = on; }

    Text* textComponent() const;
    void SetTextComponent(Text* t);
    Graphic* placeholder() const;
    void SetPlaceholder(Graphic* g);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    std::optional<std::string> TextContent() const override { return text_; }

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override {}
    void OnDeselect() override { DeactivateInputField(); }
    // Typed text as input delivers it (also for tests and scripts).
    void Append(const std::string& typed);
    void Backspace();

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Set(std::string t, bool notify);
    void Show();
    std::string text_;
    int limit_ = 0;
    bool multiLine_ = false;
    bool readOnly_ = false;
    bool focused_ = false;
    Handle<Component> textComp_, placeholder_;
};

}  // namespace engine
