#pragma once
// The item information popup: the icon, name and description of one item. Payload [item id]; an
// empty payload shows the item of the previous open. An id without an item row shows no icon, no name
// and no description (the lookup logs the miss).

#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ItemInfoView : public BaseView {
public:
    engine::Image* imageIcon = nullptr;
    engine::Text* textName = nullptr;
    engine::Text* textDesc = nullptr;

    int itemId() const { return _itemId; }
    void OnOpen(const ViewData& data) override;
    void OnBtnCloseClick() { Close(false); }

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;

private:
    int _itemId = 0;
    int iconRequest_ = 0;  // counts opens, so a late icon of an earlier open is known
};
