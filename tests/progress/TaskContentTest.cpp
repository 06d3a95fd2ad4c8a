// Every shipped task can be met in play: its parameters name things the game has (an attribute some
// furniture or gift raises, a floor, part, room, job, promote course, item, photo wall, collection, mini-game,
// chapter, random event or car that exists), within what they reach (a part's or a job's top level,
// a chapter's tasks and boxes, a floor's full progress), and gifts go to a character with a gift button (the
// lead has none; 999 is any character).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/CfgManager.h"
#include "progress/TaskType.h"
#include "state/AttType.h"
#include "state/RoleProxy.h"
#include "support/TableOverlay.h"

namespace {

constexpr int kAnyRole = 999;

template <class T>
bool Has(int id) {
    return CfgManager::GetCfg<T>(id, false) != nullptr;
}

// Furniture raises attributes; gifts raise the five favours (AttFavor1 to AttFavor5).
bool SomethingRaises(int attType) {
    for (const AttCfg* row : CfgManager::GetCfgList<AttCfg>())
        if (std::find(row->AttType.begin(), row->AttType.end(), attType) != row->AttType.end()) return true;
    int favour = attType - static_cast<int>(AttType::AttFavor1);
    if (favour < 0 || favour > 4) return false;
    for (const GiftCfg* g : CfgManager::GetCfgList<GiftCfg>()) {
        const int gives[] = {g->AttFavor1, g->AttFavor2, g->AttFavor3, g->AttFavor4, g->AttFavor5};
        if (gives[favour] > 0) return true;
    }
    return false;
}

size_t ChapterTasks(const ThreadTaskCfg& c) {
    return c.Chain1TaskId.size() + c.Chain2TaskId.size() + c.Chain3TaskId.size();
}

// Why the task cannot be met, or empty.
std::string Unmet(const TaskCfg& t) {
    int v1 = t.typeValue1, v2 = t.typeValue2;
    const ThreadTaskCfg* chapter = CfgManager::GetCfg<ThreadTaskCfg>(v1, false);
    switch (static_cast<TaskType>(t.taskType)) {
        case TaskType::Task1: return SomethingRaises(v1) ? "" : "nothing raises attribute " + std::to_string(v1);
        case TaskType::Task2: return Has<BuildFloorCfg>(v1) && v2 > 0 && v2 <= 100 ? "" : "no such floor or progress";
        case TaskType::Task3: {
            const BuildPartsCfg* part = CfgManager::GetCfg<BuildPartsCfg>(v1, false);
            return part && v2 <= part->MaxLv ? "" : "no such part or level";
        }
        case TaskType::Task4:
        case TaskType::Task14: return Has<BuildRoomCfg>(v1) ? "" : "no such room";
        case TaskType::Task5: return Has<BuildFloorCfg>(v1) ? "" : "no such floor";
        case TaskType::Task6: return (v1 == 0 || Has<WorkCfg>(v1)) && v2 > 0 ? "" : "no such job";
        case TaskType::Task7:
            if (v1 == RoleProxy::AmuRoleId) return "the lead has no gift button";
            return v1 == kAnyRole || Has<RoleCfg>(v1) ? "" : "no such character";
        case TaskType::Task8:
        case TaskType::Task9:
        case TaskType::Task22: return Has<ItemCfg>(v1) ? "" : "no such item";
        case TaskType::Task10: return Has<PhotoWallCfg>(v1) ? "" : "no such photo wall";
        case TaskType::Task11: return Has<CollectionHouseCfg>(v1) ? "" : "no such collection";
        case TaskType::Task12: return Has<GameCfg>(v1) ? "" : "no such mini-game";
        case TaskType::Task13: return v1 == 0 || Has<PromoteCfg>(v1) ? "" : "no such promote course";
        case TaskType::Task15: return v1 == 1 || v1 == 2 ? "" : "not money or diamonds";
        case TaskType::Task16:
        case TaskType::Task17:
        case TaskType::Task23:
        case TaskType::Task24:
        case TaskType::Task26: return v1 > 0 ? "" : "no count to reach";
        case TaskType::Task18:
            return chapter && v2 > 0 && static_cast<size_t>(v2) <= ChapterTasks(*chapter) ? "" : "no such chapter or count";
        case TaskType::Task19: return Has<RandomEventsCfg>(v1) ? "" : "no such random event";
        case TaskType::Task20: {
            const WorkCfg* job = CfgManager::GetCfg<WorkCfg>(v1, false);
            return job && v2 <= job->MaxLevel ? "" : "no such job or level";
        }
        case TaskType::Task21:
            return chapter && v2 >= 1 && static_cast<size_t>(v2) <= chapter->Value1.size() ? "" : "no such chapter box";
        case TaskType::Task25: return Has<TransportationCfg>(v1) ? "" : "no such car";
    }
    return "unknown task type " + std::to_string(t.taskType);
}

TEST(TaskContentTest, EveryShippedTaskCanBeMetInPlay) {
    ASSERT_TRUE(hmtest::LoadShippedOver({}));
    auto tasks = CfgManager::GetCfgList<TaskCfg>();
    ASSERT_FALSE(tasks.empty());
    for (const TaskCfg* t : tasks) {
        std::string why = Unmet(*t);
        EXPECT_TRUE(why.empty()) << "task " << t->Id << " (type " << t->taskType << ", " << t->typeValue1 << ", "
                                 << t->typeValue2 << "): " << why;
    }
}

// The check itself: the rows the tables shipped with before were refused for their reasons.
TEST(TaskContentTest, AGiftToTheLeadAndAMissingEventAreRefused) {
    ASSERT_TRUE(hmtest::LoadShippedOver({}));
    TaskCfg t;
    t.taskType = 7, t.typeValue1 = 1, t.typeValue2 = 3;
    EXPECT_EQ(Unmet(t), "the lead has no gift button");
    t.typeValue1 = kAnyRole;
    EXPECT_EQ(Unmet(t), "");
    t.taskType = 19, t.typeValue1 = 1, t.typeValue2 = 1;
    EXPECT_EQ(Unmet(t), "no such random event");
}

}  // namespace
