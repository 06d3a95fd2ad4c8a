// The characters on the home page in a whole-game run: on a new save only the lead shows; once the
// whole house is open (the test's "open-house" command) all six show, walk between rooms and floors
// and play their interactions on their figures.
#include <cmath>
#include <map>
#include <sstream>

#include "ScriptFixture.h"
#include "ScriptRunner.h"
#include "characters/AIPathCtl.h"
#include "characters/NpcBase.h"
#include "house/MapTargetBase.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/testing/Driver.h"
#include "state/HouseProxy.h"
#include "state/LockEnum.h"
#include "state/RoleProxy.h"

namespace {

constexpr const char* kWalkClips[] = {"Idle_L_", "Walk_L_", "Door_L_"};

engine::Vec3 NpcPos(int id) {
    engine::Node* n = engine::Driver::Find("#Npc_" + std::to_string(id));
    return n ? n->transform()->position() : engine::Vec3{1e9f, 1e9f, 0};
}

// The clip a character's figure plays, "" without one.
std::string Clip(int id) {
    engine::Node* body = engine::Driver::Find("#Npc_" + std::to_string(id) + "/Figure/Body");
    auto* anim = body ? body->GetComponent<engine::SkeletonAnimation>() : nullptr;
    return anim ? anim->CurrentAnimationName() : "";
}

std::string Describe(int id) {
    engine::Node* n = engine::Driver::Find("#Npc_" + std::to_string(id));
    NpcBase* npc = n ? n->GetComponent<NpcBase>() : nullptr;
    if (!npc) return "no character";
    std::ostringstream s;
    s << NpcStateName(npc->state()) << ", spot " << (npc->eventTarget() ? npc->eventTarget()->Name() : "-") << ", target "
      << (npc->curTarget() ? npc->curTarget()->Name() : "-") << ", clip " << npc->clip()
      << (npc->isEventCall() ? ", answering a call" : "") << ", calling " << npc->calledNpcs().size() << ", floor "
      << npc->floorId() << " room " << npc->roomId() << ", cooldowns " << npc->cooldowns().size() << ", at ("
      << npc->position().x << ", " << npc->position().y << "), path of " << npc->aiPathCtl->path().size()
      << ", shown " << npc->shown();
    return s.str();
}

bool IsInteractionClip(const std::string& clip) {
    if (clip.empty()) return false;
    for (const char* w : kWalkClips)
        if (clip.rfind(w, 0) == 0) return false;
    return true;
}

class CharactersScript : public e2e::ScriptTest {
protected:
    void SetUp() override {
        e2e::ScriptTest::SetUp();
        // Every floor and room open, so every role unlocks and every interaction row can be drawn.
        ScriptRunner::Register("open-house", [](engine::Driver&, const ScriptRunner::Args&, std::ostream&) -> std::string {
            for (int id = 1; id <= 5; ++id)
                if (FloorInfo* f = HouseProxy::GetFloorInfo(id)) f->LockState = static_cast<int>(LockEnum::Open);
            for (int id = 1; id <= 15; ++id)
                if (RoomInfo* r = HouseProxy::GetRoomInfo(id)) r->LockState = static_cast<int>(LockEnum::Open);
            RoleProxy::CheckRoleAct();
            return {};
        });
        // walk SECONDS: steps SECONDS; every character must have been at least 1 unit away from
        // where it started at some frame of it.
        ScriptRunner::Register("walk", [](engine::Driver& d, const ScriptRunner::Args& a, std::ostream&) -> std::string {
            if (a.words.size() != 1) return "needs SECONDS";
            std::map<int, engine::Vec3> from;
            std::map<int, float> farthest;
            for (int id = 1; id <= 6; ++id) from[id] = NpcPos(id);
            for (double t = 0; t < std::stod(a.words[0]); t += 0.1) {
                d.Advance(0.1);
                for (int id = 1; id <= 6; ++id) {
                    engine::Vec3 v = NpcPos(id) - from[id];
                    farthest[id] = std::max(farthest[id], std::hypot(v.x, v.y));
                }
            }
            for (int id = 1; id <= 6; ++id)
                if (farthest[id] < 1) return "character " + std::to_string(id) + " has not walked: " + Describe(id);
            return {};
        });
        // wait-interactions SECONDS COUNT: steps until COUNT characters have shown an interaction
        // clip (not an idle, walk or door clip) on their labels.
        ScriptRunner::Register("wait-interactions", [](engine::Driver& d, const ScriptRunner::Args& a, std::ostream& out) -> std::string {
            if (a.words.size() != 2) return "needs SECONDS COUNT";
            double seconds = std::stod(a.words[0]);
            size_t want = std::stoul(a.words[1]);
            std::map<int, std::string> seen;
            for (double t = 0; t <= seconds && seen.size() < want; t += 0.1) {
                for (int id = 1; id <= 6; ++id)
                    if (IsInteractionClip(Clip(id)) && !seen.count(id)) seen[id] = Clip(id);
                d.Advance(0.1);
            }
            for (auto& [id, clip] : seen) out << "character " << id << " played " << clip << "\n";
            return seen.size() >= want ? "" : "only " + std::to_string(seen.size()) + " characters interacted";
        });
    }
    void TearDown() override {
        for (const char* c : {"open-house", "walk", "wait-interactions"})
            ScriptRunner::Unregister(c);
        e2e::ScriptTest::TearDown();
    }
};

TEST_F(CharactersScript, TheSixWalkThroughTheHouseAndPlayTheirInteractions) {
    std::string err;
    std::ostringstream s;
    // The run's seed comes from the system: what each character does differs from run to run (a
    // part-played interaction hides its character, for one), so the checks ask what always holds.
    s << e2e::kFirstRunStart
      << "expect-text #HouseLabels/NpcLabel_1 阿木\n"
      << "expect-hidden #Npc_2/Figure\nexpect-hidden #Npc_6/Figure\n"  // locked on a new save
      << "open-house\nadvance 0.1\n"
      << "expect-shown #Npc_2/Figure\nexpect-shown #Npc_6/Figure\n"
      << "expect-text #HouseLabels/NpcLabel_6 阿朵\n"
      << "walk 60\n"
      << "wait-interactions 180 6\n"
      << "screenshot " << (dir / "characters.png").string() << "\n";
    ASSERT_EQ(RunScript(s.str(), Url(), err), 0) << err;
}

}  // namespace
