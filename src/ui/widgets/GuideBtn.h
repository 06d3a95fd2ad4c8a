#pragma once
// Registers a button with the tutorial window as the target of the tutorial steps it lists. With
// IsAutoMark it marks every listed step MarkDelay seconds after it first starts (and again each
// time it is enabled when IsEnableMark is also set); disabling it cancels both pending marks.
// Cards and list rows mark an explicit step when they are filled with the data that step needs
// (DoMark / DoMarkLater). A later mark of a step replaces the earlier button.
//
// The tutorial window answers the marks through `markGuideBtn`; while it is unset (no tutorial
// window) nothing is marked. Steps are the tutorial's step numbers (0 = None).
//
// Which window carries a marker for which step is declared when the features register
// (`Declare`), so the tutorial's step table can check at load that every step it focuses has one.

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Node;
class Transform;
}  // namespace engine

class GuideBtn : public engine::Component {
public:
    HM_CLONEABLE(GuideBtn)
    using MarkFn = std::function<void(int step, engine::Transform& button)>;
    static inline MarkFn markGuideBtn;  // GuideView.MarkGuideBtn while the tutorial window exists

    bool IsAutoMark = true;
    bool IsEnableMark = false;
    std::vector<int> GuideStep;  // the steps this button serves
    float MarkDelay = 0.5f;
    int _scheduleId1 = 0;  // the mark after the first start
    int _scheduleId2 = 0;  // the mark after an enable

    GuideBtn() = default;
    GuideBtn(const GuideBtn& o)
        : Component(o), IsAutoMark(o.IsAutoMark), IsEnableMark(o.IsEnableMark), GuideStep(o.GuideStep),
          MarkDelay(o.MarkDelay) {}

    // Marks this button for `step` (0: the first listed step). Nothing without a tutorial window,
    // or when the step list is empty, even for an explicit step.
    void DoMark(int step = 0);
    // DoMark(step) `delay` seconds later, if the button still exists then.
    void DoMarkLater(int step, float delay);
    // A marker on `button` serving `steps` (the one already there, when there is one). Buttons of
    // windows that open and close again usually mark on each enable too.
    static GuideBtn* Attach(engine::Node& button, std::vector<int> steps, bool isAutoMark = true,
                            bool isEnableMark = false);

    // Which window marks a step: registration files declare their markers.
    static void Declare(int step, const std::string& owner);
    static void Declare(std::initializer_list<int> steps, const std::string& owner);
    static std::string DeclaredOwner(int step);  // "" when no window marks the step
    static const std::map<int, std::string>& Declared();

    static void Reset();  // forgets the hook and the declarations

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int ScheduleMarkAll();
};
