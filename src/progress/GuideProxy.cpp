#include "progress/GuideProxy.h"

#include <algorithm>

#include "core/platform/Platform.h"
#include "engine/core/Log.h"
#include "core/save/PlayerPrefsManager.h"
#include "progress/GuideSeam.h"
#include "progress/TaskProxy.h"
#include "state/HouseProxy.h"
#include "state/StateHooks.h"

namespace {

constexpr int kEnd = static_cast<int>(GuideStepEnum::End);

void Names(std::map<int, std::string>& d, int from, int to, const std::string& prefix, int offset,
           const std::string& suffix = "") {
    for (int g = from; g <= to; ++g) d[g] = prefix + std::to_string(g - offset) + suffix;
}

std::map<int, std::string> ReportNames() {
    std::map<int, std::string> d;
    Names(d, 101, 105, "漫画", 100);
    const char* opening[] = {"新手1-1（阿木思考）", "新手1-2（对话1）", "新手1-3（对话2）", "新手1-4（对话3）",
                             "新手1-5（对话4）"};
    for (int i = 0; i < 5; ++i) d[201 + i] = opening[i];
    const char* job[] = {"新手2-1（点击打工）", "新手2-2（打工说明）", "新手2-3（开始打工）", "新手2-4（加速说明）",
                         "新手2-5（打工结算）", "新手2-6（放置领取）", "新手2-7（回到住所）"};
    for (int i = 0; i < 7; ++i) d[301 + i] = job[i];
    Names(d, 401, 408, "新手3-", 400, "（建造指引）");
    d[409] = "新手3-9（任务说明）";
    d[410] = "新手3-10（奖励说明）";
    Names(d, 411, 418, "新手3-", 400);
    Names(d, 421, 430, "新手3-", 400);
    d[4301] = "新手3-301";
    d[4302] = "新手3-302";
    Names(d, 431, 436, "新手3-", 400);
    Names(d, 441, 446, "新手3-", 400);
    Names(d, 451, 454, "新手3-", 400);
    const char* chapter[] = {"新手4-1（对话）",     "新手4-2（对话）",     "新手4-3（对话）", "新手4-4（厕所说明）",
                             "新手4-5（厕所解锁2）", "新手4-6（解锁加速）", "新手4-7（弹窗关闭）"};
    for (int i = 0; i < 7; ++i) d[501 + i] = chapter[i];
    Names(d, 601, 606, "新手5-", 600);
    d[701] = "新手6-1（厕所解锁2）";
    d[702] = "新手6-2（解锁加速）";
    d[703] = "新手6-3（弹窗关闭）";
    Names(d, 704, 707, "新手6-", 700, "（抽奖）");
    Names(d, 708, 711, "新手6-", 700, "（送礼）");
    Names(d, 712, 713, "新手6-", 700, "（放置奖励）");
    Names(d, 721, 731, "新手6-", 700, "（换装）");
    Names(d, 801, 804, "新手7-", 800, "（第一章结束）");
    return d;
}

// Where a restart resumes when `step` is the first unfinished novice step.
int ResumeOf(int step) {
    switch (step) {
        case 41000: case 41100: case 41200:
            GuideProxy::StepEnd(41000);
            return 41100;
        case 41300: case 41400: return 41300;
        case 41500: case 42100: case 42700: case 43000: return step;
        // The get-more popup that 42900 points into is not open after a restart: its "+" opens it.
        case 42900: return 42800;
        case 41600: case 41700: case 41800: return 41500;
        case 42200: case 42300: case 42400: return 42100;
        case 42500: case 42600:
            GuideProxy::StepEnd(42500);
            return 42600;
        case 42800: return 42700;
        case 430100: return 43000;
        default: break;
    }
    if (step / 100 % 10 == 1) return step;
    return step / 10000 * 10000 + 100;  // the first step of its ten-thousand group
}

}  // namespace

const std::array<int, 41>& GuideProxy::NoviceList() {
    static const std::array<int, 41> list = [] {
        std::array<int, 41> l{};
        size_t i = 0;
        for (int s = 20100; s <= 20500; s += 100) l[i++] = s;
        for (int s = 30100; s <= 30700; s += 100) l[i++] = s;
        for (int s = 40100; s <= 41800; s += 100) l[i++] = s;
        for (int s = 42100; s <= 43000; s += 100) l[i++] = s;
        l[i++] = 430100;
        return l;
    }();
    return list;
}

std::vector<int>& GuideProxy::data() {
    return PlayerPrefsManager::userData.Guide;
}

void GuideProxy::Init() {
    guideDesc_ = ReportNames();
}

bool GuideProxy::IsEnd(int step) {
    const auto& d = data();
    return std::find(d.begin(), d.end(), step) != d.end();
}

bool GuideProxy::IsAllEnd() {
    return std::all_of(kAllEndSteps.begin(), kAllEndSteps.end(), [](int s) { return IsEnd(s); });
}

void GuideProxy::StepEnd(int step) {
    if (IsEnd(step)) return;
    data().push_back(step);
    Platform::ReportGameGuide(step / 100, GetGuidDesc(step / 100));
    PlayerPrefsManager::Save();
}

void GuideProxy::FinishAll() {
    for (int step : kGuideStepValues) StepEnd(step);
}

std::string GuideProxy::GetGuidDesc(int group) {
    auto it = guideDesc_.find(group);
    return it == guideDesc_.end() ? std::string() : it->second;
}

int GuideProxy::GetNoviciateCurStep() {
    return CurStepOf(std::vector<int>(NoviceList().begin(), NoviceList().end()));
}

bool GuideProxy::IsNoviceEnd() {
    return std::all_of(NoviceList().begin(), NoviceList().end(), [](int s) { return IsEnd(s); });
}

int GuideProxy::GetChapterResumeStep() {
    const RoomInfo* wc = HouseProxy::GetRoomInfo(HouseProxy::WCRoomId);
    bool wcLocked = wc && wc->LockState == static_cast<int>(LockEnum::Lock);
    // 70200 and 70300 point into the WC's unlock window, which a restart has closed; the WC's
    // countdown runs, so they are over, as when the window finds the WC unlocking.
    if (IsEnd(70100) && !IsEnd(70300) && wc && !wcLocked) {
        StepEnd(70200);
        StepEnd(70300);
    }
    // 50500 points at the WC's unlock button, which 50400 brings on the screen; once the WC is
    // no longer locked there is no such button and the step is over.
    if (!IsEnd(50400) || IsEnd(50500)) return kEnd;
    if (wcLocked) return 50400;
    engine::Log::Warning("GuideProxy: step 50500 ends: the WC is no longer locked");
    StepEnd(50500);
    return kEnd;
}

int GuideProxy::CurStepOf(const std::vector<int>& steps) {
    for (int step : steps)
        if (!IsEnd(step)) return ResumeOf(step);
    return kEnd;
}

bool GuideProxy::CheckGuide70400Start() {
    if (!GuideSeam::ViewExists()) return false;
    const RoomInfo* wc = HouseProxy::GetRoomInfo(HouseProxy::WCRoomId);
    return wc && wc->LockState == static_cast<int>(LockEnum::Open) && IsEnd(70300) && !IsEnd(70600);
}

bool GuideProxy::CheckGuide70800Start() {
    return GuideSeam::ViewExists() && IsEnd(70600) && !IsEnd(71100);
}

bool GuideProxy::CheckGuide71200Start() {
    return GuideSeam::ViewExists() && IsEnd(71100) && !IsEnd(71300);
}

bool GuideProxy::CheckGuide80100Start() {
    // Until its last step has ended, not only its first: a quit after 80100 starts the sequence
    // over, so the tutorial can still end. Never while the sequence runs.
    int cur = StateHooks::GuideCurStep();
    if (!GuideSeam::ViewExists() || IsEnd(80400) || (cur >= 80100 && cur <= 80400)) return false;
    if (TaskProxy::MainChapterID() == 1) return TaskProxy::IsAllMainRewardGet() && TaskProxy::IsAllBoxRewardGet();
    for (int step : {80100, 80200, 80300, 80400}) StepEnd(step);
    return false;
}

void GuideProxy::Reset() {
    guideDesc_.clear();
}
