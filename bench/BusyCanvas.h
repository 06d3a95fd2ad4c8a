/*
 * Builds the same widget tree on every call, so timings of different runs can be compared. Art
 * computes the pixels from its arguments, Box places a node by its top-left corner, and
 * BuildBusyCanvas hangs components on the nodes through small lambdas that also keep the tallies.
 * All images share three sprites. The tallies steer the two filling loops at the end, so
 * components must be added through the lambdas to be counted.
 */
#pragma once
// A 720x1280 canvas like a busy home page, for the draw benchmarks: a background, a top bar of
// currencies (horizontal layout), a grid of 100 building cards (grid layout, a badge on each), a
// masked avatar strip, a masked banner, a row of buttons and a masked scrolling list of 20 rows
// (vertical layout with a size fitter): 300 images, 60 texts of mixed Chinese and Latin, 3 masks.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace bench {

// Plain pointers into the tree: dropping the struct frees no node, and both pointers go stale once
// the tree is destroyed.
struct BusyCanvas {
    engine::Node* root = nullptr;
    engine::ScrollRect* list = nullptr;
    int images = 0, texts = 0, masks = 0;
};

// Red and blue come from `shade` (200 gives 200 and 55), while green runs with the pixel index:
// pixel 37 gets 259 % 256 = 3. Every fifth pixel, from 0 on, has alpha 160.
inline std::shared_ptr<const engine::Sprite> Art(int w, int h, uint8_t shade) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        size_t p = i / 4;
        px[i] = shade;
        px[i + 1] = static_cast<uint8_t>(p * 7 % 256);
        px[i + 2] = static_cast<uint8_t>(255 - shade);
        px[i + 3] = p % 5 ? 255 : 160;  // some translucency, as real art has
    }
    return engine::Sprite::FromTexture(engine::Texture::FromPixels(w, h, std::move(px)));
}

// Anchors and pivot sit at the parent's top left and y is negated, so callers count downwards: y =
// 110 becomes an anchored position of -110. As both anchors coincide, the size delta is the size
// itself.
inline engine::Node* Box(const std::string& name, engine::Node* parent, float x, float y, float w, float h) {
    engine::Node* n = engine::Node::CreateUI(name, parent);
    auto* rt = n->rectTransform();
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetAnchoredPosition({x, -y});
    rt->SetSizeDelta({w, h});
    return n;
}

inline BusyCanvas BuildBusyCanvas() {
    using namespace engine;
    BusyCanvas c;
    auto icon = Art(64, 64, 200), card = Art(128, 128, 90), wide = Art(256, 64, 30);
    auto image = [&](Node* n, const std::shared_ptr<const Sprite>& s) {
        Image* i = n->AddComponent<Image>();
        i->SetSprite(s);
        ++c.images;
        return i;
    };
    auto text = [&](Node* n, const std::string& s, int size) {
        Text* t = n->AddComponent<Text>();
        t->SetText(s);
        t->SetFontSize(size);
        ++c.texts;
        return t;
    };
    auto mask = [&](Node* n) {
        n->AddComponent<Mask>();
        ++c.masks;
    };
    c.root = Canvas::Create("Home")->node();
    image(Box("Background", c.root, 0, 0, 720, 1280), wide);

    Node* bar = Box("TopBar", c.root, 0, 0, 720, 90);
    auto* h = bar->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 8;
    h->childControlWidth = h->childControlHeight = true;
    for (int i = 0; i < 5; ++i) {
        Node* cell = Node::CreateUI("Coin" + std::to_string(i), bar);
        image(cell, icon);
        // The label hangs under the cell, not the bar, so the layout group arranges just the five
        // cells.
        text(Box("Amount", cell, 40, 10, 90, 60), "金币 " + std::to_string(12345 * (i + 1)) + " Gold", 22);
    }

    Node* grid = Box("Cards", c.root, 20, 110, 680, 560);
    auto* g = grid->AddComponent<GridLayoutGroup>();
    // Ten columns fit the 680 width: 10 * 62 + 9 * 6 = 674. The 100 cards then make ten rows, 10 *
    // 52 + 9 * 4 = 556 high, within the 560 of the box.
    g->cellSize = {62, 52};
    g->spacing = {6, 4};
    for (int i = 0; i < 100; ++i) {
        Node* cardNode = Node::CreateUI("Card" + std::to_string(i), grid);
        image(cardNode, card);
        image(Box("Badge", cardNode, 40, 0, 20, 20), icon)->SetRaycastTarget(false);
        // Stops at 15 labels to keep the text total at 60.
        if (i < 15) text(Box("Level", cardNode, 0, 30, 60, 20), "Lv." + std::to_string(i) + " 厨房", 14);
    }

    Node* avatars = Box("Avatars", c.root, 20, 680, 680, 80);
    image(avatars, wide);
    mask(avatars);
    // Avatars are 70 wide but only 40 apart, so they overlap. Number 16 starts at 640 and crosses
    // the right edge at 680; those from 17 on lie wholly outside, leaving the mask something to
    // cut.
    for (int i = 0; i < 28; ++i) image(Box("Avatar" + std::to_string(i), avatars, i * 40.0f, 5, 70, 70), icon);

    Node* banner = Box("Banner", c.root, 20, 770, 680, 60);
    image(banner, wide);
    mask(banner);
    // The ribbons overlap by 50, and the third runs from 500 to 800, past the 680 of the banner.
    for (int i = 0; i < 3; ++i) image(Box("Ribbon" + std::to_string(i), banner, i * 250.0f, 0, 300, 60), wide);

    for (int i = 0; i < 20; ++i) {
        // i / 10 is an integer division that picks the row: button 13 is column 3, row 1, at x =
        // 224, y = 890.
        Node* b = Box("Button" + std::to_string(i), c.root, 20 + (i % 10) * 68.0f, 840 + (i / 10) * 50.0f, 64, 44);
        image(b, icon);
        b->AddComponent<Button>();
        text(Box("Label", b, 0, 0, 64, 44), i % 2 ? "升级 Up" : "领取 Get", 16);
    }

    Node* view = Box("List", c.root, 20, 950, 680, 320);
    image(view, wide);
    mask(view);
    // Starts with height 0 and leaves the height to the fitter below. Rows keep their own 70, so
    // the content wants 20 * 70 + 19 * 4 = 1476, far more than the 320 of the view, and the list
    // can scroll.
    Node* content = Box("Content", view, 0, 0, 680, 0);
    auto* v = content->AddComponent<VerticalLayoutGroup>();
    v->spacing = 4;
    v->childControlHeight = false;
    v->childForceExpandHeight = false;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 20; ++i) {
        Node* row = Box("Row" + std::to_string(i), content, 0, 0, 680, 70);
        image(row, card);
        image(Box("Icon", row, 8, 8, 54, 54), icon);
        text(Box("Title", row, 70, 8, 600, 54), "第" + std::to_string(i) + "行：家具升级 Furniture level up", 24);
    }
    c.list = view->AddComponent<ScrollRect>();
    c.list->SetContent(content->rectTransform());
    c.list->horizontal = false;

    while (c.texts < 60) text(Box("Note" + std::to_string(c.texts), c.root, 20, 1240, 680, 30), "提示 Tip", 18);
    while (c.images < 300) image(Box("Deco" + std::to_string(c.images), c.root, 700, 1200, 16, 16), icon);
    // The sections already give 1 + 5 + 200 + 29 + 4 + 20 + 41 = 300 images and 5 + 15 + 20 + 20 =
    // 60 texts, so the loops above add nothing as things stand. They fill up when a section
    // shrinks but don't trim one that grows.
    return c;
}

}  // namespace bench
