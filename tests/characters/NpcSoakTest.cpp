// The six characters in the shipped house with the real walk grid, every room open and every role
// unlocked, for simulated minutes, with a party of a random few every 1 to 5 minutes (the party's
// own model, ticked each second): the run is repeatable from its seed, the rules between the
// characters, the spots, the parts and the doors hold in every frame, and no character stays in one
// state longer than that state may last.
//
// Longer runs: HM_NPC_SOAK_MINUTES (default 10; 3 in the sanitized build, which runs many times
// slower) and HM_NPC_SOAK_SEEDS ("1", "1-10" or "3,7").
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "NpcFixture.h"
#include "engine/loop/Loop.h"
#include "house/HouseCtl.h"
#include "house/HouseDoc.h"
#include "house/HouseFeature.h"
#include "house/HouseSceneBuilder.h"
#include "liveops/PartyProxy.h"
#include "state/HouseProxy.h"
#include "support/ShortRuns.h"

namespace npc_test {
namespace {

// Thirty frames make one simulated second, which is why Run traces on every thirtieth frame.
constexpr float kSoakDt = 1.f / 30;
constexpr float kMaxWalkSeconds = 90;  // the longest way through the house is far shorter
// Names the party and also the interaction row whose spot PartySpotPart looks up.
constexpr int kPartyId = 200;
constexpr float kDoorSeconds = 10;  // a door's wait is a second or two
constexpr float kIdleSeconds = 120;  // with every room open something is always free by then

// What one run hands back. The test judges hash, perRole and faults; the other fields only feed
// the printed summary.
struct SoakResult {
    uint64_t hash = 1469598103934665603ull;
    int interactions = 0, calls = 0, doorPasses = 0, floorJumps = 0, parties = 0;
    float longestCallWait = 0;
    std::map<NpcState, float> longestStay;
    std::map<int, int> perRole;
    std::vector<std::string> faults;
};

// Feeds the value in as eight bytes, lowest first, with an xor and a multiply for each, so the
// order of the values matters as well as their content. 258 goes in as 2, 1 and six zeros.
void Mix(uint64_t& h, int64_t v) {
    for (int i = 0; i < 8; ++i) {
        h ^= static_cast<uint64_t>(v >> (8 * i)) & 0xff;
        h *= 1099511628211ull;
    }
}

// "1-3,7" gives 1, 2, 3, 7. A part without a dash is a range of one, and a range whose end is
// below its start adds nothing.
std::vector<int> SeedsFromEnv() {
    const char* env = std::getenv("HM_NPC_SOAK_SEEDS");
    std::string seeds = env ? env : "1";
    std::vector<int> out;
    std::stringstream ss(seeds);
    for (std::string part; std::getline(ss, part, ',');) {
        size_t dash = part.find('-');
        int a = std::atoi(part.substr(0, dash).c_str());
        int b = dash == std::string::npos ? a : std::atoi(part.substr(dash + 1).c_str());
        for (int s = a; s <= b; ++s) out.push_back(s);
    }
    return out;
}

// Zero, a negative number or text that is no number falls back to the standard length.
float MinutesFromEnv() {
    const float standard = hmtest::RunLength(10.f, 3.f);
    const char* env = std::getenv("HM_NPC_SOAK_MINUTES");
    float m = env ? static_cast<float>(std::atof(env)) : standard;
    return m > 0 ? m : standard;
}

// Runs one seed through the shipped house and collects broken rules instead of stopping at the
// first. Run builds the world, then for each frame steps the engine, moves the clock, ticks or
// starts a party and checks the rules; once a second it also folds the characters into the hash.
// What a rule needs from earlier frames is kept per character in track. Neither track nor the
// clock is reset, so each run needs a new object.
class NpcSoak {
    // What was seen of one character up to the previous frame. Times are simulated seconds on the
    // `now` clock.
    struct Track {
        NpcState last = NpcState::None;
        float callStart = 0, walk = 0, waitStart = 0, interactionStart = 0;
        bool calling = false, door = false;
        int floor = 0;
        const SenceInteractionCfg* callCfg = nullptr;
        // The current stay: a state with its walk target, spot and interaction.
        NpcState stayState = NpcState::None;
        // Kept only to tell whether the target, spot or interaction is still the same one; they
        // are compared, never dereferenced.
        const void *stayTarget = nullptr, *staySpot = nullptr, *stayCfg = nullptr;
        float staySince = 0;
        bool stayFault = false;
        std::vector<std::string> history;  // the last changes of state, spot or interaction
    };

public:
    SoakResult Run(uint64_t seed, float minutes) {
        Setup(seed);
        SoakResult r;
        int frames = static_cast<int>(minutes * 60 / kSoakDt);
        // The parties draw from their own generator, so drawing a party takes nothing from
        // engine::Random, which Setup seeds with the same number.
        std::mt19937 partyDraws(static_cast<uint32_t>(seed));
        float nextParty = NextPartyGap(partyDraws), second = 0;
        for (int f = 0; f < frames; ++f) {
            engine::Loop::RunFrame(kSoakDt);
            now += kSoakDt;
            if ((second += kSoakDt) >= 1) {
                // Taking off one second instead of clearing keeps the remainder, so the ticks do
                // not drift behind the clock.
                second -= 1;
                PartyProxy::SecondUpdate();
            }
            // A party that falls due while another runs is held back until that one ends. The next
            // gap counts from the start of a party, not from its end.
            if (now >= nextParty && PartyProxy::RuningId() == 0) {
                HoldParty(partyDraws);
                ++r.parties;
                nextParty = now + NextPartyGap(partyDraws);
            }
            Check(r);
            if (f % 30 == 0) Trace(r);
            // A broken rule can be reported again in every frame, so the run gives up once it has
            // more than twenty faults.
            if (r.faults.size() > 20) break;
        }
        Teardown();
        return r;
    }

private:
    // Clears what an earlier run or test left behind, then goes from tables to save data,
    // features, inits, rooms and scene, since each step uses the ones before. The characters start
    // acting only after the loading event near the end.
    void Setup(uint64_t seed) {
        GameReset::Run();
        HouseProxy::Reset();
        engine::Loop::ResetAll();
        ASSERT_TRUE(hmtest::LoadShippedOver({{"Role.txt", AllUnlocked()}}));
        PlayerPrefsManager::userData = UserData{};
        StateFeature::Register();
        HouseFeature::Register();
        CharactersFeature::Register();
        TimeHelper::netTimeStamp = 1798351200;
        GameHooks::RunInits();
        PartyProxy::Init();
        NpcHooks::isPartyNpc = &PartyProxy::IsPartyNpc;
        for (PartyTimesInfo& t : PlayerPrefsManager::userData.party.TimesList) t.Times = 1 << 20;
        // An id without a room is skipped. The idle limit counts on every room being open.
        for (int id = 1; id <= 15; ++id)
            if (RoomInfo* room = HouseProxy::GetRoomInfo(id)) room->LockState = static_cast<int>(LockEnum::Open);
        std::string error;
        ASSERT_TRUE(house::HouseDocs::LoadFrom(HM_ASSETS_DIR, doc, error)) << error;
        // Seeded after the inits and before the house is built, so whatever they drew cannot shift
        // the sequence the scene starts from.
        engine::Random::InitState(seed);
        // The house is built outside the scene and joins it in one piece, so its components wake
        // with their neighbours in place.
        root = engine::Node::CreateDetached("HouseWorld");
        HouseSceneBuilder::Build(*root, doc);
        root->SetParent(nullptr);
        engine::Loop::RunFrame(kSoakDt);
        ListenerManager::Trigger(GEventType::GameInitLoadingOk);
        // The checks use these pointers without testing them, so every entry of Npcs() has to be
        // an NpcBase.
        for (MapNpc* n : MapTargetMgr::instance->Npcs()) npcs.push_back(dynamic_cast<NpcBase*>(n));
        parts = root->GetComponentsInChildren<PartCtl>(true);
        doors = root->GetComponentsInChildren<DoorCtl>(true);
    }
    // Drops the cached pointers before the resets and unhooks the party test that Setup bound by
    // hand, so the next run or test starts without either.
    void Teardown() {
        npcs.clear(), parts.clear(), doors.clear();
        PartyProxy::Reset();
        NpcHooks::isPartyNpc = nullptr;
        GameReset::Run();
        HouseProxy::Reset();
        engine::Loop::ResetAll();
    }
    // RolesText still leaves role 5 its shipped limit, so this second pass sets the limit cell to
    // 0 in every row long enough to have one.
    static std::string AllUnlocked() {
        std::string text = RolesText(), out;
        std::stringstream ss(text);
        for (std::string line; std::getline(ss, line);) {
            std::vector<std::string> cells;
            std::stringstream ls(line);
            for (std::string c; std::getline(ls, c, '^');) cells.push_back(c);
            if (cells.size() > 5) cells[5] = "0";
            for (size_t i = 0; i < cells.size(); ++i) out += (i ? "^" : "") + cells[i];
            out += "\n";
        }
        return out;
    }

    static float NextPartyGap(std::mt19937& g) { return std::uniform_real_distribution<float>(60, 300)(g); }

    // Two to five characters, drawn from the six.
    void HoldParty(std::mt19937& g) {
        // Shuffling and keeping the first two to five gives distinct roles and always leaves at
        // least one character outside the party.
        std::vector<int> roles{1, 2, 3, 4, 5, 6};
        std::shuffle(roles.begin(), roles.end(), g);
        roles.resize(std::uniform_int_distribution<size_t>(2, 5)(g));
        PartyProxy::Start(kPartyId, roles);
        // Read straight after the start, when the countdown still holds the whole length.
        // StayLimit measures party stays against it.
        partyEnds = now + static_cast<float>(PartyProxy::RuningCD());
    }

    void Fault(SoakResult& r, const std::string& what) {
        std::ostringstream s;
        s << "t=" << now << "s: " << what;
        r.faults.push_back(s.str());
    }

    // Observes each character first and then checks the rules that span several of them, on the
    // same frame. A spot counts as held only during a running interaction, and spots that cannot
    // be occupied may be shared.
    void Check(SoakResult& r) {
        std::map<MapTargetEvent*, int> onSpot;
        for (NpcBase* n : npcs) {
            Observe(*n, r);
            if (n->state() == NpcState::InteractAni && n->interaction() && n->eventTarget()) ++onSpot[n->eventTarget()];
        }
        for (auto [spot, count] : onSpot)
            if (spot->CanOccupy && count > 1) Fault(r, spot->Name() + " holds " + std::to_string(count) + " interactions");
        for (PartCtl* p : parts) {
            // While a party runs, the part at its spot may play without any character in
            // InteractAni, so it is left out.
            if (p->CurState() != PartState::MapEvent || (PartyProxy::RuningId() && p == PartySpotPart())) continue;
            bool live = false;
            for (NpcBase* n : npcs)
                live = live || (n->state() == NpcState::InteractAni && n->interaction() && n->interaction()->AmTarget == 2 &&
                                n->eventTarget() && n->eventTarget()->BindPart == p);
            if (!live) Fault(r, "part " + std::to_string(p->PartId) + " plays an interaction nobody runs");
        }
        // Checked in one direction only: whoever a door lists must hold that door, but a holder
        // the door does not list is no fault.
        for (DoorCtl* d : doors)
            for (NpcBase* n : npcs)
                if (d->HasNpc(n->npcId) && !(n->heldDoor() && n->heldDoor()->Door == d))
                    Fault(r, d->node()->name() + " lists " + std::to_string(n->npcId) + ", which is not passing it");
    }

    // Per character: counts, call waits and walk times.
    void Observe(NpcBase& n, SoakResult& r) {
        // The first look at a character creates an empty entry. Its floor of 0 keeps the first
        // real floor from counting as a jump.
        Track& t = track[n.npcId];
        // Counts the frame in which the state is entered, not each frame spent in it. For a caller
        // this also fixes how long the call took to get going, which CheckWait needs later.
        if (n.state() == NpcState::InteractAni && t.last != NpcState::InteractAni && n.interaction()) {
            ++r.interactions;
            ++r.perRole[n.npcId];
            t.interactionStart = now;
            if (!n.calledNpcs().empty()) t.walk = now - t.callStart;
        }
        // A call lasts from its gathering to the caller's interaction start; the next call may
        // follow in the same frame, so a call is known by its interaction.
        bool calling = !n.calledNpcs().empty() && n.state() != NpcState::InteractAni;
        if (calling && (!t.calling || t.callCfg != n.interaction())) t.callStart = now, ++r.calls;
        t.calling = calling;
        t.callCfg = n.interaction();
        // Unlike a stay fault, this one repeats in every frame past the limit, so a stuck caller
        // soon ends the run.
        if (t.calling && now - t.callStart > kMaxWalkSeconds)
            Fault(r, "caller " + std::to_string(n.npcId) + " has walked " + std::to_string(now - t.callStart) + " s: " + Describe());
        if (n.heldDoor() && !t.door) ++r.doorPasses;
        t.door = n.heldDoor() != nullptr;
        if (n.floorId() != t.floor && t.floor != 0) ++r.floorJumps;
        t.floor = n.floorId();
        CheckStay(n, t, r);
        bool waiting = n.isEventCall() && n.state() == NpcState::EventCallWait;
        if (waiting && t.last != NpcState::EventCallWait) t.waitStart = now;
        if (waiting) CheckWait(n, t, r);
        // Written last, because the checks above compare against the previous frame's state.
        t.last = n.state();
    }

    // The callee does not name its caller here, so the caller is found by searching everyone's
    // called list. A callee that is on no list is a fault in itself.
    void CheckWait(NpcBase& n, Track& t, SoakResult& r) {
        NpcBase* caller = nullptr;
        for (NpcBase* k : npcs)
            for (NpcBase* c : k->calledNpcs())
                if (c == &n) caller = k;
        if (!caller) return Fault(r, std::to_string(n.npcId) + " waits for a call nobody holds");
        // While the caller is still on its way, the callee may have waited no longer than the call
        // has existed, plus a second. Once the interaction runs, the bound is fixed: a call that
        // took 20 s and an interaction of 15 s allow 36 s.
        float waited = now - t.waitStart;
        r.longestCallWait = std::max(r.longestCallWait, waited);
        // This may add an entry to track, but references into a std::map stay valid, so t can
        // still be used.
        Track& k = track[caller->npcId];
        // A caller observed after this callee may have started its interaction in this frame.
        float bound = caller->state() == NpcState::InteractAni && k.last == NpcState::InteractAni
                          ? k.walk + static_cast<float>(caller->interaction()->IcTime) + 1
                          : now - k.callStart + 1;
        if (waited > bound)
            Fault(r, std::to_string(n.npcId) + " waited " + std::to_string(waited) + " s for " + std::to_string(caller->npcId) +
                         Describe());
    }

    // Null when the party has no interaction row, its spot is not in the house or the spot has no
    // part. A null matches no part, so Check then exempts none.
    PartCtl* PartySpotPart() const {
        const SenceInteractionCfg* ic = CfgManager::GetCfg<SenceInteractionCfg>(kPartyId, false);
        MapTargetEvent* spot = ic ? MapTargetMgr::instance->GetEventTarget(ic->IcId) : nullptr;
        return spot ? spot->BindPart : nullptr;
    }

    // The longest each state may last: an interaction its time; a caller's wait and a walk the
    // characters' own limits; a callee's wait its caller's walk, wait and interaction; a door its
    // wait; a party its length; being idle with every room open a couple of minutes.
    float StayLimit(const NpcBase& n) const {
        switch (n.state()) {
            // The extra second here and below covers frame steps and the order in which characters
            // are updated.
            case NpcState::InteractAni: return n.interaction() ? static_cast<float>(n.interaction()->IcTime) + 1 : 1;
            case NpcState::EventCallWait: {
                if (!n.isEventCall()) return NpcBase::kCallWaitLimit + 1;
                // A callee's own row does not tell how long its caller will play, so the longest
                // interaction among all characters bound for the same spot is taken.
                float longest = 0;
                for (NpcBase* k : npcs)
                    if (k->interaction() && k->eventTarget() == n.eventTarget())
                        longest = std::max(longest, static_cast<float>(k->interaction()->IcTime));
                return NpcBase::kWalkLimit + NpcBase::kCallWaitLimit + longest + 1;
            }
            case NpcState::Move: return NpcBase::kWalkLimit + 1;
            case NpcState::DoorSwitch: return kDoorSeconds;
            // Counts from the moment this character joined. If the party ends at 160 s and the
            // character entered the state at 110 s, it may stay 52 s.
            case NpcState::Party: return partyEnds - t0Stay(n) + 2;
            // Waiting while holding a door is part of the passage and gets the short limit; other
            // waiting counts as idling.
            case NpcState::Wait: return n.heldDoor() ? kDoorSeconds : kIdleSeconds;
            case NpcState::None: return kIdleSeconds;
        }
        return kIdleSeconds;
    }
    // Throws for a character without an entry, so it may be used only after Observe has created
    // one, as is the case when CheckStay asks for the limit.
    float t0Stay(const NpcBase& n) const { return track.at(n.npcId).staySince; }

    void CheckStay(const NpcBase& n, Track& t, SoakResult& r) {
        // A change in any of the four begins a new stay. Going straight from one walk target to
        // another therefore restarts the clock although the state is still Move.
        if (n.state() != t.stayState || n.curTarget() != t.stayTarget || n.eventTarget() != t.staySpot ||
            n.interaction() != t.stayCfg) {
            t.stayState = n.state(), t.stayTarget = n.curTarget(), t.staySpot = n.eventTarget(), t.stayCfg = n.interaction();
            t.staySince = now;
            t.stayFault = false;
            std::ostringstream h;
            h << "t=" << now << " " << NpcStateName(n.state()) << " spot " << (n.eventTarget() ? n.eventTarget()->Name() : "-")
              << " ic " << (n.interaction() ? n.interaction()->Id : 0) << " called " << n.calledNpcs().size()
              << (n.isEventCall() ? " answering" : "");
            t.history.push_back(h.str());
            // Keeps the last twelve changes, enough to show in a fault how the character got
            // there.
            if (t.history.size() > 12) t.history.erase(t.history.begin());
            return;
        }
        float stay = now - t.staySince;
        r.longestStay[n.state()] = std::max(r.longestStay[n.state()], stay);
        if (!t.stayFault && stay > StayLimit(n)) {
            t.stayFault = true;  // once per stay
            Fault(r, std::to_string(n.npcId) + " stayed " + std::to_string(stay) + " s in " + NpcStateName(n.state()) +
                         Describe());
        }
    }

    // Lists all characters, not just the faulty one, because a wait usually depends on what
    // another one is doing.
    std::string Describe() const {
        std::ostringstream s;
        for (NpcBase* n : npcs) {
            s << "\n  " << n->npcId << " " << NpcStateName(n->state()) << " floor " << n->floorId() << " room " << n->roomId()
              << " at (" << n->position().x << ", " << n->position().y << ") spot "
              << (n->eventTarget() ? n->eventTarget()->Name() : "-") << " target "
              << (n->curTarget() ? n->curTarget()->Name() : "-") << (n->isEventCall() ? " answering" : "")
              << " called " << n->calledNpcs().size() << " clip " << n->clip() << " path " << n->aiPathCtl->path().size() << " v " << n->aiPathCtl->desiredVelocity().x << " end " << n->aiPathCtl->reachedEndOfPath() << " pathend " << (n->aiPathCtl->path().empty() ? 0.f : n->aiPathCtl->path().back().x);
            // In the first frame a fault can be raised before the later characters have been
            // observed, so an entry may be missing.
            auto it = track.find(n->npcId);
            if (it != track.end())
                for (const std::string& h : it->second.history) s << "\n    " << h;
        }
        return s.str();
    }

    // Positions go in as whole hundredths, so -1.234 becomes -123 and smaller differences do not
    // show in the hash. The order of npcs is part of the result.
    void Trace(SoakResult& r) {
        for (NpcBase* n : npcs) {
            Mix(r.hash, n->npcId);
            Mix(r.hash, static_cast<int>(n->state()));
            Mix(r.hash, std::lround(n->position().x * 100));
            Mix(r.hash, std::lround(n->position().y * 100));
            Mix(r.hash, n->interaction() ? n->interaction()->Id : 0);
        }
    }

    house::HouseDoc doc;
    engine::Node* root = nullptr;
    std::vector<NpcBase*> npcs;
    std::vector<PartCtl*> parts;
    std::vector<DoorCtl*> doors;
    std::map<int, Track> track;
    float now = 0, partyEnds = 0;
};

std::string Stays(const SoakResult& r) {
    std::ostringstream s;
    for (auto [state, t] : r.longestStay) s << " " << NpcStateName(state) << " " << std::lround(t) << " s";
    return s.str();
}

// Runs each seed once and reports its faults under that seed. The shortest useful repeat of a
// failure is therefore that seed alone, with the same number of minutes.
TEST(NpcSoakTest, SixCharactersWithPartiesKeepEveryRuleAndReplayTheirSeed) {
    engine::Log::SetEcho(false);
    float minutes = MinutesFromEnv();
    std::vector<int> seeds = SeedsFromEnv();
    for (int seed : seeds) {
        auto start = std::chrono::steady_clock::now();
        SoakResult a = NpcSoak().Run(static_cast<uint64_t>(seed), minutes);
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (const std::string& f : a.faults) ADD_FAILURE() << "seed " << seed << ": " << f;
        std::ostringstream roles;
        for (auto [id, n] : a.perRole) roles << " " << id << ":" << n;
        std::cout << "[soak] seed " << seed << ", " << minutes << " min: " << a.interactions << " interactions (" << roles.str()
                  << " ), " << a.calls << " calls, " << a.doorPasses << " door passes, " << a.floorJumps
                  << " floor jumps, " << a.parties << " parties, longest call wait " << a.longestCallWait << " s, longest stays"
                  << Stays(a) << ", hash " << std::hex << a.hash << std::dec
                  << ", " << wall << " s\n";
        // Indexing adds a 0 for a role that is missing from the map, so a character that never
        // interacted fails here.
        for (int id = 1; id <= 6; ++id) EXPECT_GT(a.perRole[id], 0) << "seed " << seed << ": role " << id << " never interacted";
        // Only the first seed is replayed, and only for runs of up to ten minutes, since the
        // replay doubles the time. Running it in the same process also shows that the resets leave
        // nothing behind that changes a run.
        if (seed == seeds.front() && minutes <= 10) {
            SoakResult b = NpcSoak().Run(static_cast<uint64_t>(seed), minutes);
            EXPECT_EQ(a.hash, b.hash) << "the same seed gives the same run";
        }
    }
    engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace npc_test
