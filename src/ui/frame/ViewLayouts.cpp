/*
 * Holds a map from window type to the function that builds its layout, and turns its entries into
 * asset templates under the addresses that ViewManager opens. The registered template wraps the
 * builder, so the theme component is added after the window's own nodes exist. The map starts with
 * the frame's windows on first use and grows through Add.
 */
#include "ui/frame/ViewLayouts.h"

#include "engine/assets/Assets.h"
#include "ui/common/AppCommentView.h"
#include "ui/common/CommonExplainView.h"
#include "ui/common/CommonTipsView.h"
#include "ui/common/ItemInfoView.h"
#include "ui/frame/Theme.h"
#include "ui/frame/ViewManager.h"

namespace {

std::map<ViewType, ViewLayouts::Builder> Frame() {
    return {
        {ViewType::CommonTipsView, &CommonTipsView::BuildLayout},
        {ViewType::CommonExplainView, &CommonExplainView::BuildLayout},
        {ViewType::ItemInfoView, &ItemInfoView::BuildLayout},
        {ViewType::AppCommentView, &AppCommentView::BuildLayout},
    };
}

std::map<ViewType, ViewLayouts::Builder>& Builders() {
    static std::map<ViewType, ViewLayouts::Builder> builders = Frame();
    return builders;
}

// The window's builder, then the theme's pass over its labels once it is on its canvas.
engine::Assets::Builder Themed(ViewLayouts::Builder build) {
    return [build = std::move(build)](engine::Node& root) {
        build(root);
        root.AddComponent<Theme::ThemeFinish>();
    };
}

}  // namespace

void ViewLayouts::Add(ViewType type, Builder build) {
    // A second Add for the same type replaces the earlier builder.
    Builders()[type] = build;
    engine::Assets::RegisterTemplate(ViewManager::GetPrefabPathByGViewType(type), Themed(build));
}

void ViewLayouts::RegisterAll() {
    for (auto& [type, build] : Builders()) {
        engine::Assets::RegisterTemplate(ViewManager::GetPrefabPathByGViewType(type), Themed(build));
    }
}

const std::map<ViewType, ViewLayouts::Builder>& ViewLayouts::All() {
    return Builders();
}

void ViewLayouts::Reset() {
    // Only the map goes back; templates already registered with Assets are not withdrawn here.
    Builders() = Frame();
}
