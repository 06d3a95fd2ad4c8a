#pragma once
// A page of the main pager built as the pager builds it: a node on the content layer, laid out while
// asleep (so its OnEnable runs once, on waking), then woken. Returns the page's view component.

#include "engine/core/Node.h"
#include "ui/frame/ViewType.h"
#include "ui/frame/ViewManager.h"

namespace hmtest {

template <class Page>
Page* BuildPagerPage(const char* name) {
    engine::Node* page = engine::Node::CreateUI(name, ViewManager::GetLayerGameObject(ViewLayer::Content));
    page->SetActive(false);
    Page::BuildLayout(*page);
    page->SetActive(true);
    return page->GetComponent<Page>();
}

}  // namespace hmtest
