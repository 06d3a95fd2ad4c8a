/*
 * Plugs the template feature into the game's per-second slot, layout table and reset list; Reset
 * passes on to TemplateProxy, which holds the feature's state.
 */
#include "template/TemplateFeature.h"

#include "core/runtime/GameHooks.h"
#include "core/runtime/ResetList.h"
#include "template/TemplateProxy.h"
#include "template/TemplateView.h"
#include "ui/frame/ViewLayouts.h"

void TemplateFeature::Register() {
    GameHooks::SetSecond(SecondSlot::TemplateProxy_SecondUpdate, &TemplateProxy::SecondUpdate);
    ViewLayouts::Add(ViewType::TemplateView, &TemplateView::BuildLayout);
    ResetList::Add(&TemplateFeature::Reset);
}

void TemplateFeature::Reset() {
    TemplateProxy::Reset();
}
