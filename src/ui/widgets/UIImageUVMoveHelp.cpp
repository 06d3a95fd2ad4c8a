/*
 * Scrolls from its own copy of the rectangle's position, taken in Awake, but rereads width and
 * height so outside size changes survive.
 */
#include "ui/widgets/UIImageUVMoveHelp.h"

#include "engine/core/Node.h"
#include "ui/widgets/RawImage.h"

void UIImageUVMoveHelp::Awake() {
    _img = GetComponent<RawImage>();
    if (_img) _uvRect = _img->uvRect;
}

void UIImageUVMoveHelp::Update() {
    if (!_img || (SpeedX == 0 && SpeenY == 0)) return;
    _uvRect.width = _img->uvRect.width;
    _uvRect.height = _img->uvRect.height;
    _uvRect.x += SpeedX;
    _uvRect.y += SpeenY;
    _img->uvRect = _uvRect;
}
