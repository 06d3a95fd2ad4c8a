/*
 * Creates, times and removes toast cards. ShowToast clones the inactive template into the layout
 * group, starts the grow tween and hands the text to ToastItemCtl::SetData, whose sequence waits,
 * shrinks the card and calls RemoveItem. The static _itemList holds the live cards and is what the
 * check for a second TaskComplete toast searches.
 */
#include "ui/common/ToastManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "ui/frame/UIHooks.h"

// The copy constructor leaves both pointers on the template's labels; mapping them makes the clone
// write to its own.
void ToastItemCtl::OnCloned(const engine::CloneMap& map) {
    TitleText = map.Map(TitleText);
    TipsText = map.Map(TipsText);
}

void ToastItemCtl::SetData(ToastEnum type, const std::string& tipsStr) {
    _type = type;
    if (TipsText) TipsText->SetText(tipsStr);
    if (TitleText) TitleText->SetText(type == ToastEnum::TaskComplete ? "任务完成" : "提示");
    // A second SetData on the same card restarts its time, so the old sequence must not finish and
    // remove the card early.
    if (sequence_) sequence_->Kill();
    sequence_ = engine::Tweens::NewSequence();
    sequence_->SetUpdate(true);  // unscaled: a toast leaves also while the game is frozen
    sequence_->AppendInterval(kPauseSeconds)
        .Append(engine::NodeTweens::ScaleY(transform(), 0, kShrinkSeconds));
    engine::Handle<engine::Component> self(this);
    sequence_->SetLink([self] { return static_cast<bool>(self); });
    sequence_->OnComplete([this] {
        // Cleared before the removal, so OnDestroy doesn't kill the sequence that is just
        // completing.
        sequence_ = nullptr;
        ToastManager::RemoveItem(this);
    });
}

void ToastItemCtl::OnDestroy() {
    if (sequence_) sequence_->Kill();
    sequence_ = nullptr;
    ToastManager::RemoveItem(this);
}

void ToastManager::ShowToast(const std::string& strText, ToastEnum type) {
    if (type == ToastEnum::TaskComplete) {
        if (!UIHooks::GuideIsEnd(kGuideStep)) return;
        for (ToastItemCtl* item : _itemList) {
            if (item->TEType() == ToastEnum::TaskComplete) return;
        }
    }
    if (!instance_ || !instance_->tipsGo || !instance_->toastLayoutGroup) {
        engine::Log::Error("ToastManager: no toast template for \"" + strText + "\"");
        return;
    }
    engine::Node* copy = engine::Node::Instantiate(*instance_->tipsGo, instance_->toastLayoutGroup);
    copy->SetActive(true);
    // The full height comes from the template, since the copy is flattened to 0 just below.
    // Growing takes 0.2 s of the 2 s pause, so it is over before the shrink tween touches the same
    // scale.
    float full = instance_->tipsGo->transform()->localScale().y;
    engine::Vec3 s = copy->transform()->localScale();
    copy->transform()->SetLocalScale({s.x, 0, s.z});
    engine::NodeTweens::ScaleY(copy->transform(), full, kGrowSeconds)
        ->SetEase(engine::Ease::OutBack)
        .SetUpdate(true);
    auto* item = copy->GetComponent<ToastItemCtl>();
    if (!item) {
        engine::Log::Error("ToastManager: the toast template has no ToastItemCtl");
        engine::Node::Destroy(copy);
        return;
    }
    item->SetData(type, strText);
    _itemList.push_back(item);
}

// Erases before destroying: the card's OnDestroy calls back here, finds itself no longer listed
// and returns at once.
void ToastManager::RemoveItem(ToastItemCtl* item) {
    auto it = std::find(_itemList.begin(), _itemList.end(), item);
    if (it == _itemList.end()) return;
    _itemList.erase(it);
    engine::Node::Destroy(item->node());
}

void ToastManager::OnDestroy() {
    // A later manager may have taken over instance_ in its Awake; the old one must not clear it.
    if (instance_ == this) instance_ = nullptr;
}

// Forgets the manager and the cards without destroying their nodes.
void ToastManager::Reset() {
    instance_ = nullptr;
    _itemList.clear();
}
