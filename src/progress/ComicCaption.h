#pragma once
// The caption under the opening comic's pictures: the line of the panel the comic's clip shows
// (the clip's frames in turn), on a card at the bottom of the screen, hidden while no panel shows.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SkeletonGraphic;
class Text;
}  // namespace engine

class ComicCaption : public engine::Component {
public:
    HM_CLONEABLE(ComicCaption)
    static const std::vector<std::string>& Lines();  // one a panel, in order

    engine::SkeletonGraphic* comic = nullptr;
    engine::Text* text = nullptr;
    std::string clip;  // the clip whose frames are the panels

    int panel() const { return _panel; }  // 1.., 0 while none shows

protected:
    void Update() override;

private:
    int _panel = -1;
};
