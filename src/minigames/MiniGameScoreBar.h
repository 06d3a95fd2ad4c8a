#pragma once
// Display widgets the replay games place in their windows; they only show what the games decide.
//
// MiniGameScoreBar: the score and time texts, each under its caption, and one badge per grade (B, A,
// S), each a node (started hidden) with an event-chain runner. SetLevel lights the badge of a grade (clamped to the
// badges there are) once; badges never go out, so a falling grade leaves the higher ones lit.
//
// MiniGameTopBar1View: follows MiniGameRefleshScore [int score, ...] ("积分:{0}") and
// MiniGameRefleshTime [float seconds, ...] (total minutes "mm:ss") while it lives.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class MiniGameScoreBar : public engine::Component {
public:
    std::vector<engine::Node*> scoreLevel;  // B, A, S
    engine::Text* scoreText = nullptr;
    engine::Text* timeText = nullptr;

    // A bar as child "MiniGameScoreBar" of `parent`: texts "scoreText" and "timeText" under their
    // captions, badges "B", "A", "S".
    static MiniGameScoreBar* Build(engine::Node* parent, engine::Vec2 pos);
    // A number of a game's top bar under its caption (language id `captionId`, the label
    // "<name>Caption"), the pair centred at `pos`, `width` wide; gives the number's text `name`.
    // Every game's score, time and count reads this way, each labelled once.
    static engine::Text* Captioned(const std::string& name, engine::Node* parent, engine::Vec2 pos, float width,
                                   int captionId, const std::string& text, int fontSize = 36);

    void SetTime(int seconds);
    void SetScore(int score);
    void SetLevel(int level);
};

class MiniGameTopBar1View : public engine::Component {
public:
    engine::Text* scoreText = nullptr;
    engine::Text* timeText = nullptr;

    static MiniGameTopBar1View* Build(engine::Node* parent, engine::Vec2 pos);

protected:
    void Start() override;
    void OnDestroy() override;
};
