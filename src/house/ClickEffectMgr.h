#pragma once
// Plays a tap burst at the pointer on PlayClickEff: a pool of four bursts (the template and three
// copies) used in turn, so up to four overlap. It lives in a screen-space layer.

#include <array>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Node;
}

class ClickEffectMgr : public engine::Component {
public:
    static constexpr int kPoolSize = 4;
    static constexpr float kLife = 0.5f;
    engine::Node* EffTF = nullptr;  // the template burst
    std::string picture;            // the bursts' sprite address, loaded onto each (none: as built)

    const std::array<engine::Node*, kPoolSize>& pool() const { return _pool; }
    int index() const { return _index; }
    void Play();  // the next burst at the pointer

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::array<engine::Node*, kPoolSize> _pool{};
    std::array<float, kPoolSize> _life{};
    int _index = 0;
};
