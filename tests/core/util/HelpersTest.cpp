/*
 * Checks small value helpers: paired key and value lists, sorting by a condition, enum names,
 * clamping and mapping, shuffling, weighted picks and random strings. The tests call them directly
 * on literal input without a fixture, so those that change the log echo, the screen size or the
 * device clock put it back at their end. Where frequencies are compared, the generator is seeded
 * first, so a run can be repeated with the same draws.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/util/ArrayHelper.h"
#include "core/util/EnumHelper.h"
#include "core/util/ListHelper.h"
#include "core/util/MathHelper.h"
#include "core/util/RandomString.h"
#include "core/util/RandomWeightHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/random/Random.h"
#include "engine/time/DeviceClock.h"

namespace {

// The numbers leave a gap and do not start at 0, so taking a member's position for its number
// would fail: "1" must give Apple, while position 1 is Pear.
enum class Fruit { Apple = 1, Pear = 5 };

}  // namespace

// A specialization has to stand in a namespace that encloses its template, so the unnamed
// namespace is closed before it and reopened after it.
template <>
struct EnumNames<Fruit> {
    static std::span<const EnumEntry<Fruit>> Entries() {
        // The span only points at the entries, so the array must be static to outlive the call.
        static const EnumEntry<Fruit> entries[] = {{"Apple", Fruit::Apple}, {"Pear", Fruit::Pear}};
        return entries;
    }
};

namespace {

TEST(ListHelperTest, SetGetRemoveOnFirstOccurrence) {
    engine::LogCapture log;
    // Key 3 stands at index 0 and 2, which shows the occurrence each call touches. Setting it
    // changes 30 to 33 and leaves 31; removing it takes the first pair only, after which the
    // second one is still there.
    std::vector<int> keys = {3, 7, 3};
    std::vector<int> values = {30, 70, 31};
    ListHelper::SetListLikeDictionary(keys, values, 3, 33);  // replaces in place, first occurrence
    EXPECT_EQ(values, (std::vector<int>{33, 70, 31}));
    ListHelper::SetListLikeDictionary(keys, values, 9, 90);  // a new key appends to both
    EXPECT_EQ(keys, (std::vector<int>{3, 7, 3, 9}));
    EXPECT_EQ(ListHelper::GetListValueLikeDictionary(keys, values, 3), 33);
    // A missing key yields the value type's default, 0 here and an empty string below, so the
    // caller cannot tell it from a stored default.
    EXPECT_EQ(ListHelper::GetListValueLikeDictionary(keys, values, 4), 0);
    ListHelper::RemoveListLikeDictionary(keys, values, 3);
    ListHelper::RemoveListLikeDictionary(keys, values, 42);  // missing: no change
    EXPECT_EQ(keys, (std::vector<int>{7, 3, 9}));
    EXPECT_EQ(values, (std::vector<int>{70, 31, 90}));
    // Missing keys are ordinary and leave no log line; unequal list lengths do, as the next test
    // shows.
    EXPECT_TRUE(log.Lines().empty());

    std::vector<std::string> names = {"a"};
    std::vector<std::string> texts = {"x"};
    ListHelper::SetListLikeDictionary(names, texts, "b", "y");
    EXPECT_EQ(ListHelper::GetListValueLikeDictionary(names, texts, "b"), "y");
    EXPECT_EQ(ListHelper::GetListValueLikeDictionary(names, texts, "zz"), "");
}

TEST(ListHelperTest, UnequalListsAreLoggedAndNeverOverrun) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    std::vector<int> keys = {1, 2, 3};
    std::vector<int> values = {10};
    // Key 3 is found at index 2, but the values end at index 0, so the default comes back instead
    // of a read past the end.
    EXPECT_EQ(ListHelper::GetListValueLikeDictionary(keys, values, 3), 0);
    EXPECT_TRUE(log.Contains(" GetListValueLikeDictionary: 数据错误"));
    ListHelper::SetListLikeDictionary(keys, values, 2, 5);
    EXPECT_TRUE(log.Contains(" SetListLikeDictionary: 数据错误"));
    // The key goes even though it has no value at its index, so the keys shrink to {1, 2}.
    ListHelper::RemoveListLikeDictionary(keys, values, 3);
    EXPECT_EQ(keys, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Contains(" RemoveListLikeDictionary: 数据错误"));

    // The first 4 pairs with 40, the second is a duplicate and its 41 is ignored, and 5 has no
    // partner, so a single pair is left.
    auto map = ListHelper::GetDictionaryFrom2List(std::vector<int>{4, 4, 5}, std::vector<int>{40, 41});
    EXPECT_EQ(map, (std::map<int, int>{{4, 40}}));
    EXPECT_TRUE(log.Contains("GetDictionaryFrom2List: 数据不齐, 请注意"));
    std::vector<int> k2, v2;
    ListHelper::GetListFromDictionary(std::map<int, int>{{1, 2}, {3, 4}}, k2, v2);
    EXPECT_EQ(k2, (std::vector<int>{1, 3}));
    EXPECT_EQ(v2, (std::vector<int>{2, 4}));
    engine::Log::SetEcho(true);
}

TEST(ArrayHelperTest, StrictAndNonStrictConditions) {
    using P = std::pair<int, char>;
    std::vector<P> a = {{2, 'a'}, {1, 'b'}, {2, 'c'}, {0, 'd'}};
    // The condition tells when two neighbours may stay as they are. With <= the two 2s satisfy it
    // and keep a before c; with < they fail it and change places. This differs from std::sort,
    // which requires a strict comparison.
    ArrayHelper::Sort(a, [](const P& x, const P& y) { return x.first <= y.first; });
    EXPECT_EQ(a, (std::vector<P>{{0, 'd'}, {1, 'b'}, {2, 'a'}, {2, 'c'}}));  // stable
    ArrayHelper::Sort(a, [](const P& x, const P& y) { return x.first < y.first; });
    EXPECT_EQ(a[2].second, 'c');  // strict: equal neighbours exchanged
}

TEST(EnumHelperTest, NamesNumbersAndUnknown) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    EXPECT_EQ(EnumHelper::ToEnum<Fruit>("Pear"), Fruit::Pear);
    EXPECT_EQ(EnumHelper::ToEnum<Fruit>("1"), Fruit::Apple);
    EXPECT_FALSE(EnumHelper::ToEnum<Fruit>("pear").has_value());
    EXPECT_FALSE(EnumHelper::ToEnum<Fruit>("").has_value());
    // One line for each failed lookup: names are case-sensitive, and an empty text matches
    // nothing.
    EXPECT_EQ(log.Count("ToEnum"), 2u);
    EXPECT_EQ(EnumHelper::ToName(Fruit::Pear), "Pear");
    engine::Log::SetEcho(true);
}

TEST(MathHelperTest, Clamps) {
    // With the bounds the wrong way round the upper one wins: 5 between 10 and 1 gives 1, not 10.
    EXPECT_EQ(MathHelper::InArea(5, 10, 1), 1);
    EXPECT_EQ(MathHelper::InArea(-3, 0, 9), 0);
    EXPECT_EQ(MathHelper::InArea(12, 0, 9), 9);
    EXPECT_FLOAT_EQ(MathHelper::InArea(0.5f, 1.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(MathHelper::MappingRange(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(MathHelper::MappingRange(20, 0, 10, 0, 1), 2);  // not clamped
    // At this size the factor is 1.5, so 100 becomes 150. The size is shared state, hence the
    // reset afterwards.
    engine::Screen::SetSize(1080, 1920);
    EXPECT_FLOAT_EQ(MathHelper::DesignSizeToRealitySizeValue(100), 150);
    engine::Screen::Reset();
}

TEST(MathHelperTest, ParabolaPeaksAtHalf) {
    struct V3 {
        float x, y, z;
    };
    struct V2 {
        float x, y;
    };
    // The height is added on top of the straight line between the ends: halfway y is 0 + 3, while
    // x and z are plain midpoints. At the end the arc adds nothing, so y is the target's own 2.
    // The two local types show that z is optional.
    V3 mid = MathHelper::Parabola(V3{0, 0, 0}, V3{10, 0, 4}, 3, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 5);
    EXPECT_FLOAT_EQ(mid.y, 3);
    EXPECT_FLOAT_EQ(mid.z, 2);
    V2 end = MathHelper::Parabola(V2{0, 0}, V2{10, 2}, 3, 1);
    EXPECT_FLOAT_EQ(end.y, 2);
}

TEST(MathHelperTest, RandomListIsAUniformPermutation) {
    engine::Random::InitState(7);
    EXPECT_EQ(MathHelper::RandomList(std::vector<int>{9}), (std::vector<int>{9}));
    const std::vector<int> input = {0, 1, 2};
    // Indexed by value, then by position. Each value should land in each place in a third of 6000
    // runs, so about 2000 times; the standard deviation is near 37, which makes 200 a wide margin.
    int counts[3][3] = {};
    for (int run = 0; run < 6000; ++run) {
        auto out = MathHelper::RandomList(input);
        ASSERT_EQ(out.size(), 3u);
        for (int pos = 0; pos < 3; ++pos) ++counts[out[pos]][pos];
    }
    for (auto& row : counts) {
        for (int c : row) EXPECT_NEAR(c, 2000, 200);
    }
    EXPECT_EQ(input, (std::vector<int>{0, 1, 2}));
}

TEST(RandomWeightHelperTest, PickTable) {
    struct Case {
        std::vector<int> weights;
        long long r;
        std::optional<int> pick;
    };
    // r runs from 0 to the total minus 1, and each entry owns a stretch as long as its weight.
    // With {0, 5, 5}, 0 to 4 pick entry 1 and 5 to 9 pick entry 2; a zero weight owns nothing.
    // Without a positive weight there is no pick.
    const std::vector<Case> cases = {
        {{1, 1}, 0, 0},
        {{1, 1}, 1, 1},  // the second of two weight-1 entries can win
        {{0, 5, 5}, 0, 1},
        {{0, 5, 5}, 4, 1},
        {{0, 5, 5}, 5, 2},
        {{0, 5, 5}, 9, 2},
        {{-3, 2, 0, 1}, 1, 1},
        {{-3, 2, 0, 1}, 2, 3},  // negatives count as 0
        {{}, 0, std::nullopt},
        {{0, 0}, 0, std::nullopt},
        {{-1, -4}, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RandomWeightHelper::PickAt(c.weights, c.r), c.pick) << "r=" << c.r;
    }
    EXPECT_EQ(RandomWeightHelper::Total(std::vector<int>{-3, 2, 0, 1}), 3);
    EXPECT_FALSE(RandomWeightHelper::RandomWeight(std::vector<int>{0, -2}).has_value());
}

TEST(RandomWeightHelperTest, DrawFollowsWeights) {
    engine::Random::InitState(11);
    int hits[3] = {};
    const std::vector<int> weights = {1, 0, 3};
    // Dereferencing without a check holds because the total is 4, so there is a pick each time. A
    // quarter of 8000 draws is 2000 and three quarters are 6000.
    for (int i = 0; i < 8000; ++i) ++hits[*RandomWeightHelper::RandomWeight(weights)];
    EXPECT_EQ(hits[1], 0);
    EXPECT_NEAR(hits[0], 2000, 200);
    EXPECT_NEAR(hits[2], 6000, 200);
}

}  // namespace

namespace {

TEST(RandomStringTest, AlphabetRangesAndForm) {
    for (char c : RandomString::Chars(40, false, RandomString::CharType::Num))
        EXPECT_TRUE(c >= '0' && c <= '9');
    for (char c : RandomString::Chars(40, false, RandomString::CharType::Char))
        EXPECT_TRUE(c >= 'B' && c <= 'Z');
    std::string s = RandomString::Chars(40, true, RandomString::CharType::NumChar);
    EXPECT_EQ(s.size(), 40u);
    for (char c : s) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'));

    auto clock = std::make_shared<engine::FakeDeviceClock>(1766841962, 0);
    engine::DeviceClock::Set(clock);
    std::string text = RandomString::CreateRandomString();
    // The fake clock's seconds make up the first ten characters, and four more follow, hence a
    // length of 14.
    EXPECT_EQ(text.substr(0, 10), "1766841962");
    EXPECT_EQ(text.size(), 14u);
    // A count of 3 yields four strings; the set below drops duplicates, so its size of 4 proves
    // them distinct.
    auto list = RandomString::GetRandomString(3);
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), 4u);
    engine::DeviceClock::Set(nullptr);
}

}  // namespace
