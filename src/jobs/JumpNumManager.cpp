/*
 * Shows floating labels from a pool: ShowJumpNum1 takes a hidden label or copies the template,
 * then starts its rise. The active flag marks a label as in use, and the end of the sequence
 * clears it so that Take can find the label again.
 */
#include "jobs/JumpNumManager.h"

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

engine::Node* JumpNumManager::Take() {
    for (const auto& h : pool_)
        if (engine::Node* n = h.get(); n && !n->activeSelf()) return n;
    if (!jumpNum) return nullptr;
    engine::Node* n = engine::Node::Instantiate(*jumpNum, node());
    pool_.emplace_back(n);
    return n;
}

size_t JumpNumManager::ShownCount() const {
    size_t n = 0;
    for (const auto& h : pool_)
        if (engine::Node* p = h.get(); p && p->activeSelf()) ++n;
    return n;
}

engine::Node* JumpNumManager::ShowJumpNum1(const std::string& showText) {
    engine::Node* n = Take();
    if (!n) return nullptr;
    engine::Tweens::Kill(n);
    auto* rt = n->rectTransform();
    rt->SetAnchoredPosition({0, 0});
    // The search includes inactive objects because the label is still hidden at this point.
    if (auto* t = n->GetComponentInChildren<engine::Text>(true)) t->SetText(showText);
    n->SetActive(true);
    auto seq = engine::Tweens::NewSequence();
    seq->Append(engine::NodeTweens::AnchorPosY(rt, kRise, kRiseSeconds));
    seq->AppendInterval(kHoldSeconds);
    // The handle lets the callback do nothing if the label was destroyed during the animation.
    engine::Handle<engine::Node> h(n);
    seq->OnComplete([h] {
        if (engine::Node* p = h.get()) p->SetActive(false);
    });
    seq->SetTarget(n);
    return n;
}
