#include "progress/ProgressFeature.h"

#include "core/runtime/BootFeatures.h"
#include "core/runtime/ResetList.h"
#include "progress/EventTalkCell.h"
#include "progress/EventTalkView.h"
#include "progress/GuideSeam.h"
#include "progress/OpenCartoonView.h"
#include "ui/frame/ViewLayouts.h"

void ProgressFeature::Register() {
    ViewLayouts::Add(ViewType::EventTalkView, &EventTalkView::BuildLayout);
    ViewLayouts::Add(ViewType::OpenCartoonView, &OpenCartoonView::BuildLayout);
    BootFeatures::calls.cartoonWindowExists = [] { return OpenCartoonView::instance != nullptr; };
    BootFeatures::calls.playCartoon = [] {
        if (OpenCartoonView::instance) OpenCartoonView::instance->PlayAni();
    };
    ResetList::Add(&ProgressFeature::Reset);
}

void ProgressFeature::Reset() {
    OpenCartoonView::instance = nullptr;
    EventTalkCell::Reset();
    GuideSeam::Reset();
}
