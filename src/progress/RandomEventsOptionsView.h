#pragma once
// The answer options of a random event, opened by the dialogue player when the event's lines end.
// Payload [int options id]. One cell per option: a reward (drop of the house level), a mini-game to
// unlock and open, or a cost in money or diamonds and then a reward (drop sub-row 1). The first
// choice that acts disables every option, so a second tap never pays or charges twice; an option
// the player cannot afford opens the get-more popup and leaves the options open.

#include <functional>
#include <vector>

#include "progress/EventTalkData.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

enum class RandomEventsOptionsType { None = 0, EventsOptions1 = 1, EventsOptions2 = 2 };

class OptionCell;

class RandomEventsOptionsView : public BaseView {
public:
    engine::Node* cellRoot = nullptr;  // the cells, one per option in order, named "Option<i>"
    // A mini-game option opens its game (conditions1) in the memories album before it would start
    // it; set by the boot to the album's model, empty without it.
    static inline std::function<void(int gameId)> unlockMiniGame;
    // Then opens the game's window: false when the game is not built in this program (the option
    // then says so and grants nothing). Set by the boot to the mini-game table; empty: not built.
    static inline std::function<bool(int gameId)> openMiniGame;
    static inline std::function<bool(int gameId)> isMiniGameBuilt;

    void OnOpen(const ViewData& data) override;
    // Runs the option's choice unless an option has acted in this open already.
    void Choose(const EventTalkOptionData& option);
    const std::vector<OptionCell*>& cells() const { return cells_; }

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;

private:
    bool Act(const EventTalkOptionData& option);  // false: nothing happened, the options stay
    std::vector<OptionCell*> cells_;
    bool chosen_ = false;
};

// One option: its text and, for a paid option, its cost (red when the player is short of it).
class OptionCell : public engine::Component {
public:
    engine::Text* nameText = nullptr;
    engine::Node* goldImage = nullptr;
    engine::Text* goldNum = nullptr;
    engine::Button* button = nullptr;
    EventTalkOptionData data;

    void Init(const EventTalkOptionData& option);
};
