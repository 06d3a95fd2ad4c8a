/*
 * Puts the toolkit's static state back by calling each part's own reset in turn.
 */
#include "engine/ui/Ui.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCache.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextWarmUp.h"

namespace engine {

void ResetSilhouettes();  // Graphic.cpp

void Ui::Reset() {
    Canvas::Reset();
    EventSystem::Reset();
    TextWarmUp::Reset();
    // The text keys hold size and weight but no font face, so both caches are emptied along with
    // the fonts.
    TextCache::Reset();
    TextLayout::Reset();
    FontLibrary::Reset();
    Text::ResetSpriteResolver();
    ResetSilhouettes();
}

}  // namespace engine
