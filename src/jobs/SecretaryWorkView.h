#pragma once
// One skill row of the secretary window: an unlocked skill shows its description and the unlocked
// mark; the next skill to unlock shows its condition and its video progress; a later locked skill
// shows its grey lock text beside its description. Redrawn when enabled and on RefreshSecretaryUI.

#include <string>

#include "engine/core/Component.h"
#include "jobs/JobTypes.h"

namespace engine {
class Node;
class Slider;
class Text;
}  // namespace engine

class SecretaryWorkView : public engine::Component {
public:
    enum class State { Unlocked, Next, Locked };

    SecretaryType type = SecretaryType::AutomaticWorkPlacingRewards;
    engine::Text* titleText = nullptr;
    engine::Text* info = nullptr;
    engine::Text* UnlockInfo = nullptr;
    engine::Text* targetText = nullptr;
    engine::Slider* slider = nullptr;
    engine::Node* unlockIMG = nullptr;
    engine::Node* lockIMG = nullptr;

    static State StateOf(SecretaryType type);
    // "{watched}/{needed}" of the next skill, and the slider's share (0 for a need of 0).
    static std::string ProgressText(SecretaryType type);
    static float ProgressValue(SecretaryType type);

    void InitUi();

    static SecretaryWorkView* Build(engine::Node* parent, SecretaryType type, float y);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
