#pragma once
// The display of one currency: its amount (the currency number format, 1 decimal digit for money and
// 2 for diamond), a gain animation when the amount rose since it was last shown, an add button that
// opens the get-more popup for the currency, and a red dot while a free claim is left (once the
// tutorial has shown the refills, step 71300).

#include "engine/core/Component.h"
#include "state/ItemType.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
class SpineHelper;

class CurrencyCtl : public engine::Component {
public:
    static constexpr int kRedPointGuideStep = 71300;
    static constexpr const char* kGainAnimation = "animation";

    CoinType CType = CoinType::Money;
    engine::Text* NumText = nullptr;
    SpineHelper* AddSpine = nullptr;  // optional
    engine::Node* RedPointObj = nullptr;

    // A display under `parent`: the coin "Icon", "NumText", the add button "AddBtn" and the red dot
    // "RedPoint".
    static CurrencyCtl* Create(const std::string& name, engine::Node* parent, CoinType type);

    void Refresh();
    void CheckRedPoint();
    void OnAddClick();
    int GainCount() const { return _gains; }  // gain animations started

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    double _curNum = 0;
    int _scheduleId = 0;
    int _gains = 0;
};
