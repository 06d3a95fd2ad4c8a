#pragma once
// Settings a node applies to its whole subtree: alpha (multiplied down the tree), interactable and
// blocks-raycasts (both must hold on every group above, up to one that ignores its parent groups).

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    HM_CLONEABLE(CanvasGroup)
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0 ? 0 : a > 1 ? 1 : a; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on, ++settingsVersion_; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on, ++settingsVersion_; }
    // Bumped by every change of a group's interactable or ignore-parents setting (groups added,
    // removed, switched or moved show in Scene::TreeVersion instead).
    static uint64_t SettingsVersion() { return settingsVersion_; }

    float GroupAlpha() const override { return alpha_; }

    // The combined state of the groups above and on `node` (itself included).
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Apply(State above, const CanvasGroup& g);
    static State Of(const class Node* node);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
    static inline uint64_t settingsVersion_ = 0;
};

}  // namespace engine
