#pragma once
// The series reward button of a photo wall or a collection house: live while the series is complete
// and its reward not taken, else gray with "领取" (not complete yet) or "已领取" (taken).

namespace engine {
class Button;
class Text;
}  // namespace engine

class SeriesRewardButton {
public:
    static void Show(engine::Button* btn, engine::Text* textOn, engine::Text* textGray, bool complete, bool taken);
};
