#pragma once
// Hands out the dialogue player's bubbles from two pools, index 0 the left bubbles and index 1 the
// right ones, made from the two bubble templates the layout puts under the manager. Bubbles are
// parented to talkRoot; Recycle puts every bubble handed out back into its pool.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/util/ObjPool.h"
#include "engine/core/Component.h"

class EventTalkCell;

class EventTalkManager : public engine::Component {
public:
    engine::Node* talkRoot = nullptr;          // set by the layout
    std::vector<engine::Node*> cellTemplates;  // set by the layout: the left, then the right bubble
    std::vector<std::unique_ptr<ObjPool>> talkCellList;

    // A bubble on the left or right, set up, started and parented to talkRoot; null without its pool.
    EventTalkCell* AddTalk(bool isLeft, int roleId, const std::string& text, bool playAni,
                           std::function<void()> callBack);
    void Recycle();
    size_t ActiveCount() const { return given_.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<std::pair<engine::Handle<engine::Node>, size_t>> given_;  // bubble, its pool
};
