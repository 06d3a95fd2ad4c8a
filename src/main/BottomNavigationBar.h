#pragma once
// The five tabs at the bottom of the main screen, one per page of the pager. A press raises
// ChangeMainFunc for the tab's page; other code that switches pages marks the tab with
// BNavigationBarChange [ViewType]. Every second the tabs' red dots are recomputed from the feature
// models (a model not in this build shows no dot). The bar also answers ShowRoleRewardView (the
// partner idle-reward prompt or the sign-in window) and slides out and in for the home page's build
// mode. It opens once at boot and stays open.
//
// A press is refused during the tab cool-down (the pager's slide duration, restarted by every
// selection; 0.3 s when the pager is not there when the bar wakes), while the pager slides, and for
// the tab already selected.
//
// The tab effects run on event chains: the memories tab's press plays its runner (memoryBtnRunner)
// and each selection plays the selected tab's animator (spineHelper) on its icon.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Text;
class RectTransform;
}  // namespace engine
class UIRedPoint;
struct UserData;
namespace UIEC {
class UIECAnimator;
class UIECRunner;
}  // namespace UIEC

// The look of one tab button.
class NBarBtnItem : public engine::Component {
public:
    static constexpr float kSelWidth = 176;
    static constexpr float kWidth = 137;

    engine::Node* Bg = nullptr;
    engine::Node* SelBg = nullptr;
    engine::Node* Icon = nullptr;
    engine::Text* Title = nullptr;
    engine::Vec2 _size{kWidth, 130};
    engine::Vec3 _scale{0.9f, 0.9f, 0.9f};
    engine::Vec3 _selScale{1.1f, 1.1f, 1.1f};

    void SetSelect(bool isSel);
};

class BottomNavigationBar : public BaseView {
public:
    static constexpr int kTabCount = 5;
    static constexpr float kDefaultCD = 0.3f;
    static constexpr int kGuideWorkLockFrom = 30700;  // the jobs tab is refused in the tutorial
    static constexpr int kGuideWorkLockTo = 40200;    // between these two steps
    static constexpr int kSignLimitId = 37;
    static constexpr const char* kNotWired = "待接入";

    static inline BottomNavigationBar* instance = nullptr;

    engine::Node* MainNode = nullptr;
    engine::RectTransform* RTransform = nullptr;
    std::array<NBarBtnItem*, kTabCount> BtnList{};
    UIRedPoint* upgradeRed = nullptr;
    UIRedPoint* workRed = nullptr;
    UIRedPoint* houseRed = nullptr;
    UIRedPoint* lotteryRed = nullptr;
    UIRedPoint* memoryRed = nullptr;
    engine::Node* lockImage = nullptr;
    std::string desc;  // the gacha tab's lock message
    UIEC::UIECRunner* memoryBtnRunner = nullptr;
    std::array<UIEC::UIECAnimator*, kTabCount> spineHelper{};

    int selected() const { return _type; }
    float changeCD() const { return _changeCD; }
    float cdLeft() const { return _curCD; }
    bool isOpen() const { return _isOpen; }

    void OnBtnClick(int index);
    void SetSelect(int index);
    void OpenOrHide(bool isHide);
    void Show();
    void Hide();
    void RunChangeCD() { _curCD = _changeCD; }
    void RefreshRedPoints();
    void RefreshLotteryLock();

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool PressAllowed(int index);
    void OnBarChange(int viewType);
    void ShowRoleRewardTipsView();
    void PlayTabEffect(int index);
    void SlideBody(bool out);

    UserData* userData = nullptr;
    int _type = -1;
    engine::SequencePtr _sequence;
    bool _isOpen = true;
    float _changeCD = kDefaultCD;
    float _curCD = 0;
};
