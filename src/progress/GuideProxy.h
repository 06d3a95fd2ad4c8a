#pragma once
// The tutorial's progress: the finished steps of the save record (UserData::Guide, in the order they
// finished, each once), whether a step or the whole tutorial is finished, finishing a step (reported
// by group and saved), the novice list's resume point after a restart and the predicates that start
// the later sequences. "The tutorial window exists" is GuideSeam::ViewExists (GuideView::instance).

#include <array>
#include <map>
#include <string>
#include <vector>

#include "progress/GuideStepEnum.h"

class GuideProxy {
public:
    // The novice tutorial: the opening, the first job, the first building, promote and chores.
    static const std::array<int, 41>& NoviceList();
    // The last steps of the six sequences that make the whole tutorial.
    static constexpr std::array<int, 6> kAllEndSteps = {430100, 50500, 60600, 70300, 72100, 80400};

    static void Init();  // binds UserData::Guide and fills the report names
    static bool IsEnd(int step);
    static bool IsAllEnd();
    // Appends, reports (group = step / 100) and saves; nothing for a finished step.
    static void StepEnd(int step);
    // Every value of GuideStepEnum, None and End included, each with its report (the build switch
    // GameConfig::isGuide off).
    static void FinishAll();
    static std::string GetGuidDesc(int group);  // the report name, or empty text
    static int GetNoviciateCurStep();           // may mark 41000 or 42500 finished on the way
    static int GetCollectionCurStep() { return CurStepOf({}); }
    static bool IsNoviceEnd();  // every step of the novice list has ended
    // Where a chapter sequence whose start no longer applies resumes after a restart (End: none);
    // steps whose window a restart closed for good are marked finished on the way.
    static int GetChapterResumeStep();
    // The resume step over a list of steps: End when all are finished.
    static int CurStepOf(const std::vector<int>& steps);

    static bool CheckGuide70400Start();
    static bool CheckGuide70800Start();
    static bool CheckGuide71200Start();
    static bool CheckGuide80100Start();  // in a later chapter: marks 80100 to 80400 and says no

    static void Reset();

private:
    static std::vector<int>& data();
    static inline std::map<int, std::string> guideDesc_;
};
