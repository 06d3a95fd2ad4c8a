#pragma once
// The online-time rewards (payload empty): today's online time, renewed each second while shown,
// and one OnLineItem per TimeReward row in the table's order, made once with the window.

#include <vector>

#include "ui/frame/BaseView.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
class OnLineItem;

class OnLineView : public BaseView {
public:
    static void BuildLayout(engine::Node& root);
    void OnOpen(const ViewData& data) override;
    void RefreshTime();
    const std::vector<OnLineItem*>& Items() const { return _items; }

    engine::Node *SVContent = nullptr, *ItemNode = nullptr;
    engine::Text* OnLineText = nullptr;

protected:
    void Bind() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<OnLineItem*> _items;
    int _scheduleId = 0;
};
