/*
 * Turns encoded images or raw pixels into tightly packed RGBA textures, each with its own id.
 * Files and memory blocks are decoded into an SDL surface, which TextureFromSurface converts and
 * copies before it is freed, so a texture holds no SDL memory. Failures come back as null, and
 * FromMemory logs the reason that Decode hands it. White and Gray build their textures on first
 * use and then return the same ones.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <atomic>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SdlTexture.h"

namespace engine {
namespace {

uint64_t NextId() {
    static std::atomic<uint64_t> next{1};  // textures are also made on the asset workers
    return next++;
}

}  // namespace

Texture::Texture(int w, int h, std::vector<uint8_t> rgba)
    : width_(w), height_(h), id_(NextId()), pixels_(std::move(rgba)) {}

std::shared_ptr<Texture> Texture::FromPixels(int w, int h, std::vector<uint8_t> rgba) {
    // The width is widened to size_t first, so the product is not computed in int, where a large
    // image would overflow.
    if (w <= 0 || h <= 0 || rgba.size() != static_cast<size_t>(w) * h * 4) return nullptr;
    return std::make_shared<Texture>(w, h, std::move(rgba));
}

std::shared_ptr<Texture> Texture::FromPixels(int w, int h, const uint8_t* rgba) {
    if (w <= 0 || h <= 0 || !rgba) return nullptr;
    // The caller's buffer must hold at least w * h * 4 bytes, since that many are read from it.
    return FromPixels(w, h, std::vector<uint8_t>(rgba, rgba + static_cast<size_t>(w) * h * 4));
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file) {
    SDL_Surface* s = IMG_Load(file.string().c_str());
    if (!s) {
        Log::Error("image could not be decoded: " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    auto tex = TextureFromSurface(s);
    SDL_FreeSurface(s);
    return tex;
}

std::shared_ptr<Texture> Texture::FromMemory(const void* data, size_t size) {
    std::string error;
    auto tex = Decode(data, size, error);
    if (!tex) Log::Error("image could not be decoded: " + error);
    return tex;
}

std::shared_ptr<Texture> Texture::Decode(const void* data, size_t size, std::string& error) {
    // SDL takes the size as an int, so a larger one could not be passed on intact.
    if (size > static_cast<size_t>(INT32_MAX)) {
        error = "the file is too large";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The 1 makes SDL_image close the stream, also when decoding fails, so it is not closed here.
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) {
        error = IMG_GetError();
        return nullptr;
    }
    auto tex = TextureFromSurface(s, &error);
    SDL_FreeSurface(s);
    return tex;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = FromPixels(1, 1, std::vector<uint8_t>{255, 255, 255, 255});
    return white;
}

Color32 Texture::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // In a texture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

const std::shared_ptr<Texture>& Texture::Gray() const {
    if (!gray_) {
        std::vector<uint8_t> px = pixels_;
        for (size_t i = 0; i + 3 < px.size(); i += 4) {
            Color c = Color::FromBytes(px[i], px[i + 1], px[i + 2]);
            // The luma travels in the red channel just to use ToBytes for the conversion to a
            // byte. Alpha is left as it was.
            uint8_t l = Color{c.Luma(), 0, 0, 1}.ToBytes().r;
            px[i] = px[i + 1] = px[i + 2] = l;
        }
        // The copy goes through the constructor and so gets an id of its own, which keeps it apart
        // from the coloured texture in caches keyed by id.
        gray_ = std::make_shared<Texture>(width_, height_, std::move(px));
    }
    return gray_;
}

std::shared_ptr<Texture> TextureFromSurface(SDL_Surface* surface, std::string* error) {
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        if (error) *error = "the image is empty";
        return nullptr;
    }
    // RGBA32 names the byte order in memory, red first, on little and big endian machines alike.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        std::string why = std::string("surface conversion failed: ") + SDL_GetError();
        if (error) {
            *error = why;
        } else {
            Log::Error(why);
        }
        return nullptr;
    }
    std::vector<uint8_t> px(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // A surface row may be padded, so its start comes from the pitch, while the destination
        // rows follow each other without gaps.
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, px.begin() + static_cast<size_t>(y) * rgba->w * 4);
    }
    SDL_UnlockSurface(rgba);
    auto tex = std::make_shared<Texture>(rgba->w, rgba->h, std::move(px));
    SDL_FreeSurface(rgba);
    return tex;
}

}  // namespace engine
