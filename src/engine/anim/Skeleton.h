#pragma once
// The posable side of a skeleton in the clip player: the current skin, the slots with their
// attachments (and any texture put into one), and a tint. There are no bones: the figure is drawn as
// a placeholder, so the setup pose is the slots' default attachments.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/render/Texture.h"

namespace engine {

struct Slot {
    std::string name;
    std::string attachment;                  // "" when the slot shows nothing
    std::shared_ptr<const Texture> texture;  // a texture put into the slot, if any
    std::string textureName;
    Color color = Color::White();
};

class Skeleton {
public:
    explicit Skeleton(SkeletonDataPtr data = nullptr);

    const SkeletonDataPtr& data() const { return data_; }
    const std::string& skin() const { return skin_; }
    // Switches the skin; an unknown name logs one line and keeps the current one.
    bool SetSkin(std::string_view name);
    Slot* FindSlot(std::string_view name);
    const std::vector<Slot>& slots() const { return slots_; }
    // Puts `texture` into the slot as its attachment's picture; false when the slot is missing or
    // shows no attachment (as a region needs one to take the texture's place).
    bool SetSlotTexture(std::string_view slot, std::shared_ptr<const Texture> texture, std::string name = {});
    void SetToSetupPose();  // default attachments, no textures, white slots
    Color color = Color::White();

private:
    SkeletonDataPtr data_;
    std::string skin_;
    std::vector<Slot> slots_;
};

}  // namespace engine
