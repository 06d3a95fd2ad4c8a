#pragma once
// The main screen's registration: the layouts of the pager, both bars and the get-more popup, and
// the feature-jump router behind ViewManager::JumpToView.

namespace MainFeature {
void Register();
void Reset();  // the main screen's static state back to its start
}  // namespace MainFeature
