#pragma once
// One skin piece of a room (its wall, floor or door): DecorateChange puts the decoration row's
// picture on the piece's sprite renderer. The resource name is confined to the asset folder.

#include "engine/core/Component.h"

struct DecorationCfg;

class RoomDecorateCtl : public engine::Component {
public:
    static constexpr const char* kTextureFolder = "Assets/AddressableAsset/Views/House/Textures/Decorate/";
    int DecorateSubId = 0;
    int decorationId = 0;  // the decoration now applied, 0 before any

    void DecorateChange(const DecorationCfg& row);
};
