/*
 * Checks skeleton clip data, the state that plays clips on numbered tracks, and the skeleton's
 * slots and skins, with no frame loop or renderer. Nearly every test loads the same door fixture,
 * builds a state over it, moves time forward by hand with Update, and then compares an entry's
 * clock or the ordered list of callbacks. The expected numbers therefore depend on the fixture:
 * "open" lasts 1 s with a sound at 0.25, and "idle" loops every 0.5 s with a tick at its start.
 * Changing those times in the fixture means recalculating the steps here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Parses the fixture afresh on every call, so no test sees another's changes to the data. If the
// file can't be opened the text is empty and the JSON parser throws, which fails the test before
// the check below is reached.
SkeletonDataPtr Door() {
    std::ifstream in(std::string(HM_FIXTURES_DIR) + "/clips/test_door_SkeletonData.json");
    std::stringstream ss;
    ss << in.rdbuf();
    auto d = SkeletonData::FromJson(nlohmann::json::parse(ss.str()), "fallback");
    EXPECT_TRUE(d);
    return d;
}

// Records every callback of a state as "<what>:<animation>[:<event>]".
struct Journal {
    std::vector<std::string> lines;
    // The handlers capture this, so a Journal must stay where it was built and be alive whenever
    // the state fires. Build it before the first SetAnimation, because the start callback runs
    // inside that call.
    explicit Journal(AnimationState& s) {
        s.Start = [this](TrackEntry& e) { lines.push_back("start:" + e.animationName()); };
        s.Complete = [this](TrackEntry& e) { lines.push_back("complete:" + e.animationName()); };
        s.End = [this](TrackEntry& e) { lines.push_back("end:" + e.animationName()); };
        s.Event = [this](TrackEntry& e, const ClipEvent& ev) {
            lines.push_back("event:" + e.animationName() + ":" + ev.name);
        };
    }
    // Forgets the lines but leaves the handlers installed, so the next comparison covers only what
    // fires afterwards.
    void Clear() { lines.clear(); }
};

// Splits the time into equal updates, as frames would; 7 steps of 0.1 play 0.7 s.
void Steps(AnimationState& s, int steps, float dt) {
    for (int i = 0; i < steps; ++i) s.Update(dt);
}

}  // namespace

TEST(SkeletonData, ReadsClipDataAndRefusesBrokenFiles) {
    auto d = Door();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->name, "test_door");
    EXPECT_EQ(d->size.y, 240);
    // The file's two hex digits per channel become a fraction of 255: 0xA0 is 160, so about 0.627.
    EXPECT_NEAR(d->color.r, 0xA0 / 255.0f, 1e-6);
    ASSERT_TRUE(d->FindAnimation("open"));
    EXPECT_FLOAT_EQ(d->FindAnimation("open")->duration, 1);
    const auto& ev = d->FindAnimation("open")->events;
    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].name, "PlaySound");  // sorted by time
    EXPECT_EQ(ev[0].intValue, 2);
    EXPECT_FLOAT_EQ(ev[0].floatValue, 0.5f);
    EXPECT_EQ(ev[0].stringValue, "creak");
    EXPECT_TRUE(d->FindAnimation("idle")->loop);
    EXPECT_EQ(d->FindSlot("plate")->attachment, "plate_a");
    EXPECT_TRUE(d->HasSkin("gold"));

    // Each text is well-formed JSON, as the parser would otherwise throw before FromJson ran. Each
    // breaks one rule instead: a root that is no object, a clip with no duration or a negative
    // one, an event with no name, a colour with too few digits, a size with one number, a slot
    // with no name.
    const char* broken[] = {
        R"([])",
        R"({"animations": {"a": {}}})",
        R"({"animations": {"a": {"duration": -1}}})",
        R"({"animations": {"a": {"duration": 1, "events": [{"time": 0}]}}})",
        R"({"color": "#12"})",
        R"({"size": [1]})",
        R"({"slots": [{"attachment": "x"}]})",
    };
    // A refusal has to do both: return null and explain itself in err.
    for (const char* text : broken) {
        std::string err;
        EXPECT_FALSE(SkeletonData::FromJson(nlohmann::json::parse(text), "x", &err)) << text;
        EXPECT_FALSE(err.empty()) << text;
    }
    // With no name in the data the second argument is used, and an empty animations table is
    // accepted.
    auto named = SkeletonData::FromJson(nlohmann::json::parse(R"({"animations": {}})"), "stem");
    EXPECT_EQ(named->name, "stem");
}

// The mapping puts "Clips/" after the "AddressableAsset/" folder and turns the ".asset" ending
// into ".json". An address already under Clips comes back unchanged.
TEST(SkeletonData, ClipAddressMirrorsTheSkeletonAddress) {
    EXPECT_EQ(SkeletonData::ClipAddress("Assets/AddressableAsset/Views/House/Npc/a/a_SkeletonData.asset"),
              "Assets/AddressableAsset/Clips/Views/House/Npc/a/a_SkeletonData.json");
    EXPECT_EQ(SkeletonData::ClipAddress("Assets/AddressableAsset/Clips/x.json"),
              "Assets/AddressableAsset/Clips/x.json");
}

// Handlers on the state and on the entry both run for the same moment. The entry's own are
// attached after SetAnimation returns, by which time the start has already been reported.
TEST(AnimationState, CompletionAndEventsFireAtTheirTimes) {
    AnimationState s(Door());
    Journal j(s);
    TrackEntryPtr e = s.SetAnimation(0, "open", false);
    ASSERT_TRUE(e);
    std::vector<std::string> own;
    e->Complete = [&](TrackEntry&) { own.push_back("own complete"); };
    e->Event = [&](TrackEntry&, const ClipEvent& ev) { own.push_back(ev.name + "=" + ev.stringValue); };
    EXPECT_EQ(j.lines, (std::vector<std::string>{"start:open"}));
    j.Clear();
    // 0.2 s is still short of the sound at 0.25.
    Steps(s, 2, 0.1f);
    EXPECT_TRUE(j.lines.empty());
    Steps(s, 1, 0.1f);  // 0.3: past the sound
    EXPECT_EQ(j.lines, (std::vector<std::string>{"event:open:PlaySound"}));
    // 0.1f is stored slightly above 0.1, so ten steps do reach the end at 1.0. The event is
    // reported before the completion.
    Steps(s, 7, 0.1f);  // 1.0
    EXPECT_EQ(j.lines,
              (std::vector<std::string>{"event:open:PlaySound", "event:open:music", "complete:open"}));
    EXPECT_EQ(own, (std::vector<std::string>{"PlaySound=creak", "music=5", "own complete"}));
    Steps(s, 5, 0.1f);  // a finished entry holds its last pose and does not complete again
    EXPECT_EQ(j.lines.size(), 3u);
    EXPECT_EQ(s.ToString(), "open");
    // 1.5 s have been played, but the animation time stays at the clip's duration.
    EXPECT_FLOAT_EQ(e->AnimationTime(), 1);
}

TEST(AnimationState, LoopingEntriesCompleteAtEveryLoopAndReplayEvents) {
    AnimationState s(Door());
    Journal j(s);
    s.SetAnimation(0, "idle", true);
    j.Clear();
    // The tick at time 0 belongs to the first update, not to SetAnimation: the journal was cleared
    // in between and still receives it.
    Steps(s, 1, 0.1f);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"event:idle:tick"}));
    Steps(s, 9, 0.1f);  // 1.0 s: two loops of 0.5
    int completes = 0, ticks = 0;
    for (auto& l : j.lines) {
        // A comparison adds 1 when true and 0 when false.
        completes += l == "complete:idle";
        ticks += l == "event:idle:tick";
    }
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(ticks, 3);  // at 0, 0.5 and 1.0
    // A single big step still reports each loop's completion.
    j.Clear();
    // This goes from 1.0 to 2.6 and so passes the loop ends at 1.5, 2.0 and 2.5.
    s.Update(1.6f);
    completes = 0;
    for (auto& l : j.lines) completes += l == "complete:idle";
    EXPECT_EQ(completes, 3);
}

// A positive delay is measured from the start of the entry before. Zero or a negative delay is
// added to that entry's completion, or to the end of its current loop: 1.0 - 0.3 starts "close" at
// 0.7.
TEST(AnimationState, AddAnimationQueuesAfterTheLastEntryWithItsDelay) {
    struct Case {
        const char* what;
        bool firstLoops;
        float delay;
        float startsAt;  // when "close" becomes current
    };
    const Case cases[] = {
        {"after completion", false, 0, 1.0f},
        {"completion plus a negative delay starts earlier", false, -0.3f, 0.7f},
        {"a positive delay counts from the last entry's start", false, 0.4f, 0.4f},
        {"after the current loop of a looping entry", true, 0, 0.5f},
    };
    for (const auto& c : cases) {
        AnimationState s(Door());
        s.SetAnimation(0, c.firstLoops ? "idle" : "open", c.firstLoops);
        TrackEntryPtr q = s.AddAnimation(0, "close", false, c.delay);
        ASSERT_TRUE(q);
        float t = 0;
        // The limit of 3 s ends the loop if the queued entry never becomes current; the check on t
        // then fails instead of the test hanging.
        while (s.GetCurrent(0) != q && t < 3) {
            s.Update(0.05f);
            t += 0.05f;
        }
        // The switch is only noticed at a step, so t may be off by one step of 0.05; the extra
        // 0.001 absorbs rounding.
        EXPECT_NEAR(t, c.startsAt, 0.051f) << c.what;
        EXPECT_NEAR(q->trackTime(), t - c.startsAt, 0.051f) << c.what;  // the overshoot carries over
    }
    // On an empty track the delay counts from now.
    AnimationState s(Door());
    TrackEntryPtr e = s.AddAnimation(1, "close", false, 0.3f);
    // 0.25 s is within the delay of 0.3, so the entry handed back has not moved yet. Two more
    // steps make 0.35 and it is playing.
    Steps(s, 5, 0.05f);
    EXPECT_FLOAT_EQ(e->trackTime(), 0);
    Steps(s, 2, 0.05f);
    EXPECT_GT(e->trackTime(), 0);
}

// Replacing an entry reports its end before the start of the new one. An entry that was still
// queued reports neither, which is why "close" is missing from the journal.
TEST(AnimationState, SetReplacesAndEndsClearEndsEmptyFadesOut) {
    AnimationState s(Door());
    Journal j(s);
    s.SetAnimation(0, "idle", true);
    s.AddAnimation(0, "close", false, 0);  // dropped when replaced, never started
    s.SetAnimation(0, "open", false);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"start:idle", "end:idle", "start:open"}));
    j.Clear();
    s.SetAnimation(1, "idle", true);
    EXPECT_EQ(s.ToString(), "open, idle");
    s.ClearTrack(1);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"start:idle", "end:idle"}));
    j.Clear();
    // An empty animation occupies the track for its mix time and then frees it. The five steps
    // below add up to 0.25 s, just past the mix of 0.2.
    TrackEntryPtr empty = s.SetEmptyAnimation(0, 0.2f);
    EXPECT_EQ(empty->animationName(), "<empty>");
    EXPECT_FLOAT_EQ(empty->mixDuration(), 0.2f);
    Steps(s, 5, 0.05f);
    EXPECT_EQ(s.GetCurrent(0), nullptr);
    EXPECT_EQ(s.ToString(), "<none>");
    EXPECT_EQ(j.lines.back(), "end:<empty>");
    s.SetAnimation(0, "idle", true);
    j.Clear();
    s.ClearTracks();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"end:idle"}));
}

// The state's and the entry's scales multiply: 0.1 * 2 gives 0.2, then 0.1 * 2 * 0.5 adds 0.1 to
// make 0.3. At scale 0 a whole second adds nothing.
TEST(AnimationState, TimeScalesAndFreezeByZero) {
    AnimationState s(Door());
    TrackEntryPtr e = s.SetAnimation(0, "open", false);
    s.SetTimeScale(2);
    s.Update(0.1f);
    EXPECT_FLOAT_EQ(e->trackTime(), 0.2f);
    e->SetTimeScale(0.5f);
    s.Update(0.1f);
    EXPECT_FLOAT_EQ(e->trackTime(), 0.3f);
    s.SetTimeScale(0);
    s.Update(1);
    EXPECT_FLOAT_EQ(e->trackTime(), 0.3f);
}

TEST(AnimationState, UnknownNameLogsOneLineAndPlaysNothing) {
    AnimationState s(Door());
    s.SetAnimation(0, "idle", true);
    LogCapture log;
    EXPECT_EQ(s.SetAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(s.AddAnimation(0, "dance", true, 0), nullptr);
    EXPECT_EQ(log.Count("has no animation \"dance\""), 2u);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(s.ToString(), "idle");  // what played goes on

    // A state without data also returns null and logs a single line.
    AnimationState none;
    LogCapture log2;
    EXPECT_EQ(none.SetAnimation(0, "idle", true), nullptr);
    EXPECT_EQ(log2.Lines().size(), 1u);
}

// Update has to cope with its current entry being replaced, or all tracks being dropped, by a
// callback it is still running.
TEST(AnimationState, CallbacksMayChangeTheStateTheyRunIn) {
    AnimationState s(Door());
    std::vector<std::string> seen;
    s.Complete = [&](TrackEntry& e) {
        seen.push_back("complete:" + e.animationName());
        if (e.animationName() == "open")
            s.SetAnimation(0, "close", false);  // chain the next clip
        else
            s.Reinitialize(s.data());  // drop everything
    };
    s.SetAnimation(0, "open", false);
    // The steps cover 1.5 s: "open" takes the first second, so "close" must finish in the half
    // second left.
    Steps(s, 30, 0.05f);
    EXPECT_EQ(seen, (std::vector<std::string>{"complete:open", "complete:close"}));
    EXPECT_EQ(s.ToString(), "<none>");
}

TEST(AnimationState, ContinuingFromAnotherEntryDoesNotReplayItsEvents) {
    AnimationState s(Door());
    TrackEntryPtr a = s.SetAnimation(0, "open", false);
    s.Update(0.5f);
    float track = a->trackTime(), last = a->AnimationTime();
    std::vector<std::string> events;
    // Installed only after the first entry has passed its sound, so what is collected comes from
    // the second entry alone.
    s.Event = [&](TrackEntry&, const ClipEvent& ev) { events.push_back(ev.name); };
    TrackEntryPtr b = s.SetAnimation(0, "open", false);
    // The track time puts the new entry at 0.5 s, and the last animation time marks the events up
    // to there as done. The next update then covers only 0.5 to 0.8, where "music" lies.
    b->SetTrackTime(track);
    b->SetAnimationLast(last);
    s.Update(0.3f);
    EXPECT_EQ(events, (std::vector<std::string>{"music"}));  // the sound at 0.25 is not heard again
}

TEST(Skeleton, SkinsSlotsTexturesAndSetupPose) {
    Skeleton sk(Door());
    EXPECT_EQ(sk.skin(), "default");
    EXPECT_TRUE(sk.SetSkin("gold"));
    LogCapture log;
    // An unknown skin leaves the current one in place and logs one line.
    EXPECT_FALSE(sk.SetSkin("silver"));
    EXPECT_EQ(sk.skin(), "gold");
    EXPECT_EQ(log.Lines().size(), 1u);
    uint8_t px[4] = {255, 0, 0, 255};
    auto tex = Texture::FromPixels(1, 1, px);
    EXPECT_TRUE(sk.SetSlotTexture("plate", tex, "red"));
    EXPECT_FALSE(sk.SetSlotTexture("knob", tex));  // no attachment to take it
    EXPECT_FALSE(sk.SetSlotTexture("missing", tex));
    EXPECT_EQ(sk.FindSlot("plate")->textureName, "red");
    sk.FindSlot("plate")->attachment = "plate_b";
    // Going back to the setup pose undoes both changes: the attachment returns to the data's value
    // and the texture override is removed.
    sk.SetToSetupPose();
    EXPECT_EQ(sk.FindSlot("plate")->attachment, "plate_a");
    EXPECT_EQ(sk.FindSlot("plate")->texture, nullptr);
}

// The caller's pointer shares ownership of the entry, so its values stay readable after the state
// has let go of it; later updates no longer reach it.
TEST(AnimationState, AKeptEntryOutlivesItsTrack) {
    AnimationState s(Door());
    TrackEntryPtr e = s.SetAnimation(0, "idle", true);
    e->SetMixDuration(0.2f);
    s.Update(0.3f);
    s.Reinitialize(s.data());  // a fresh start drops every track
    EXPECT_EQ(s.GetCurrent(0), nullptr);
    EXPECT_FLOAT_EQ(e->mixDuration(), 0.2f);  // still readable, as a helper stopping it later reads it
    EXPECT_FLOAT_EQ(e->trackTime(), 0.3f);
    s.Update(1);
    EXPECT_FLOAT_EQ(e->trackTime(), 0.3f);  // and no longer played
}
