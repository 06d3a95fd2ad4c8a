#pragma once
// Where the dress-up window opens: the payload is empty or one int array from the feature-jump
// router, [1, role id] for a role's outfits or [2, floor id, room id] (exactly three values) for a
// room's skins. Anything else opens the lead's outfits.

#include <vector>

#include "state/RoleProxy.h"
#include "ui/frame/BaseView.h"

struct DecorateLink {
    enum class Page { Role, Room };
    Page page = Page::Role;
    int roleId = RoleProxy::AmuRoleId;
    int floorId = 0;
    int roomId = 0;

    static DecorateLink Parse(const ViewData& data) {
        DecorateLink out;
        std::optional<std::vector<int>> link = ViewArg<std::vector<int>>(data, 0);
        if (!link) return out;
        const std::vector<int>& v = *link;
        if (v.size() == 3 && v[0] == 2) {
            out.page = Page::Room;
            out.floorId = v[1];
            out.roomId = v[2];
        } else if (v.size() >= 2 && v[0] == 1) {
            out.roleId = v[1];
        }
        return out;
    }
};
