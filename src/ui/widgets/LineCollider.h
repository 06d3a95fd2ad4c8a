#pragma once
// A marker component for line colliders; no fields and no behaviour.

#include "engine/core/Component.h"

class LineCollider : public engine::Component {};
