// The memories album in whole-game runs on a new save: the debug panel hands out one of every item
// (every photo and collection piece among them), the bottom bar's memories tab shows the album with
// its replay cards, the photo-walls tab lists the first wall complete, its window holds its six
// photos, a photo's first click and the wall's series reward each pay once, and after a restart
// the same taps pay nothing again.
#include <sstream>

#include "ScriptFixture.h"
#include "ScriptRunner.h"
#include "core/save/PlayerPrefsManager.h"

namespace {

class MemoriesScript : public e2e::ScriptTest {
protected:
    void SetUp() override {
        e2e::ScriptTest::SetUp();
        debug = true;
        // "album" prints "album MONEY DIAMONDS FIRSTCLICKS WALL1TAKEN".
        ScriptRunner::Register(
            "album", [](engine::Driver&, const ScriptRunner::Args&, std::ostream& out) -> std::string {
                const UserData& d = PlayerPrefsManager::userData;
                bool wall = !d.memoryInfo.phtoWallRewardGot.empty() && d.memoryInfo.phtoWallRewardGot[0];
                out << "album " << static_cast<long long>(d.money) << " " << static_cast<long long>(d.diamond)
                    << " " << d.memoryInfo.itemFirstClick.size() << " " << wall << "\n";
                return {};
            });
    }
    void TearDown() override {
        ScriptRunner::Unregister("album");
        e2e::ScriptTest::TearDown();
    }
    static std::string Last(const std::string& out) {
        size_t at = out.rfind("album ");
        return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
    }
};

// The memories tab, then the photo-walls tab and the first wall's window.
constexpr const char* kOpenWall =
    "tap #NBarBtn4\nadvance 1\n"
    "expect-shown #memoryPart\n"
    "expect-shown #MemoryItem1/btnB\n"
    "expect-text #MemoryItem1/gameName 整理房间\n"
    "expect-shown #MemoryItem1/maskContent\n"  // no game is open yet
    "tap #menu1\nadvance 0.5\n"
    "expect-shown #picturePart\n"
    "expect-text #PictureItem1/textGotNum (6/6)\n"
    "tap #PictureItem1\nadvance 1\n"
    "expect-shown #PhotoWallView/Bg/photoContent/PhotoItem6\n";

TEST_F(MemoriesScript, AWallsFirstClickAndSeriesRewardPayOnceAndARestartPaysNothingAgain) {
    std::string err;
    std::ostringstream s;
    s << e2e::kFirstRunStart << "tap #SwitchBtn\nadvance 1\ntap #AddAllItem\ntap #SwitchBtn\nadvance 1\n"
      << "album\n"
      << kOpenWall << "expect-shown #PhotoItem1/imageRed\n"
      << "tap #PhotoItem1/photoObj\nadvance 1\n"
      << "expect-text #CommonRewardView/Bg/Business/TitleText 回忆收益\n"
      << "tap #CommonRewardView/Bg/Business/GotBtn\nadvance 1\n"
      << "expect-hidden #PhotoItem1/imageRed\n"
      << "album\n"
      << "tap #PhotoWallView/Bg/btnReward\nadvance 1\n"
      << "expect-text #CommonRewardView/Bg/Business/TitleText 照片墙收益\n"
      << "tap #CommonRewardView/Bg/Business/GotBtn\nadvance 1\n"
      << "expect-text #PhotoWallView/Bg/btnReward/textGray 已领取\n"
      << "album\nadvance 1\nquit\n";
    std::string out;
    int code = RunCapturing(s.str(), Url(), err, out);
    ASSERT_EQ(code, 0) << err << out;
    long long money0 = 0, dia0 = 0, money1 = 0, dia1 = 0, money2 = 0, dia2 = 0;
    int clicks = 0, wall = 0;
    size_t a = out.find("album ");
    ASSERT_NE(a, std::string::npos) << out;
    ASSERT_EQ(sscanf(out.c_str() + a, "album %lld %lld", &money0, &dia0), 2);
    size_t b = out.find("album ", a + 1);
    ASSERT_EQ(sscanf(out.c_str() + b, "album %lld %lld %d", &money1, &dia1, &clicks), 3);
    EXPECT_EQ(money1, money0 + 300);  // the photo's first click
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(sscanf(Last(out).c_str(), "album %lld %lld %d %d", &money2, &dia2, &clicks, &wall), 4);
    EXPECT_EQ(money2, money1 + 1000);  // the wall's series
    EXPECT_EQ(dia2, dia1 + 20);
    EXPECT_EQ(wall, 1);

    // The next run: the photo shows large, the reward button is spent, nothing is paid.
    std::ostringstream again;
    again << "advance 4\ntap #StartBtnObj\nadvance 2\n"
          << "album\n"
          << kOpenWall << "expect-hidden #PhotoItem1/imageRed\n"
          << "expect-shown #PhotoItem2/imageRed\n"  // the other photos still wait for their click
          << "tap #PhotoItem1/photoObj\nadvance 1\n"
          << "expect-hidden #CommonRewardView/Bg\n"
          << "expect-shown #PhotoWallView/bigPhotoView\n"
          << "tap #PhotoWallView/bigPhotoView/btnBigClose\nadvance 0.5\n"
          << "expect-text #PhotoWallView/Bg/btnReward/textGray 已领取\n"
          << "try tap #PhotoWallView/Bg/btnReward\nadvance 1\n"
          << "expect-hidden #CommonRewardView/Bg\n"
          << "album\n";
    std::string out2;
    code = RunCapturing(again.str(), Url(), err, out2);
    ASSERT_EQ(code, 0) << err << out2;
    long long money3 = 0, dia3 = 0;
    ASSERT_EQ(sscanf(Last(out2).c_str(), "album %lld %lld %d %d", &money3, &dia3, &clicks, &wall), 4) << out2;
    EXPECT_EQ(money3, money2);
    EXPECT_EQ(dia3, dia2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(wall, 1);
}

}  // namespace
