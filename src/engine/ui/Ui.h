#pragma once
// The UI toolkit. A window is built in code: Canvas::Create gives a screen-space root (720x1280
// reference, scaled to the screen); Node::CreateUI adds rect nodes under it; components on them draw
// (Image, RawImage, Text with Outline), react (Button, Toggle/ToggleGroup, Slider, Scrollbar,
// InputField, ScrollRect with RecycleList), clip (Mask), group (CanvasGroup) and arrange
// (Horizontal/Vertical/GridLayoutGroup, LayoutElement, ContentSizeFitter). Custom graphics derive
// from Graphic and draw quads in OnDraw; custom event receivers implement the handler interfaces of
// PointerEventData.h. The frame runs the event system in its pointer phase, settles layouts after
// the updates and draws every canvas in the UI render pass. Texts do not catch pointer events unless
// their raycast target is switched on.
//
// Ui::Reset puts all of the toolkit's static state back (canvases, event system, fonts, text
// caches, outline shapes, the text sprite resolver), for tests and restarts.

namespace engine {

class Ui {
public:
    static void Reset();
};

}  // namespace engine
