#pragma once
// An image in memory: RGBA pixels (8 bits per channel, rows top to bottom), immutable once made.
// Renderers upload it on first draw and keep their copy while the texture lives, so textures can be
// made before any renderer exists and on the none backend.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Copies `w` x `h` RGBA pixels. Null for an empty size.
    static std::shared_ptr<Texture> FromPixels(int w, int h, const uint8_t* rgba);
    static std::shared_ptr<Texture> FromPixels(int w, int h, std::vector<uint8_t> rgba);
    // Decodes a PNG (or any format SDL_image reads). Null, with a log line, when it can't.
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file);
    static std::shared_ptr<Texture> FromMemory(const void* data, size_t size);
    // As FromMemory, without logging: null with the reason in `error`. Safe on any thread.
    static std::shared_ptr<Texture> Decode(const void* data, size_t size, std::string& error);
    // A shared 1x1 white texture (flat tinted quads, placeholders).
    static const std::shared_ptr<Texture>& White();

    int width() const { return width_; }
    int height() const { return height_; }
    uint64_t id() const { return id_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    Color32 Pixel(int x, int y) const;

    // The desaturated copy used for gray drawing, made on first use and kept with this texture.
    const std::shared_ptr<Texture>& Gray() const;

    Texture(int w, int h, std::vector<uint8_t> rgba);  // use the factories

private:
    int width_, height_;
    uint64_t id_;
    std::vector<uint8_t> pixels_;
    mutable std::shared_ptr<Texture> gray_;
};

}  // namespace engine
