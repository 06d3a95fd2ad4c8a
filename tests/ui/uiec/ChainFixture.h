/*
 * Gives each chain test an engine with a fixed random seed and a fixed frame length, so that times
 * and positions can be worked out by hand. A test makes a node, builds steps, hands them to a
 * runner as a list, starts the runner itself and then lets simulated time pass before it checks
 * the node.
 */
#pragma once
// A fresh engine per test with helpers to make chain components and steps.

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"
#include "ui/uiec/UIECAnimator.h"
#include "ui/uiec/UIECControlSteps.h"
#include "ui/uiec/UIECDecorators.h"
#include "ui/uiec/UIECEvent.h"
#include "ui/uiec/UIECGraphicSteps.h"
#include "ui/uiec/UIECGroup.h"
#include "ui/uiec/UIECInstantSteps.h"
#include "ui/uiec/UIECMediaSteps.h"
#include "ui/uiec/UIECRunner.h"
#include "ui/uiec/UIECTextSteps.h"
#include "ui/uiec/UIECTransformSteps.h"
#include "ui/uiec/UIECTrigger.h"

namespace uiectest {

using engine::Node;
using engine::Vec3;
using namespace UIEC;

class ChainTest : public hmtest::EngineTest {
protected:
    static constexpr double kDt = 0.01;
    void SetUp() override {
        EngineTest::SetUp();
        engine::Random::InitState(7);
    }
    // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the division
    // falls just below a whole number.
    void Seconds(double s) { Frames(static_cast<int>(s / kDt + 0.5), kDt); }

    static Node* Make(const std::string& name, Node* parent = nullptr) { return Node::CreateUI(name, parent); }
    // The runner belongs to the node and is not started here; tests call RunImmediately when they
    // are ready.
    static UIECRunner* Runner(Node* n, UIECList list, CompleteType ct = CompleteType::CompleteWhenForceStop) {
        auto* r = n->AddComponent<UIECRunner>();
        r->animations = std::move(list);
        r->completeType = ct;
        return r;
    }
    template <class T>
    static std::shared_ptr<T> Step(RunType run = RunType::Join) {
        auto s = std::make_shared<T>();
        // Steps not derived from UIECAnimation ignore the run argument.
        if constexpr (std::is_base_of_v<UIECAnimation, T>) s->runType = run;
        return s;
    }
    static std::shared_ptr<MoveToLocal> Move(Vec3 to, float d, RunType run = RunType::Follow,
                                             MoveType type = MoveType::Actual) {
        auto s = Step<MoveToLocal>(run);
        s->to = to;
        s->duration = d;
        s->type = type;
        // Linear easing makes positions partway proportional to time.
        s->ease = engine::Ease::Linear;
        return s;
    }
    static std::shared_ptr<Interval> Pause(float s) {
        auto i = std::make_shared<Interval>();
        i->interval = s;
        return i;
    }
    // A Follow/Join Event decorator that writes `tag` into `out`.
    static std::shared_ptr<Event> Mark(std::vector<std::string>& out, std::string tag,
                                       Event::RunType run = Event::RunType::Follow) {
        auto e = std::make_shared<Event>();
        e->runType = run;
        // The vector is captured by reference and must outlive the chain; the tag is copied.
        e->callback.AddListener([&out, tag] { out.push_back(tag); });
        return e;
    }
    static float X(Node* n) { return n->transform()->localPosition().x; }
};

}  // namespace uiectest
