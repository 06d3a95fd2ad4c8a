#include "house/RoomDecorateCtl.h"

#include "config/CfgRows.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "house/HouseSprites.h"

void RoomDecorateCtl::DecorateChange(const DecorationCfg& row) {
    decorationId = row.DecorationId;
    auto* sr = node()->GetComponent<engine::SpriteRenderer>();
    if (sr) HouseSprites::Load(sr, kTextureFolder, row.Resource);
}
