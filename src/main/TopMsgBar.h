#pragma once
// The status bar at the top of the main screen: the role button with its red dot (opens the role
// window) and the mood and spirit readouts with their add buttons (the get-more popup, or a toast
// when the attribute is full). The red dot is recomputed every second while the bar is enabled, by
// one timer; a model not in this build adds no dot. On a screen taller than 16:9 the bar sits 40
// units lower. It opens once at boot and stays open.
//
// Also here: TopMsgAttItem (one attribute readout), TopMenuItem (the look of one tab of a page's top
// menu) and BenefitTips (a "+N" label).

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "state/AttType.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ProgressBar;

class TopMsgAttItem : public engine::Component {
public:
    ProgressBar* PGBar = nullptr;
    engine::Text* ValueText = nullptr;
    engine::Text* RecovertText = nullptr;
    AttType CurType = AttType::Mood;
    AttType LimitType = AttType::AttMood;

    // Redraws value and bar; a payload naming another attribute is ignored.
    void Refresh(const ViewData& prams);
    void RefreshCD();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int _scheduleId = 0;
};

class TopMenuItem : public engine::Component {
public:
    engine::Image* imageMenuBg = nullptr;
    engine::Image* imageMenuSelBg = nullptr;
    engine::Text* textTitle = nullptr;
    engine::Vec3 _scale{0.9f, 0.9f, 0.9f};
    engine::Vec3 _selScale{1.1f, 1.1f, 1.1f};

    void RefeshUI(bool isSelected);
};

class BenefitTips : public engine::Component {
public:
    engine::Text* textNum = nullptr;
    void SetUI(float num);  // "+" and the number in its shortest form: 1.5 gives "+1.5", 2 "+2"
};

class TopMsgBar : public BaseView {
public:
    static constexpr float kLongScreenDrop = -40;
    static constexpr int kMoodItem = 107;    // the mood attribute's item
    static constexpr int kSpiritItem = 106;  // the spirit attribute's item

    static inline TopMsgBar* instance = nullptr;

    engine::Node* MainObj = nullptr;
    engine::Node* HeadNode = nullptr;
    engine::Node* RoleRedPoint = nullptr;
    TopMsgAttItem* moodItem = nullptr;
    TopMsgAttItem* spiritItem = nullptr;

    bool isHeadOpen() const { return _isOpen; }
    int redPointTimer() const { return _schedule; }

    void OnRoleBtnClick();
    void OnAddMoodBtnClick();
    void OnAddSpiritClick();
    void Show();
    void Hide();
    void HideHead(bool isHide);
    void CheckRedPoint();

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void AddAtt(AttType value, AttType limit, int item, const char* fullToast);

    engine::SequencePtr _sequence;
    bool _isOpen = true;
    int _schedule = 0;
};
