#pragma once
// Pages of the activity window over the wheel: the rules (TipsNodeCtr) and the exchange shop
// (ExchangeNodeCtr, one ExchangeItem per Exchange row). Each Create builds the page's placeholder
// layout under `parent`.

#include <string>
#include <vector>

#include "core/time/DateTime.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
struct ExchangeCfg;

class TipsNodeCtr : public engine::Component {
public:
    // The two rule pages opened in the browser (settings "activityRuleUrl1" and "activityRuleUrl2").
    static inline std::string ruleUrl1, ruleUrl2;
    engine::Text *activityTime = nullptr, *lotteryTime = nullptr, *textDesc = nullptr;

    void FillTexts();  // once per window
    void OnText1Click();
    void OnText2Click();
    // "2021/5/1 8点": no leading zeros.
    static std::string DateText(const std::string& tableDate);

private:
    bool _filled = false;
};

class ExchangeItem : public engine::Component {
public:
    engine::Text *textName = nullptr, *textNum = nullptr, *textItemNum = nullptr;
    engine::Image *imageIcon = nullptr, *moneyIcon = nullptr;
    engine::Button* btnExchange = nullptr;

    static ExchangeItem* Create(const std::string& name, engine::Node* parent, engine::Vec2 pos);
    void SetData(const ExchangeCfg* row);
    void RefreshBtn();
    void OnBtnClick();  // pays and grants once while affordable
    int ShownItem() const { return _itemId; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const ExchangeCfg* _cfg = nullptr;
    int _itemId = 0;
};

class ExchangeNodeCtr : public engine::Component {
public:
    engine::Text* textMoney = nullptr;
    engine::Node* exchangeContent = nullptr;
    std::vector<ExchangeItem*> itemList;
    std::vector<const ExchangeCfg*> exchangeCfg;

    void RefreshUI();
    void RefreshMoney();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
