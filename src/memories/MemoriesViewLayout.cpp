// The memories album page's layout (placeholder looks): the page background, the three tab buttons
// with their red dots and the three tab contents.
#include <array>

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "memories/CollectionPart.h"
#include "memories/MemoriesView.h"
#include "memories/MemoryDot.h"
#include "memories/MemoryPart.h"
#include "memories/PicturePart.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr std::array<const char*, 3> kTabNames = {"小游戏", "照片墙", "藏品屋"};

}  // namespace

void MemoriesView::BuildLayout(engine::Node& root) {
    // A page of the pager has its rect already; a window template root gets one.
    engine::RectTransform* rt =
        root.rectTransform() ? root.rectTransform() : root.AddComponent<engine::RectTransform>();
    rt->StretchToParent();
    auto* v = root.AddComponent<MemoriesView>();
    v->IsWindowOpenAni = false;
    engine::Node* bg = UILayout::Stretch("imageBg", &root);
    bg->AddComponent<engine::Image>()->SetColor({0.96f, 0.9f, 0.85f, 1});
    v->imageBg = bg;
    engine::Node* content = UILayout::Stretch("Content", &root);
    v->memoryPart = MemoryPart::Create(content)->node();
    v->picturePart = PicturePart::Create(content)->node();
    v->collectionPart = CollectionPart::Create(content)->node();
    v->picturePart->SetActive(false);
    v->collectionPart->SetActive(false);
    engine::Node* menu = UILayout::Rect("TopMenu", &root, {0, 395}, {660, 80});
    std::array<engine::Node**, 3> dots = {&v->imageGameRed, &v->imagePictureRed, &v->imageCollectionRed};
    for (size_t i = 0; i < kTabNames.size(); ++i) {
        engine::Button* b = UILayout::MakeButton("menu" + std::to_string(i), menu,
                                                 {-220.0f + 220.0f * static_cast<float>(i), 0}, {200, 70},
                                                 UILayout::kIcon, kTabNames[i]);
        int index = static_cast<int>(i);
        b->onClick.AddListener([v, index] { v->OnTopMenuClick(index); });
        v->menuList[i] = b->node();
        *dots[i] = MemoryDot::Make("red", b->node(), {90, 28});
    }
}
