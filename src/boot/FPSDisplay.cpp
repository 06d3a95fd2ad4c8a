/*
 * Keeps a running frame time in Update and turns it into text inside a render pass that exists
 * from OnEnable to OnDisable. The pass asks for the text and font size on each draw, so both
 * follow the latest smoothed time and the current screen.
 */
#include "boot/FPSDisplay.h"

#include <cstdio>

#include "engine/core/Screen.h"
#include "engine/render/Render.h"
#include "engine/time/Time.h"
#include "engine/ui/TextCache.h"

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
    // A jump from 10 ms to 20 ms shows as 11 ms after one update.
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
}

void FPSDisplay::OnEnable() {
    pass_ = engine::Render::AddPass(kDrawPass, [this](engine::Renderer& r) {
        engine::TextSettings s;
        s.text = Text();
        s.fontSize = FontSize();
        s.rich = false;
        s.wrapWidth = static_cast<float>(engine::Screen::width());
        auto block = engine::TextCache::Get(s);
        if (!block || !block->texture) return;
        engine::TextureDraw draw;
        draw.dst = {0, 0, static_cast<float>(block->width), static_cast<float>(block->height)};
        r.DrawTexture(*block->texture, draw);
    });
}

void FPSDisplay::OnDisable() {
    engine::Render::RemovePass(pass_);
    pass_ = 0;
}
