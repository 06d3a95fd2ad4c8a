#pragma once
// An outfit cell of the dress-up window: one outfit of one role.

#include "characters/DecorateCell.h"
#include "characters/DecorateProxy.h"

class DecorateRoleItem : public DecorateCell {
public:
    void SetData(int roleId, int decorateId) {
        _roleId = roleId;
        Fill(decorateId);
        SetSelect(false);
    }
    int RoleId() const { return _roleId; }
    bool IsWorn() const override { return DecorateProxy::IsRoleWear(_roleId, _decorateId); }

private:
    int _roleId = 0;
};
