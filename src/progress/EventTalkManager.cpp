#include "progress/EventTalkManager.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "progress/EventTalkCell.h"

void EventTalkManager::Awake() {
    for (engine::Node* t : cellTemplates) {
        if (!t) continue;
        t->SetActive(false);
        talkCellList.push_back(std::make_unique<ObjPool>(t->transform(), false, false, true, 0));
    }
    if (talkCellList.size() != 2) engine::Log::Error("Zelvo 对话框数组长度不对");
}

EventTalkCell* EventTalkManager::AddTalk(bool isLeft, int roleId, const std::string& text, bool playAni,
                                         std::function<void()> callBack) {
    size_t pool = isLeft ? 0 : 1;
    if (pool >= talkCellList.size() || !talkRoot) return nullptr;
    engine::Transform* t = talkCellList[pool]->Get(talkRoot->transform(), false);
    EventTalkCell* cell = t ? t->node()->GetComponent<EventTalkCell>() : nullptr;
    if (!cell) return nullptr;
    t->node()->SetAsLastSibling();
    given_.emplace_back(engine::Handle<engine::Node>(t->node()), pool);
    cell->Init(roleId, text);
    cell->Play(playAni, std::move(callBack));
    return cell;
}

void EventTalkManager::Recycle() {
    for (auto& [bubble, pool] : given_) {
        if (!bubble) continue;
        if (auto* cell = bubble->GetComponent<EventTalkCell>()) cell->EndAnimation();
        talkCellList[pool]->Put(bubble->transform());
    }
    given_.clear();
}

void EventTalkManager::OnDestroy() {
    // The pools keep their templates and waiting bubbles outside the window: they go with it.
    for (auto& p : talkCellList) p->Clear();
    talkCellList.clear();
}
