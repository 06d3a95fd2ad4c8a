// Chain descriptions: reading, writing back, and the errors that name the file and the step.
#include <fstream>

#include "ChainFixture.h"
#include "engine/assets/Assets.h"
#include "ui/uiec/UIECLoader.h"
#include "ui/uiec/UIECStepKinds.h"

namespace uiectest {
namespace {

using nlohmann::json;

TEST_F(ChainTest, DescriptionsRoundTripEveryStepKind) {
    Node* root = Make("root");
    // The title sits below a panel rather than directly under the root, so writing the reference
    // and finding it again has to work through more than one level.
    Node* title = Make("Title", Make("Panel", root));
    // Every kind with its defaults, then a few with fields set.
    UIECList steps;
    // The kinds come from the registry, so a newly registered kind joins this test without an edit
    // here.
    for (const auto& kind : UIECStepKinds::Names()) steps.push_back(UIECStepKinds::Make(kind));
    auto move = Move({1, 2, 3}, 0.25f, RunType::Follow, MoveType::Relative);
    move->reTargeting = ReTargeting::Singel;
    move->effectTarget = title;
    move->easeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    auto call = std::make_shared<CallAnimationChannels>();
    call->channels = UIECUseEvents::Custom | UIECUseEvents::OnPointerClick;
    auto check = std::make_shared<TriggerCheck>();
    check->successAnimation = call;
    auto preset = std::make_shared<Preset>();
    preset->preset = std::make_shared<UIECPreset>();
    preset->preset->animations = {Pause(0.3f), std::make_shared<UIColor>()};
    // These three go in last and in this order, because the checks below find them by counting
    // back from the end. That keeps the positions right however many kinds the registry holds.
    steps.insert(steps.end(), {move, check, preset});

    json written = UIECLoader::Write(steps, root);
    std::string error;
    auto read = UIECLoader::Read(written, "mem.json", root, error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->size(), steps.size());
    // Writing the steps just read and comparing the JSON covers the fields of every kind at once.
    // The direct checks that follow confirm that references, enums, flags and the curve arrive as
    // real values and not merely as equal text.
    EXPECT_EQ(UIECLoader::Write(*read, root), written);
    auto back = std::dynamic_pointer_cast<MoveToLocal>((*read)[read->size() - 3]);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->effectTarget.get(), title);
    EXPECT_EQ(back->type, MoveType::Relative);
    EXPECT_TRUE(back->easeCurve);
    auto checkBack = std::dynamic_pointer_cast<TriggerCheck>((*read)[read->size() - 2]);
    // Both pointers are tested before the next line follows them.
    ASSERT_TRUE(checkBack && checkBack->successAnimation);
    EXPECT_EQ(checkBack->successAnimation->channels, UIECUseEvents::Custom | UIECUseEvents::OnPointerClick);
}

TEST_F(ChainTest, TheShippedDemoDescriptionRunsFromItsFile) {
    engine::Assets::SetRoot(HM_ASSETS_DIR);
    Node* n = Make("n");
    std::optional<UIECList> loaded;
    // The result arrives through a callback, so the test keeps it in an outer optional that stays
    // empty both when loading fails and when the callback has not run yet.
    UIECLoader::Load("Assets/AddressableAsset/UIEC/demo_pulse.json", n,
                     [&](std::optional<UIECList> steps, const std::string&) { loaded = std::move(steps); });
    // The frames let the load finish and deliver its callback; the assertion after them guards the
    // dereference of loaded.
    Frames(2);
    ASSERT_TRUE(loaded);
    UIECRunner* r = Runner(n, *loaded);
    r->RunImmediately();
    EXPECT_NEAR(r->seq->Duration(), 0.6f, 1e-5);
}

TEST_F(ChainTest, BadDescriptionsNameTheFileTheStepAndTheField) {
    Node* root = Make("root");
    // The error text is searched for inside the message, so a row may give just the part that
    // matters. Steps count from 1, so the second entry is "step 2". A fault inside a preset names
    // the outer step and its field first, then the inner step and its field.
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"steps": [{"kind": "Fade"}, {"kind": "Nope"}]})", "f.json: step 2 (Nope): unknown kind"},
        {R"({"steps": [{"kind": "Fade", "duraton": 1}]})", "f.json: step 1 (Fade): unknown field 'duraton'"},
        {R"({"steps": [{"kind": "Fade", "duration": "long"}]})",
         "f.json: step 1 (Fade): field 'duration': expected a finite number"},
        {R"({"steps": [{"kind": "Fade", "duration": -1}]})", "f.json: step 1 (Fade): field 'duration': must not"},
        {R"({"steps": [{"kind": "MoveTo", "runType": "Sideways"}]})",
         "f.json: step 1 (MoveTo): field 'runType': expected one of Follow, Join"},
        {R"({"steps": [{"kind": "UIColor", "value": [2, 0, 0]}]})",
         "f.json: step 1 (UIColor): field 'value': colour channels run from 0 to 1"},
        {R"({"steps": [{"kind": "Fade", "effectTarget": "Missing/Node"}]})",
         "f.json: step 1 (Fade): field 'effectTarget': no node \"Missing/Node\""},
        {R"({"steps": [{"kind": "CallAnimationChannels", "channels": ["OnTap"]}]})",
         "field 'channels': unknown event \"OnTap\""},
        {R"({"steps": [{"kind": "Preset", "preset": [{"kind": "Interval"}, {"kind": "Fade", "ease": "Wobbly"}]}]})",
         "f.json: step 1 (Preset): field 'preset': step 2 (Fade): field 'ease'"},
        {R"({"steps": [{"kind": "TriggerCheck", "successAnimation": {"kind": "Fade"}}]})",
         "successAnimation must be a CallAnimationChannels step"},
        {R"({"steps": [{"kind": "Loop", "loops": 1.5}]})", "field 'loops': expected a whole number"},
        {R"({"stops": []})", "f.json: expected an object with \"steps\""},
        {R"([1, 2])", "f.json: expected an object with \"steps\""},
        {R"({"steps": [)", "f.json: not valid JSON"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(UIECLoader::ReadText(c.json, "f.json", root, error)) << c.json;
        // The failure output shows the input and the message actually given, since the loop has no
        // other trace to tell the rows apart.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << "\n  gave: " << error;
    }

    // Size and depth limits.
    json many = {{"steps", json::array()}};
    // 257 is one more than the limit of 256, so this is the smallest list that must be refused.
    for (int i = 0; i < 257; ++i) many["steps"].push_back({{"kind", "Blank"}});
    std::string error;
    EXPECT_FALSE(UIECLoader::Read(many, "f.json", root, error));
    EXPECT_NE(error.find("more than 256 steps"), std::string::npos);
    json deep = {{"kind", "Blank"}};
    // Each pass wraps the previous description in another Preset, which leaves ten presets around
    // the Blank step, beyond the allowed depth of 8.
    for (int i = 0; i < 10; ++i) deep = {{"kind", "Preset"}, {"preset", json::array({deep})}};
    EXPECT_FALSE(UIECLoader::Read({{"steps", {deep}}}, "f.json", root, error));
    EXPECT_NE(error.find("deeper than 8"), std::string::npos);

    // A missing file reports its address.
    engine::Assets::SetRoot(HM_ASSETS_DIR);
    bool called = false;
    UIECLoader::Load("Assets/AddressableAsset/UIEC/none.json", root, [&](auto steps, const std::string& e) {
        // One flag covers three things: the callback ran, it brought no steps, and the error
        // contains the name of the file.
        called = !steps && e.find("none.json") != std::string::npos;
    });
    Frames(2);
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace uiectest
