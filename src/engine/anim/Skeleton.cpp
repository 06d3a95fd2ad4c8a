/*
 * Holds the changeable copy of a skeleton's slots over shared clip data, which it never modifies.
 * Without data it has no slots and an empty skin, and lookups simply fail.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/Log.h"

namespace engine {

Skeleton::Skeleton(SkeletonDataPtr data) : data_(std::move(data)) {
    if (data_ && !data_->skins.empty()) skin_ = data_->skins.front();
    SetToSetupPose();
}

bool Skeleton::SetSkin(std::string_view name) {
    if (!data_ || !data_->HasSkin(name)) {
        Log::Error("Clip player: skeleton \"" + (data_ ? data_->name : std::string("(no data)")) +
                   "\" has no skin \"" + std::string(name) + "\"");
        return false;
    }
    skin_ = std::string(name);
    return true;
}

// The pointer goes stale once SetToSetupPose rebuilds the slots.
Slot* Skeleton::FindSlot(std::string_view name) {
    for (auto& s : slots_)
        if (s.name == name) return &s;
    return nullptr;
}

bool Skeleton::SetSlotTexture(std::string_view slot, std::shared_ptr<const Texture> texture,
                              std::string name) {
    Slot* s = FindSlot(slot);
    if (!s || !texture || s->attachment.empty()) return false;
    s->texture = std::move(texture);
    s->textureName = std::move(name);
    return true;
}

// Rebuilds the slots from the data, which also drops textures put in by SetSlotTexture; the chosen
// skin and the overall colour stay.
void Skeleton::SetToSetupPose() {
    slots_.clear();
    if (!data_) return;
    for (const auto& sd : data_->slots)
        slots_.push_back({sd.name, sd.attachment, nullptr, {}, Color::White()});
}

}  // namespace engine
