/*
 * Small components: a smoothed frame-time readout, a tween stop on disable and a sibling order set
 * at start.
 */
#include "core/SmallComponents.h"

#include <cstdio>

#include "engine/core/Screen.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

std::string FPSDisplay::Text() const {
    char buf[64];
    float fps = deltaTime > 0 ? 1.0f / deltaTime : 0.0f;
    std::snprintf(buf, sizeof buf, "%.1f ms (%.0f fps)", deltaTime * 1000.0f, fps);
    return buf;
}

int FPSDisplay::FontSize() const {
    return engine::Screen::height() * 2 / 100;
}

void FPSDisplay::Update() {
    // Moves a tenth of the way to the newest frame time, so one slow frame barely shows: from
    // 0.016, a 0.116 frame gives 0.026.
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
}

void KillDG::OnDisable() {
    engine::Tweens::Kill(transform(), false);
}

void SetSiblingIndex::Start() {
    node()->SetSiblingIndex(static_cast<int>(index));
}
