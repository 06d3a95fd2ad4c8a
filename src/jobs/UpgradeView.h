#pragma once
// The promote tab, the first page of the main pager: the course cards, the attribute and speed-up
// counters, the bonus hint, the random-event button with its red points, and while a promote runs
// the running panel (training animation, countdown, progress ring, speed-up and give-up). When the
// countdown reaches 0 the tab ends the promote, but only while it is the top view and the
// random-event list is not open; otherwise the panel stays at 00:00 and the next opening pays.

#include <vector>

#include "config/CfgRows.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Text;
class SkeletonGraphic;
}  // namespace engine
class SpineHelper;
class UIRedPoint;
class UpgradeItem;

class UpgradeView : public BaseView {
public:
    static constexpr const char* kPlusFormat = "<color=#42FF00>+{0}%</color>";
    static constexpr const char* kMinusFormat = "<color=#ff1111>{0}%</color>";
    static constexpr const char* kHeartDown = "Assets/AddressableAsset/Views/Common/Texture/icon_tsgzj";
    static constexpr const char* kHeartUp = "Assets/AddressableAsset/Views/Common/Texture/icon_tsgzs";
    static constexpr float kPressSpeed = 4;       // training animation speed after a press
    static constexpr float kSlowDownSeconds = 2;  // without presses, back to speed 1

    engine::Text* attText = nullptr;
    engine::Text* speedText = nullptr;
    engine::Text* timeText = nullptr;
    engine::Node* bg = nullptr;
    engine::Node* content = nullptr;
    engine::Node* upgradingObj = nullptr;
    engine::Node* endObj = nullptr;
    engine::Node* giveUpObj = nullptr;
    engine::Node* speedTipsObj = nullptr;
    engine::Node* spines = nullptr;
    engine::Image* speedUpProgress = nullptr;
    engine::Node* reduceTipsObj = nullptr;
    engine::Text* reduceText = nullptr;
    engine::Image* heartImage = nullptr;
    engine::Text* tipsText = nullptr;
    engine::Node* tipsImage = nullptr;
    engine::Node* autoSpeedUpGO = nullptr;
    UIRedPoint* randomEventredPoint = nullptr;
    UIRedPoint* randomEventredPoint2 = nullptr;
    SpineHelper* spineRocket = nullptr;

    float intervalTime = 0.3f;
    float totalTime = 0;
    bool isSpeedUpClick = false;
    bool isStartBenefit = false;
    float spineTotalTime = 0;
    bool isSpeedBack = false;
    std::vector<engine::SkeletonGraphic*> spineList;
    float spineSpeed = 1;
    int nowPer = 0;
    std::vector<UpgradeItem*> createItemList;

    void OnOpen(const ViewData& data) override;
    void JudgeShowUpgradingView();
    void ShowEndView();
    bool IsOnTop() const;
    void InitSpines();
    void SetSpineSpeed(float s);
    void RefreshHeartTips();
    void InitRandomEventRedPoint();
    void OnBtnSpeedUpClick();
    void OnBtnGiveUpClick();
    void OnBtnSureGiveUpClick();
    void OnBtnGoOnClick();
    void OnGetSpeedClick();
    void OnSpeedCloseClick();
    void OnEvent();
    void OnTipsClick();
    void OnTakeClick();
    void OnSpeedAddClick();  // opens the speed-up tips panel
    void OnPulse();

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowUpdating();
    void PressFeedback();
    void RefreshAttText();
};
