#pragma once
// The explanation popup: a title and a text. Payload [title, text]; a missing text shows empty.

#include "ui/frame/BaseView.h"

namespace engine {
class Text;
}

class CommonExplainView : public BaseView {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* DesText = nullptr;

    void OnOpen(const ViewData& data) override;
    void OnBtnCloseClick() { Close(false); }

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
};
