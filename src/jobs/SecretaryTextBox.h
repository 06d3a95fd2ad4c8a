#pragma once
// The secretary's chat box: lines queued by SecretaryTalk (or AppendText) are shown one at a time,
// at most one each 0.5 s, each new line scrolling the one before away; the box opens for the
// first line and folds 3 s after the last line was queued and shown. The hire time left shows
// below it while the secretary is hired. Nothing of it is saved.

#include <deque>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class SecretaryTextBox : public engine::Component {
public:
    static inline SecretaryTextBox* instance = nullptr;
    static constexpr float kLineInterval = 0.5f;
    static constexpr float kRetractSeconds = 3;
    static constexpr float kFoldSeconds = 0.3f;

    engine::Node* boxRoot = nullptr;     // open at horizontal scale -1, folded at 0
    engine::Node* content = nullptr;     // the lines
    engine::Node* TextPrefab = nullptr;  // the line template (inactive)
    engine::Text* timeLeft = nullptr;

    std::deque<std::string> strlist;
    float addIntervel = 0;
    float retractTime = 0;

    void AppendText(const std::string& text);
    // One frame of the box: the next waiting line, the fold, the time text.
    void UpdateBox(float dt);
    bool IsOpen() const;
    bool IsFolded() const;
    int LineCount() const;
    std::string NewestLine() const;

    // A box on `parent`, published as the secretary's chat box.
    static SecretaryTextBox* Build(engine::Node* parent);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AddNewText(const std::string& text);
    float ScaleX() const;
    void TweenScale(float to, bool fold);
};
