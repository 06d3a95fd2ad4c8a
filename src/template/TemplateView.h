#pragma once
// The template feature's window: shows the model's seconds and closes on its close button.

#include "ui/frame/BaseView.h"

namespace engine {
class Text;
}

class TemplateView : public BaseView {
public:
    engine::Text* SecondsText = nullptr;

    void OnOpen(const ViewData& data) override;

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
};
