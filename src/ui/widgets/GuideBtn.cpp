/*
 * Marks reach the tutorial through one static hook, at once or by scheduled calls that hold a
 * handle, so a button destroyed in the meantime is skipped. Start and OnEnable keep separate
 * schedule ids, and OnDisable cancels both. The declarations are an independent static table from
 * step to owner, which marking does not consult.
 */
#include "ui/widgets/GuideBtn.h"

#include <utility>

#include "core/time/ScheduleHelper.h"
#include "engine/core/Node.h"

namespace {
// Built on first use, so declarations made during static initialisation find the map ready.
std::map<int, std::string>& Declarations() {
    static std::map<int, std::string> d;
    return d;
}
}  // namespace

void GuideBtn::DoMark(int step) {
    if (!node() || !markGuideBtn || GuideStep.empty()) return;
    if (step == 0) step = GuideStep.front();
    markGuideBtn(step, *transform());
}

// The schedule id is not kept, so OnDisable does not cancel this mark.
void GuideBtn::DoMarkLater(int step, float delay) {
    engine::Handle<GuideBtn> self(this);
    ScheduleHelper::ScheduleOnce([self, step] {
        if (GuideBtn* b = self.get()) b->DoMark(step);
    }, delay);
}

GuideBtn* GuideBtn::Attach(engine::Node& button, std::vector<int> steps, bool isAutoMark, bool isEnableMark) {
    GuideBtn* b = button.GetComponent<GuideBtn>();
    if (!b) b = button.AddComponent<GuideBtn>();
    b->GuideStep = std::move(steps);
    b->IsAutoMark = isAutoMark;
    b->IsEnableMark = isEnableMark;
    return b;
}

void GuideBtn::Declare(int step, const std::string& owner) {
    // Declaring a step again replaces its earlier owner.
    Declarations()[step] = owner;
}

void GuideBtn::Declare(std::initializer_list<int> steps, const std::string& owner) {
    for (int step : steps) Declare(step, owner);
}

std::string GuideBtn::DeclaredOwner(int step) {
    auto it = Declarations().find(step);
    return it == Declarations().end() ? std::string() : it->second;
}

const std::map<int, std::string>& GuideBtn::Declared() {
    return Declarations();
}

void GuideBtn::Reset() {
    markGuideBtn = nullptr;
    Declarations().clear();
}

int GuideBtn::ScheduleMarkAll() {
    engine::Handle<GuideBtn> self(this);
    return ScheduleHelper::ScheduleOnce([self] {
        GuideBtn* b = self.get();
        if (!b) return;
        std::vector<int> steps = b->GuideStep;  // a mark may change the list
        for (int step : steps) {
            // A mark may also destroy the button, so the handle is asked again before each step.
            if (!self.get()) return;
            b->DoMark(step);
        }
    }, MarkDelay);
}

void GuideBtn::Start() {
    if (!IsAutoMark || GuideStep.empty()) return;
    _scheduleId1 = ScheduleMarkAll();
}

void GuideBtn::OnEnable() {
    if (!IsAutoMark || !IsEnableMark || GuideStep.empty()) return;
    // Drops a mark still waiting from an earlier enable, so quick toggling does not pile them up.
    ScheduleHelper::UnSchedule(_scheduleId2);
    _scheduleId2 = ScheduleMarkAll();
}

void GuideBtn::OnDisable() {
    ScheduleHelper::UnSchedule(_scheduleId1);
    ScheduleHelper::UnSchedule(_scheduleId2);
    _scheduleId1 = _scheduleId2 = 0;
}
