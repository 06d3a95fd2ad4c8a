#pragma once
// The home page until the home screen is built: a see-through page over the house with its title
// and a tip line, that turns each released tap not over the interface into a tap on the house
// (HouseTap) and names the part it hit in the tip line.

#include "ui/frame/BaseView.h"

namespace engine {
class Text;
}

class HouseHomePage : public BaseView {
public:
    static constexpr int kTitleText = 8300003;  // the home page's name
    engine::Text* Tip = nullptr;

    static void BuildLayout(engine::Node& root);

protected:
    void Update() override;
};
