/*
 * Lights one of three badge nodes by comparing its chapter id with the current main chapter, and
 * listens for chapter changes only while enabled.
 */
#include "progress/TMCNpcItem.h"

#include "core/events/ListenerManager.h"
#include "engine/core/Node.h"
#include "progress/TaskProxy.h"

void TMCNpcItem::Refresh() {
    const int cur = TaskProxy::MainChapterID();
    for (engine::Node* n : {LockBg, RunBg, PassBg})
        if (n) n->SetActive(false);
    // With chapter 3 current, ids 2, 3 and 4 pick PassBg, RunBg and LockBg.
    engine::Node* shown = ChapterId == cur ? RunBg : ChapterId < cur ? PassBg : LockBg;
    if (shown) shown->SetActive(true);
}

void TMCNpcItem::OnEnable() {
    Refresh();
    ListenerManager::Add(GEventType::TaskMainChapterRefresh, {{this, "Refresh"}, [this](const EventArgs&) { Refresh(); }},
                         this);
}

void TMCNpcItem::OnDisable() {
    ListenerManager::RemoveAll(this);
}
