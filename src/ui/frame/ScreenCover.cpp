/*
 * Finds the topmost window that fills the screen and marks what lies under it as covered. Apply
 * builds the whole list of nodes anew on each call and hands it to Set, which compares it with the
 * handles kept from the call before. A node that has dropped out of the list is uncovered in that
 * same call.
 */
#include "ui/frame/ScreenCover.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "ui/frame/BaseView.h"
#include "ui/frame/ViewManager.h"

namespace {

bool CoversNow(const engine::Node& n) {
    auto* v = n.GetComponent<BaseView>();
    return v && v->coversScreen && n.activeInHierarchy() && !v->isClosing && !v->IsAnimating();
}

}  // namespace

BaseView* ScreenCover::Cover() {
    for (int layer = kViewLayerCount - 1; layer >= 0; --layer) {
        engine::Node* root = ViewManager::GetLayerGameObject(static_cast<ViewLayer>(layer));
        if (!root) continue;
        // Later siblings draw on top, so the search runs backwards and the first match is the
        // topmost.
        for (int i = root->childCount() - 1; i >= 0; --i) {
            if (CoversNow(*root->GetChild(i))) return root->GetChild(i)->GetComponent<BaseView>();
        }
    }
    return nullptr;
}

void ScreenCover::Apply() {
    BaseView* cover = Cover();
    std::vector<engine::Node*> nodes;
    if (cover) {
        engine::Node* own = cover->node();
        for (engine::Node* sibling : own->parent()->children()) {
            if (sibling == own) break;
            nodes.push_back(sibling);
        }
        for (int layer = 0; layer < static_cast<int>(cover->viewLayer); ++layer) {
            if (engine::Node* root = ViewManager::GetLayerGameObject(static_cast<ViewLayer>(layer))) nodes.push_back(root);
        }
        engine::Camera* cam = engine::Camera::main();
        engine::Node* world = cam ? cam->node()->root() : nullptr;
        // A camera inside the window's own tree is left out, or the window would cover itself.
        if (world && world != own->root()) nodes.push_back(world);
    }
    Set(std::move(nodes));
}

void ScreenCover::Set(std::vector<engine::Node*> nodes) {
    for (auto& h : covered_) {
        // A handle whose node has been destroyed reads as null and is skipped.
        if (h && std::find(nodes.begin(), nodes.end(), h.get()) == nodes.end()) h->SetCovered(false);
    }
    covered_.clear();
    for (engine::Node* n : nodes) {
        n->SetCovered(true);
        covered_.emplace_back(n);
    }
}

void ScreenCover::Reset() {
    Set({});
}
