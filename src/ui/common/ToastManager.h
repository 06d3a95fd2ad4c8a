#pragma once
// Toasts: short message cards stacked on the main canvas. Each lives 2.1 s from its creation: it
// grows in vertically over 0.2 s (during a 2 s pause) and then shrinks away in 0.1 s. Tips toasts
// always show; a TaskComplete toast shows only once tutorial step 44600 is finished (UIHooks) and
// while no other TaskComplete toast is on screen. Toasts run on unscaled time, so they come and go
// also while the game is frozen (time scale 0).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Text;
}

enum class ToastEnum : int { Tips = 0, TaskComplete = 1 };

class ToastItemCtl : public engine::Component {
public:
    HM_CLONEABLE(ToastItemCtl)
    static constexpr float kPauseSeconds = 2.0f;
    static constexpr float kShrinkSeconds = 0.1f;

    engine::Text* TitleText = nullptr;
    engine::Text* TipsText = nullptr;

    ToastEnum TEType() const { return _type; }
    void SetData(ToastEnum type, const std::string& tipsStr);

    ToastItemCtl() = default;
    ToastItemCtl(const ToastItemCtl& o) : Component(o), TitleText(o.TitleText), TipsText(o.TipsText) {}
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    ToastEnum _type = ToastEnum::Tips;
    engine::SequencePtr sequence_;
};

class ToastManager : public engine::Component {
public:
    static constexpr int kGuideStep = 44600;
    static constexpr float kGrowSeconds = 0.2f;

    engine::Node* toastLayoutGroup = nullptr;
    engine::Node* tipsGo = nullptr;  // the template, kept inactive

    static ToastManager* instance() { return instance_; }
    static void ShowToast(const std::string& strText, ToastEnum type);
    static void RemoveItem(ToastItemCtl* item);
    static const std::vector<ToastItemCtl*>& Items() { return _itemList; }
    static void Reset();

protected:
    void Awake() override { instance_ = this; }
    void OnDestroy() override;

private:
    static inline ToastManager* instance_ = nullptr;
    static inline std::vector<ToastItemCtl*> _itemList;
};
