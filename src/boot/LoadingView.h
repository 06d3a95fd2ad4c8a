#pragma once
// The loading window: covers the screen from the end of the boot until the player presses its start
// button. The bar runs 3 s of scaled time and reveals the picture from the left; the start button
// pops in once the bar has run out, the network clock is valid and the opening cartoon has been
// seen or its window exists (LoadingController decides; this class draws).

#include <memory>
#include <string>

#include "boot/LoadingController.h"
#include "engine/core/Math.h"
#include "ui/frame/BaseView.h"

namespace engine {
class RawImage;
class RectTransform;
class Text;
}  // namespace engine
class ProgressBar;

class LoadingView : public BaseView {
public:
    static constexpr const char* kTitleArt = "Assets/AddressableAsset/Views/LoadingView/Textures/title";
    static inline LoadingView* instance = nullptr;

    engine::Node* MainObj = nullptr;
    engine::Node* TipsObj = nullptr;
    engine::Node* BarObj = nullptr;
    ::ProgressBar* ProgressBar = nullptr;  // the bar's size is the progress, 0 to 1
    engine::Text* ProgressText = nullptr;
    engine::RawImage* RawImg = nullptr;
    engine::Node* StartBtnObj = nullptr;
    engine::Node* AgeTextObj = nullptr;

    engine::RectTransform* _rawRect = nullptr;
    float _rawImgW = 0;
    engine::Vec2 _rawSize{};

    void SetProgress(float val) { controller_.SetProgress(val); }
    void AddSetProgress(float val, float max) { controller_.AddSetProgress(val, max); }
    void RefresnRawImg(float val);
    void SetActive(bool isAct);
    float CurStep() const { return controller_.curStep(); }
    bool StartButtonShown() const { return controller_.StartButtonShown(); }

    void OnStartBtnClick() { controller_.OnStartBtnClick(); }
    void OnAgeBtnClick();
    void OnAgeBgClick();
    void ShowAgreement();
    void ShowPrivacy();

    static void BuildLayout(engine::Node& root);

    LoadingView();

protected:
    void Bind() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowProgress(float size, const std::string& text);
    void ShowStartButton();
    void HideContent();

    LoadingController controller_;
};
