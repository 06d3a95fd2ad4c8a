// The dress-up model: staging and committing choices, the gate and its new marks, mixing,
// the red points and the spare pieces, and where the window opens.
#include "characters/CharactersFixture.h"
#include "characters/DecorateCellState.h"
#include "characters/DecorateLink.h"
#include "characters/DecorateProxy.h"
#include "core/time/ScheduleHelper.h"
#include "state/StateHooks.h"

namespace characters {
namespace {

// Role 1: outfits A 610011 (worn) and B 610012 (10 fragments 510012). Room 1: walls 620011 (worn)
// and 620012, doors 630011 (worn) and 630012; room 2 has a wall row and a door row [0]. Floor 1
// opens the feature from 60 percent (the shipped limit).
const std::map<std::string, std::string> kTables = {
    {"DresUp.txt",
     "1^1^1^0^610011|610012\n"
     "2^2^1^2^620011|620012\n"
     "3^2^1^3^630011|630012\n"
     "4^2^2^2^620021|620022\n"
     "5^2^2^3^0\n"
     "6^1^1^0^610021\n"},  // a second row for role 1: the first stays
};
constexpr int kA = 610011, kB = 610012, kWall0 = 620011, kWall1 = 620012, kDoor0 = 630011, kDoor1 = 630012;

class DecorateProxyTest : public CharactersTest {
protected:
    void SetUp() override {
        CharactersTest::SetUp();
        Start(kTables);
        StateHooks::mainChapterFinishNum = [this](int) { return claims; };
        DecorateProxy::playTransition = [this] { ++transitions; };
    }
    // Frames of `seconds` in total, then one more (a timer runs on the frame after its delay).
    static void Pass(float seconds) {
        ScheduleHelper::Update(seconds);
        ScheduleHelper::Update(0);
    }
    static int Wall(int room) { return HouseProxy::GetRoomInfo(room)->WallDecorateId; }
    static int Door(int room) { return HouseProxy::GetRoomInfo(room)->DoorDecorateId; }
    static int Outfit(int role) { return RoleProxy::GetDecorateInfo(role)->DecorateId; }
    static std::vector<int> AllAtts() {
        std::vector<int> out;
        for (int t = 1; t <= 20; ++t) out.push_back(RoleProxy::GetAtt(static_cast<AttType>(t)));
        return out;
    }
    void Open() {
        claims = 15;  // the dress-up opens with chapter 1's fifteenth claim
        ASSERT_TRUE(DecorateProxy::CheckActive());
    }

    int claims = 0;
    int transitions = 0;
};

TEST_F(DecorateProxyTest, StagingKeepsOnlyRealChangesAndACloseWithoutThemDoesNothing) {
    ASSERT_EQ(Outfit(1), kA);
    ASSERT_EQ(Wall(1), kWall0);
    ASSERT_EQ(Door(1), kDoor0);
    EXPECT_EQ(DecorateProxy::GetRoleDresUpCfg(1)->Id, 1);  // the duplicate row is not indexed

    DecorateProxy::ChangeRoleWear(1, kB);
    EXPECT_TRUE(DecorateProxy::IsRoleWear(1, kB));
    EXPECT_FALSE(DecorateProxy::IsRoleWear(1, kA));
    DecorateProxy::ChangeRoleWear(1, kA);  // the worn one again withdraws the change
    EXPECT_TRUE(DecorateProxy::IsRoleWear(1, kA));
    EXPECT_FALSE(DecorateProxy::HasStaged());
    DecorateProxy::CheckChange();
    Pass(1);
    EXPECT_EQ(transitions, 0);
    EXPECT_EQ(Outfit(1), kA);

    DecorateProxy::ChangeRoomWear(1, DresUpRoomType::WallFloor, kWall1);
    DecorateProxy::ChangeRoomWear(1, DresUpRoomType::Door, kDoor1);
    DecorateProxy::ChangeRoomWear(1, DresUpRoomType::WallFloor, kWall0);
    EXPECT_TRUE(DecorateProxy::IsRoomWear(1, DresUpRoomType::WallFloor, kWall0));
    EXPECT_TRUE(DecorateProxy::IsRoomWear(1, DresUpRoomType::Door, kDoor1));
    DecorateProxy::CheckChange();
    Pass(0.5f);
    EXPECT_EQ(transitions, 1);
    EXPECT_EQ(Wall(1), kWall0);
    EXPECT_EQ(Door(1), kDoor1);
    EXPECT_FALSE(DecorateProxy::HasStaged());
}

TEST_F(DecorateProxyTest, TheCommitComesHalfASecondAfterTheTransitionAndAReverseRestoresTheSheet) {
    std::vector<int> before = AllAtts();
    std::vector<int> events;
    ListenerManager::Add(GEventType::RoleDresChange,
                         {{this, "t"}, [&](const EventArgs& a) { events.push_back(std::any_cast<int>(a[0])); }});
    ListenerManager::Add(GEventType::RoomDresChange,
                         {{this, "t"}, [&](const EventArgs& a) { events.push_back(100 + std::any_cast<int>(a[0])); }});
    DecorateProxy::ChangeRoleWear(1, kB);
    DecorateProxy::ChangeRoomWear(1, DresUpRoomType::WallFloor, kWall1);
    DecorateProxy::CheckChange();
    DecorateProxy::CheckChange();  // a second close before the commit commits once
    EXPECT_EQ(transitions, 2);
    Pass(0.45f);
    EXPECT_EQ(Outfit(1), kA);
    EXPECT_EQ(Wall(1), kWall0);
    Pass(0.1f);
    EXPECT_EQ(Outfit(1), kB);
    EXPECT_EQ(Wall(1), kWall1);
    EXPECT_EQ(events, (std::vector<int>{1, 101}));
    EXPECT_NE(AllAtts(), before);  // both carry a bundle

    DecorateProxy::ChangeRoleWear(1, kA);
    DecorateProxy::ChangeRoomWear(1, DresUpRoomType::WallFloor, kWall0);
    DecorateProxy::CheckChange();
    Pass(0.5f);
    EXPECT_EQ(Outfit(1), kA);
    EXPECT_EQ(AllAtts(), before);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(DecorateProxyTest, TheGateLatchesAndDropsTheMarksOfWhatCameBefore) {
    ItemProxy::AddItem(510012, 10);  // B is mixable
    ItemProxy::AddItem(kWall1, 1);   // obtained before the gate
    ItemProxy::AddItem(kB, 2);       // held twice: spare
    ItemProxy::AddItem(kB, -2);
    EXPECT_FALSE(DecorateProxy::IsRoleRedPoint());
    EXPECT_FALSE(DecorateProxy::IsFloorRedPoint());
    EXPECT_FALSE(DecorateProxy::IsFragmentRedPoint());
    EXPECT_TRUE(DecorateProxy::IsRoleRedPoint(1));  // the per-row questions still answer
    EXPECT_TRUE(DecorateProxy::IsNewGet(kWall1));
    EXPECT_FALSE(DecorateProxy::CheckActive());

    Open();
    EXPECT_FALSE(DecorateProxy::IsNewGet(kWall1));
    EXPECT_FALSE(DecorateProxy::HasNewGet());
    EXPECT_TRUE(DecorateProxy::IsRoleRedPoint());
    claims = 0;
    EXPECT_TRUE(DecorateProxy::CheckActive());  // latched

    ItemProxy::AddItem(kDoor1, 1);
    ItemProxy::AddItem(kDoor1, 1);  // one mark however often it comes
    EXPECT_TRUE(DecorateProxy::IsNewGet(kDoor1));
    EXPECT_TRUE(DecorateProxy::IsRoomRedPoint(1));
    DecorateProxy::RemoveNewGet(kDoor1);
    EXPECT_FALSE(DecorateProxy::HasNewGet());
}

TEST_F(DecorateProxyTest, MixingTakesTheFragmentsAndGrantsOnceAndMarksNew) {
    Open();
    int mixes = 0;
    ListenerManager::Add(GEventType::DecorateMix, {{this, "t"}, [&](const EventArgs&) { ++mixes; }});
    ItemProxy::AddItem(510012, 9);
    DecorateProxy::Mix(kB);  // 9 of 10: nothing
    EXPECT_EQ(ItemProxy::GetItemNum(kB), 0);
    EXPECT_EQ(mixes, 0);
    EXPECT_FALSE(DecorateProxy::IsRoleRedPoint(1));

    ItemProxy::AddItem(510012, 1);
    EXPECT_TRUE(DecorateProxy::IsRoleRedPoint(1));
    PlayerPrefsManager::needSave = false;
    DecorateProxy::Mix(kB);
    DecorateProxy::Mix(kB);  // a double tap mixes once
    EXPECT_EQ(ItemProxy::GetItemNum(kB), 1);
    EXPECT_EQ(ItemProxy::GetItemNum(510012), 0);
    EXPECT_EQ(mixes, 1);
    EXPECT_TRUE(PlayerPrefsManager::needSave);
    EXPECT_FALSE(DecorateProxy::IsCanMix(*DecorateProxy::GetRoleDresUpCfg(1)));
    EXPECT_TRUE(DecorateProxy::IsNewGet(kB));
    EXPECT_FALSE(DecorateProxy::IsFragmentRedPoint());
    DecorateProxy::Mix(999999);  // no such item: nothing
    EXPECT_EQ(mixes, 1);
}

TEST_F(DecorateProxyTest, SparePiecesMakeTheFragmentDotEachCountedOnce) {
    Open();
    // The two worn skins of room 1 share fragment 520001.
    EXPECT_TRUE(DecorateProxy::SpareIds().empty());
    EXPECT_FALSE(DecorateProxy::IsFragmentRedPoint());
    ItemProxy::AddItem(520001, 3);
    EXPECT_EQ(DecorateProxy::SpareIds(), (std::vector<int>{520001}));
    EXPECT_TRUE(DecorateProxy::IsFragmentRedPoint());
    ItemProxy::AddItem(520001, -3);
    ItemProxy::AddItem(kWall0, 1);  // held twice
    EXPECT_EQ(DecorateProxy::SpareIds(), (std::vector<int>{kWall0}));
}

TEST_F(DecorateProxyTest, ADoorRowOfNothingIsNeverRed) {
    Open();  // drops the marks of the first skins
    ItemProxy::AddItem(520022, 10);  // wall 620022 of room 2 becomes mixable
    EXPECT_TRUE(DecorateProxy::IsRoomRedPoint(2));
    ItemProxy::AddItem(520022, -10);
    EXPECT_FALSE(DecorateProxy::IsRoomRedPoint(2));
    DecorateProxy::AddNewGet(0);
    EXPECT_FALSE(DecorateProxy::IsRoomRedPoint(2));
    EXPECT_FALSE(DecorateProxy::IsRoomRedPoint(99));  // no row
    EXPECT_FALSE(DecorateProxy::IsRoleRedPoint(7));
}

TEST_F(DecorateProxyTest, TheCellStateFollowsOwnershipFragmentsAndTheWornTest) {
    Open();
    using F = DecorateFuncType;
    auto state = [](int id) { return DecorateCellState::Of(id, DecorateProxy::IsRoleWear(1, id)); };
    auto check = [&](int id, F type, bool dot, const std::string& text) {
        DecorateCellState s = state(id);
        EXPECT_EQ(s.type, type) << id;
        EXPECT_EQ(s.dot, dot) << id;
        EXPECT_EQ(s.buttonShown, type != F::Wear) << id;
        EXPECT_EQ(s.buttonText, text) << id;
    };
    check(kA, F::Wear, false, "");
    check(kB, F::Get, false, "获得");
    ItemProxy::AddItem(510012, 10);
    check(kB, F::Mix, true, "合成");
    DecorateProxy::Mix(kB);
    check(kB, F::Change, true, "换装");  // new
    DecorateProxy::RemoveNewGet(kB);
    check(kB, F::Change, false, "换装");
    DecorateProxy::ChangeRoleWear(1, kB);  // the staged choice decides
    check(kB, F::Wear, false, "");
    check(kA, F::Change, false, "换装");
}

TEST(DecorateLinkTest, PayloadsPickThePageAndTheTarget) {
    using P = DecorateLink::Page;
    struct Case {
        ViewData data;
        P page;
        int role, floor, room;
    };
    const std::vector<Case> cases = {
        {{}, P::Role, 1, 0, 0},
        {{std::any()}, P::Role, 1, 0, 0},
        {{std::vector<int>{1, 4}}, P::Role, 4, 0, 0},
        {{std::vector<int>{2, 3, 12}}, P::Room, 1, 3, 12},
        {{std::vector<int>{2, 3}}, P::Role, 1, 0, 0},
        {{std::vector<int>{7, 3, 12}}, P::Role, 1, 0, 0},
    };
    for (const Case& c : cases) {
        DecorateLink l = DecorateLink::Parse(c.data);
        EXPECT_EQ(l.page, c.page);
        EXPECT_EQ(l.roleId, c.role);
        EXPECT_EQ(l.floorId, c.floor);
        EXPECT_EQ(l.roomId, c.room);
    }
}

}  // namespace
}  // namespace characters
