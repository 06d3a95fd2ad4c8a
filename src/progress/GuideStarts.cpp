#include "progress/GuideStarts.h"

#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "jobs/UpgradeProxy.h"
#include "progress/GuideProxy.h"
#include "progress/GuideView.h"

namespace {

constexpr int kWorkTimes44100 = 3;  // jobs settled since 30100 before the second course

void ShowNextFrame(int step, bool markDone = false, float delay = 0) {
    ScheduleHelper::ScheduleOnce(
        [step, markDone] {
            if (!GuideView::instance) return;
            GuideView::instance->Show(step);
            if (markDone) GuideProxy::StepEnd(step);
        },
        delay);
}
bool Done(int step) {
    return GuideProxy::IsEnd(step);
}
bool Second44100() {
    return PlayerPrefsManager::userData.GuideWorkTimes >= kWorkTimes44100 && !Done(44100);
}

}  // namespace

void GuideStarts::OnHomeOpen() {
    GuideView* v = GuideView::instance;
    if (!v) return;
    if (Done(30500) && !Done(40100)) {
        ShowNextFrame(40100);
    } else if (!GuideProxy::IsNoviceEnd()) {
        return;  // the later sequences wait for the novice list, also when a restart replays it
    } else if (Second44100() && !UpgradeProxy::IsUpgrading()) {
        // 0.3 s on: after the step whose focus opened the home page has hidden its window.
        ShowNextFrame(44100, false, 0.3f);
    } else if (GuideProxy::CheckGuide80100Start()) {
        v->Show(80100);
    } else if (Done(44600) && !Done(45200)) {
        v->Show(45100);
    } else if (GuideProxy::CheckGuide70400Start()) {
        v->Show(70400);
    }
}

void GuideStarts::OnHomeLoaded() {
    GuideView* v = GuideView::instance;
    if (!v || !GuideProxy::IsNoviceEnd()) return;  // the novice resume runs first
    if (Second44100()) {
        ShowNextFrame(44100);
    } else if (GuideProxy::CheckGuide80100Start()) {
        v->Show(80100);
    } else if (GuideProxy::CheckGuide70400Start()) {
        v->Show(70400);
    } else if (GuideProxy::CheckGuide70800Start()) {
        v->Show(70800);
    } else if (GuideProxy::CheckGuide71200Start()) {
        v->Show(71200);
    } else if (Done(44600) && !Done(45100)) {
        ShowNextFrame(45100, true);
    }
}
