#pragma once
// The build tip bubble of build mode: the highest open floor's completion ("<floor>完成度:N%") and a
// hint whether something can be built now; a tap opens the build window.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
class ProgressBar;

class BuildTipsMsgCtl : public engine::Component {
public:
    static constexpr int kFirstPart = 101001;
    engine::Node* MainNode = nullptr;
    engine::Text *PGText = nullptr, *SpineText = nullptr;
    ProgressBar* PGBar = nullptr;

    static BuildTipsMsgCtl* Build(const std::string& name, engine::Node* parent);
    // "<floor name>完成度:<whole percent>%"
    static std::string ProgressText(int floorId);

    void Show();
    void Hide();
    void Refresh();
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _floorId = 0;
};
