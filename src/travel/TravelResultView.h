#pragma once
// The result window of a timed trip (ViewType 25; no button of the game opens it, a random-event
// option that names it does): the trip's reward text, its time and title, and a claim that pays
// the trip's drop and the companions' favour, each scaled by the trip's factor plus the claim's
// multiple, once: a trip already settled, or not over yet, pays nothing.

#include "ui/frame/BaseView.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class TravelResultView : public BaseView {
public:
    static constexpr float kClaimMultiple = 1;

    static void BuildLayout(engine::Node& root);

    void OnOpen(const ViewData& data) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGetReward(float multiple);

    engine::Text *rewardText = nullptr, *userTimeText = nullptr, *tarvelInfoText = nullptr;
};
