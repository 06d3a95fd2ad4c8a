#pragma once
// The party window: one entry per Party row, the rules and the close button. A party's start
// closes nothing: the entry shows its countdown.

#include <vector>

#include "ui/frame/BaseView.h"

class PartyItem;

class PartyView : public BaseView {
public:
    static void BuildLayout(engine::Node& root);
    void OnEcplainBtnClick();
    const std::vector<PartyItem*>& Items() const { return _items; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Node* SVContent = nullptr;
    std::vector<PartyItem*> _items;
};
