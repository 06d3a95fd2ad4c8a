#pragma once
// One day of the sign-in board: its reward's picture and name (coins with their amount), the done
// mask on days already claimed this round, and the selection and red dot on the day to claim while
// today's sign-in is open. A tap on a day not done shows its item's details.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
struct SignCfg;

class SignItem : public engine::Component {
public:
    engine::Node *HaveSignMask = nullptr, *SelectMask = nullptr, *redPoint = nullptr;
    engine::Text* CountText = nullptr;
    engine::Image* Icon = nullptr;

    static SignItem* Create(const std::string& name, engine::Node* parent, engine::Vec2 pos);
    // `day`: the board day to claim; `done`: today's sign-in is taken. A null row shows nothing.
    void SetData(const SignCfg* row, int day, bool done);
    void ShowItemInfo();
    int itemId() const { return _itemId; }

private:
    const SignCfg* _data = nullptr;
    int _itemId = 0;
    bool hasSign = false;
};
