/*
 * Checks the tweens that act on a node's transform or rect, run by real frames instead of direct
 * tween updates. Each test starts tweens, lets Frames(count, seconds) pass and compares the node
 * with values worked out for that moment. They also cover what happens when the node goes away,
 * and ending all tweens of one transform at once.
 */
#include <gtest/gtest.h>

#include "TweenTestUtil.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"

using namespace engine;

using NodeTweening = tweentest::SceneTweenTest;

TEST_F(NodeTweening, MovesScalesAndRotatesThroughTheFrameLoop) {
    Node* n = Node::Create("box");
    n->transform()->SetLocalPosition({10, 20, 0});
    NodeTweens::MoveLocalX(n->transform(), 110, 1)->SetEase(Ease::Linear);
    NodeTweens::Scale(n->transform(), 3, 1)->SetEase(Ease::Linear);
    NodeTweens::RotateZ(n->transform(), 90, 1)->SetEase(Ease::Linear);
    // Half of the one second has passed: x is 10 + 50 = 60, scale is halfway from 1 to 3, and
    // rotation is 45. The y of 20 must survive, since the X tween may write x alone.
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(n->transform()->localPosition().x, 60);
    EXPECT_FLOAT_EQ(n->transform()->localPosition().y, 20);
    EXPECT_FLOAT_EQ(n->transform()->localScale().y, 2);
    EXPECT_FLOAT_EQ(n->transform()->localRotation(), 45);
}

TEST_F(NodeTweening, WorldMoveUnderAParentAndRectSize) {
    Node* parent = Node::Create("p");
    parent->transform()->SetLocalPosition({100, 0, 0});
    Node* child = Node::Create("c", parent);
    // The target is in world space. The child starts at world x 100 because of its parent, is at
    // 200 halfway, and its local x is that minus the parent's 100.
    NodeTweens::Move(child->transform(), {300, 0, 0}, 1)->SetEase(Ease::Linear);
    Node* ui = Node::CreateUI("panel");
    ui->rectTransform()->SetSizeDelta({100, 50});
    NodeTweens::Size(ui->rectTransform(), {300, 150}, 1)->SetEase(Ease::Linear);
    NodeTweens::AnchorPosY(ui->rectTransform(), 40, 1)->SetEase(Ease::Linear);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(child->transform()->position().x, 200);
    EXPECT_FLOAT_EQ(child->transform()->localPosition().x, 100);
    EXPECT_FLOAT_EQ(ui->rectTransform()->sizeDelta().x, 200);
    EXPECT_FLOAT_EQ(ui->rectTransform()->anchoredPosition().y, 20);
}

TEST_F(NodeTweening, ATweenDiesQuietlyWithItsNode) {
    Node* n = Node::Create("doomed");
    bool completed = false, killed = false;
    auto t = NodeTweens::MoveLocal(n->transform(), {100, 0, 0}, 1);
    t->OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    auto s = Tweens::NewSequence();
    // The second tween sits inside a sequence, which must outlive the lost target and end by
    // itself.
    s->Append(NodeTweens::ScaleX(n->transform(), 2, 1));
    Frames(1, 0.25);
    Node::Destroy(n);
    // Capturing starts after the destroy, so the check for silence covers the frames that follow
    // it.
    LogCapture log;
    // Two seconds is twice the tween's length, so a tween that had survived would have called
    // OnComplete by now. The node must not be touched from here on.
    Frames(8, 0.25);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(s->IsActive());  // the sequence ran on without writing, and ended
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(NodeTweening, KillAndCompleteByTransform) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    NodeTweens::MoveLocalY(a->transform(), 10, 1);
    NodeTweens::ScaleX(a->transform(), 5, 1);
    NodeTweens::MoveLocalY(b->transform(), 10, 1);
    // Returns how many tweens it ended and moves them to their end values without a frame; the
    // tween on b is left alone.
    EXPECT_EQ(NodeTweens::Complete(a->transform()), 2);
    EXPECT_FLOAT_EQ(a->transform()->localScale().x, 5);
    EXPECT_EQ(NodeTweens::Kill(b->transform()), 1);
    // Runs past the tween's full second to show that the killed tween no longer writes.
    Frames(5, 0.25);
    EXPECT_FLOAT_EQ(b->transform()->localPosition().y, 0);
}

TEST_F(NodeTweening, PunchScaleReturnsAndJumpLands) {
    Node* n = Node::Create("n");
    NodeTweens::PunchScale(n->transform(), {0.2f, 0.2f, 0.2f}, 0.5f, 10, 0.5f);
    NodeTweens::JumpLocal(n->transform(), {50, 0, 0}, 30, 1, 0.5f);
    Frames(1, 0.25);
    EXPECT_GT(n->transform()->localPosition().y, 0);
    // At 0.75 s both tweens are over. The punch is an offset that dies out, so the scale must be
    // exactly 1 again.
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(n->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(n->transform()->localPosition().x, 50);
    EXPECT_FLOAT_EQ(n->transform()->localPosition().y, 0);
}
