/*
 * Drives probe windows through their open and close animations and checks when scale, closing
 * flag, end counters and callbacks change. The fixture registers the probes, a test opens one,
 * requests closes at chosen moments and moves the clock in small frames. A close requested during
 * the open animation waits for it to end, and an open during the close animation cancels the close
 * but keeps its callback. After a close with clean-up the probe pointer is dead, so such tests go
 * on through a node handle or the manager.
 */
#include "support/UiFrameFixture.h"

namespace uiframe {
namespace {

using VT = ViewType;

class BaseViewAni : public UiFrameTest {
protected:
    void SetUp() override {
        UiFrameTest::SetUp();
        AddProbe(VT::TaskView, {.isMask = true, .ani = true});
        // The options equal those of TaskView, so a difference in behaviour at time scale 0 can
        // come only from the view type.
        AddProbe(VT::NetTimeErrorView, {.isMask = true, .ani = true});  // unscaled by its type
        AddProbe(VT::GiftView, {.isMask = true, .ani = true, .unscaled = true});
        // Asks for an animation but sits outside the Window layer, which is enough to make it open
        // and close without one.
        AddProbe(VT::LoadingView, {.layer = ViewLayer::Loading, .ani = true});
    }
    static constexpr double kDt = 0.02;
    void Seconds(double s) { driver->Advance(s, kDt); }
};

TEST_F(BaseViewAni, PopupGrowsInOverThreeTenthsAndReportsTheEndOnce) {
    Open(VT::TaskView);
    ProbeView* v = Probe(VT::TaskView);
    EXPECT_LT(v->scale(), 0.5f);  // one frame in
    // 7 frames of 0.02 s: well into the growth but short of its 0.3 s. The next 0.2 s carry it
    // past the end.
    Seconds(0.14);
    EXPECT_GT(v->scale(), 0.2f);
    EXPECT_EQ(v->openAniEnds, 0);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(v->scale(), 1.0f);
    EXPECT_EQ(v->openAniEnds, 1);
    Seconds(0.5);
    EXPECT_EQ(v->openAniEnds, 1);
}

TEST_F(BaseViewAni, CloseWithCleanUpShrinksThenDestroysAndCallsBack) {
    Open(VT::TaskView);
    Seconds(0.4);
    ProbeView* v = Probe(VT::TaskView);
    // The handle turns false when the node is destroyed. The raw pointer v gives no such sign and
    // must not be read after the clean-up.
    engine::Handle<engine::Node> node(v->node());
    int called = 0;
    v->Close([&called] { ++called; }, true);
    EXPECT_TRUE(v->isClosing);
    Seconds(0.2);
    EXPECT_TRUE(ViewManager::IsViewOpened(VT::TaskView));
    EXPECT_EQ(called, 0);
    // 0.2 + 0.16 = 0.36 s after the request, which is past the end of the shrinking; at 0.2 s the
    // window still counted as opened.
    Seconds(0.16);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(ViewManager::GetView(VT::TaskView), nullptr);
    EXPECT_FALSE(node);
    EXPECT_FALSE(Mask()->activeSelf());
}

TEST_F(BaseViewAni, CloseDuringTheOpenAnimationIsCarriedOutAfterIt) {
    Open(VT::TaskView);
    ProbeView* v = Probe(VT::TaskView);
    Seconds(0.1);
    int called = 0;
    // The flag is set at once, although the shrinking starts only when the growth is over, about
    // 0.2 s later.
    v->Close([&called] { ++called; }, false);
    EXPECT_TRUE(v->isClosing);
    Seconds(0.22);  // the open animation has ended and the close animation begun
    EXPECT_EQ(v->openAniEnds, 1);
    EXPECT_TRUE(ViewManager::IsViewOpened(VT::TaskView));
    EXPECT_EQ(called, 0);
    // About 0.66 s after the open: 0.3 s of growing and the whole close animation fit in, so the
    // waiting callback has run by now.
    Seconds(0.34);
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::TaskView));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(v->closeAniEnds, 1);

    // Opened again: it grows in from 0 and a new open clears the close flag.
    Open(VT::TaskView);
    EXPECT_FALSE(v->isClosing);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(v->scale(), 1.0f);
}

// Close requests on an animated popup opened at time 0, each after `wait` seconds more: every
// callback runs once, in request order, when the window has closed.
TEST_F(BaseViewAni, EveryCloseCallbackRunsOnceInOrderAfterTheWindowClosed) {
    // The wait counts from the previous request, not from the open: waits of 0.1 and 0.3 put the
    // second request at 0.4 s, when the open animation is over and the delayed close is running.
    struct Request {
        double wait;
        bool clean;
    };
    struct Case {
        const char* name;
        std::vector<Request> requests;
        // Expected fate of the window: it is destroyed if one of its requests asked for clean-up,
        // whether that request came first or last. A later plain close does not take the clean-up
        // back.
        bool cleaned;
    } cases[] = {
        {"during open", {{0.1, false}}, false},
        {"twice during open", {{0.05, false}, {0.05, false}}, false},
        {"during open, then during close", {{0.1, false}, {0.3, true}}, true},
        {"during close", {{0.4, false}, {0.1, false}}, false},
        {"twice during close", {{0.4, false}, {0.1, false}, {0.1, false}}, false},
        {"during close with clean-up", {{0.4, false}, {0.1, true}}, true},
        {"clean-up, then plain during close", {{0.4, true}, {0.1, false}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(VT::TaskView);
        ProbeView* v = Probe(VT::TaskView);
        engine::Handle<engine::Node> node(v->node());
        std::vector<size_t> order;
        int callsWhileShown = 0;
        for (size_t i = 0; i < c.requests.size(); ++i) {
            Seconds(c.requests[i].wait);
            // The index is captured by value because i moves on before the callbacks run; the
            // vector and the counter are captured by reference to collect results across them.
            v->Close(
                [&order, &callsWhileShown, i] {
                    order.push_back(i);
                    if (ViewManager::IsViewOpened(VT::TaskView)) ++callsWhileShown;
                },
                c.requests[i].clean);
        }
        // The last request must still be waiting here. In the longest case the close starts at 0.4
        // s and the third request comes at 0.6 s, 0.2 s into the shrinking.
        EXPECT_TRUE(order.empty());
        Seconds(1.0);
        std::vector<size_t> expected(c.requests.size());
        for (size_t i = 0; i < expected.size(); ++i) expected[i] = i;
        EXPECT_EQ(order, expected);
        EXPECT_EQ(callsWhileShown, 0);
        EXPECT_FALSE(ViewManager::IsViewOpened(VT::TaskView));
        EXPECT_EQ(ViewManager::GetView(VT::TaskView) == nullptr, c.cleaned);
        EXPECT_EQ(static_cast<bool>(node), !c.cleaned);
        // After a clean-up v points to a destroyed view, so its counter is read only while the
        // node lives. The value 1 shows that several requests share one close animation.
        if (node) {
            EXPECT_EQ(v->closeAniEnds, 1);
        }
        // A window that was merely hidden stays cached along with its counters, and closeAniEnds
        // would then start the next case at 1. For a window already cleaned up the call does
        // nothing.
        ViewManager::CloseView(VT::TaskView, true, true);  // the next case starts from a fresh window
        driver->Step();
    }
}

TEST_F(BaseViewAni, CleanUpDuringTheCloseAnimationServesTheWaitingCallbacks) {
    Open(VT::TaskView);
    Seconds(0.4);
    int called = 0;
    Probe(VT::TaskView)->Close([&called] { ++called; }, false);
    Seconds(0.1);
    // This close does not wait for the shrinking that is 0.1 s under way. It finishes within the
    // call and serves the earlier callback; the 0.5 s that follow show that the abandoned
    // animation does not serve it again.
    ViewManager::CloseView(VT::TaskView, true, true);
    EXPECT_EQ(called, 1);
    Seconds(0.5);
    EXPECT_EQ(called, 1);
}

TEST_F(BaseViewAni, OpenDuringTheCloseAnimationCancelsTheClose) {
    Open(VT::TaskView);
    Seconds(0.4);
    ProbeView* v = Probe(VT::TaskView);
    int called = 0;
    v->Close([&called] { ++called; }, false);
    Seconds(0.1);
    EXPECT_TRUE(v->IsCloseAnimating());
    EXPECT_NE(v->scale(), 1.0f);
    // The cancelled close puts the window back to full scale instead of growing it in again from
    // 0.
    Open(VT::TaskView, {7});
    EXPECT_FLOAT_EQ(v->scale(), 1.0f);
    EXPECT_FALSE(v->isClosing);
    // Longer than the rest of the cancelled animation, so an end that still fired would hide the
    // window or raise closeAniEnds.
    Seconds(0.6);
    EXPECT_TRUE(ViewManager::IsViewOpened(VT::TaskView));
    EXPECT_FLOAT_EQ(v->scale(), 1.0f);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(v->closeAniEnds, 0);

    // The cancelled request's callback waits for the window's next close.
    v->Close(false);
    Seconds(0.4);
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::TaskView));
    EXPECT_EQ(called, 1);
}

TEST_F(BaseViewAni, AtTimeScaleZeroOnlyUnscaledWindowsAnimate) {
    driver->SetTimeScale(0);
    Open(VT::TaskView);
    Open(VT::NetTimeErrorView);
    Open(VT::GiftView);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Probe(VT::GiftView)->scale(), 1.0f);
    EXPECT_FLOAT_EQ(Probe(VT::NetTimeErrorView)->scale(), 1.0f);
    EXPECT_EQ(Probe(VT::NetTimeErrorView)->openAniEnds, 1);
    // A window on scaled time gets no progress from the 0.5 s and stays near its starting scale of
    // 0.
    EXPECT_LT(Probe(VT::TaskView)->scale(), 0.01f);
    Probe(VT::NetTimeErrorView)->Close(false);
    Seconds(0.5);
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::NetTimeErrorView));
    driver->SetTimeScale(1);
}

TEST_F(BaseViewAni, WindowsOffTheWindowLayerCloseAtOnceAtFullScale) {
    Open(VT::LoadingView);
    ProbeView* v = Probe(VT::LoadingView);
    EXPECT_FLOAT_EQ(v->scale(), 1.0f);
    int called = 0;
    v->Close([&called] { ++called; }, false);
    EXPECT_EQ(called, 1);  // within the call
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::LoadingView));
}

}  // namespace
}  // namespace uiframe
