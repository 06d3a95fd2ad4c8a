// Lines and options built from the dialogue tables: filtered by id, ordered by sub id whatever the
// file order, texts from the language table, and the option cost picked by the house level.
#include "ProgressFixture.h"
#include "progress/EventTalkProxy.h"
#include "state/HouseProxy.h"

namespace progress {
namespace {

using EventTalkProxyTest = ProgressTest;

const std::map<std::string, std::string> kTables = {
    {"RandomEventsDialogue.txt", "1^7^3^2^8800003\n2^7^1^1^8800001\n3^8^1^4^8800004\n4^7^2^3^8800002\n"},
    {"RandomEventsOptions.txt",
     "1^5^2^8800002^2^1^100|200|300^11^8800004^2\n"
     "2^5^1^8800001^0^0^0^12^8800003^3\n"
     "3^6^1^8800001^1^4^50^13^8800003^2\n"},
};

TEST_F(EventTalkProxyTest, LinesOfOneDialogueComeInSubIdOrderWithTheirTexts) {
    Start(kTables);
    EventTalkList lines = EventTalkProxy::GetRandomEventTalkData(7);
    ASSERT_EQ(lines.size(), 3u);
    std::vector<int> roles, subs;
    for (const EventTalkData& l : lines) {
        roles.push_back(l.roldID);
        subs.push_back(l.subid);
    }
    EXPECT_EQ(subs, (std::vector<int>{1, 2, 3}));
    // Roles 1, 3, 2 come from the second, fourth and first rows, which shows that whole rows were
    // sorted and not the sub ids alone.
    EXPECT_EQ(roles, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(lines[0].talkString, CfgManager::GetLanguage(8800001));
    EXPECT_EQ(lines[2].talkString, CfgManager::GetLanguage(8800003));
    // An id that no row has gives an empty list, not an error.
    EXPECT_TRUE(EventTalkProxy::GetRandomEventTalkData(99).empty());
}

TEST_F(EventTalkProxyTest, OptionsComeInOrderAndTheCostFollowsTheHouseLevel) {
    Start(kTables);
    HouseProxy::NextUnlockFloor = 2;
    std::vector<EventTalkOptionData> options = EventTalkProxy::GetRandomEventOptionData(5);
    ASSERT_EQ(options.size(), 2u);
    // Sub id 1 stands second in the file but has to come first here. Its single cost of 0 is used
    // as it is.
    const EventTalkOptionData& free = options[0];
    EXPECT_EQ(free.subid, 1);
    EXPECT_EQ(free.optionString, CfgManager::GetLanguage(8800001));
    EXPECT_EQ(free.conditions2, 0);
    EXPECT_EQ(free.dropId, 12);
    EXPECT_EQ(free.resultStingID, 8800003);
    EXPECT_EQ(free.multiple, 3);
    EXPECT_EQ(options[1].optionType, 2);
    EXPECT_EQ(options[1].conditions1, 1);

    struct Case {
        int nextUnlockFloor, cost;
    };
    // The cost is the list entry at NextUnlockFloor - 2, held between the first and the last: 3
    // takes index 1, which is 200, while 0 and 1 stay at the first entry and 9 at the third.
    for (Case c : {Case{0, 100}, Case{1, 100}, Case{2, 100}, Case{3, 200}, Case{4, 300}, Case{9, 300}}) {
        HouseProxy::NextUnlockFloor = c.nextUnlockFloor;
        // The options are built again on each pass because the cost is picked when they are asked
        // for. A list kept from before would hold the old cost.
        EXPECT_EQ(EventTalkProxy::GetRandomEventOptionData(5)[1].conditions2, c.cost)
            << "NextUnlockFloor " << c.nextUnlockFloor;
    }
    EXPECT_TRUE(EventTalkProxy::GetRandomEventOptionData(42).empty());
}

TEST_F(EventTalkProxyTest, TheShippedTutorialTalksAndEventDialoguesHaveLines) {
    Start();
    // Checked against the tables that Start loads when none are passed in. Roles have to lie
    // between 1 and 6 for the lines of these ids.
    for (int id : {202, 401, 407, 501, 601, 1001, 1012}) {
        EventTalkList lines = EventTalkProxy::GetRandomEventTalkData(id);
        ASSERT_FALSE(lines.empty()) << id;
        for (const EventTalkData& l : lines) {
            EXPECT_FALSE(l.talkString.empty()) << id;
            EXPECT_GE(l.roldID, 1) << id;
            EXPECT_LE(l.roldID, 6) << id;
        }
    }
}

}  // namespace
}  // namespace progress
