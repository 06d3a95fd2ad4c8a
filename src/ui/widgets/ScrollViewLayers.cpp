/*
 * Passes the drag events on unchanged through a raw pointer, so ParentScrollRect must be cleared
 * before that scroll view is destroyed.
 */
#include "ui/widgets/ScrollViewLayers.h"

#include "engine/ui/ScrollRect.h"

void ScrollViewLayers::OnBeginDrag(engine::PointerEventData& e) {
    if (ParentScrollRect) ParentScrollRect->OnBeginDrag(e);
}

void ScrollViewLayers::OnDrag(engine::PointerEventData& e) {
    if (ParentScrollRect) ParentScrollRect->OnDrag(e);
}

void ScrollViewLayers::OnEndDrag(engine::PointerEventData& e) {
    if (ParentScrollRect) ParentScrollRect->OnEndDrag(e);
}
