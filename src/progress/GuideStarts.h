#pragma once
// Where the home screen starts tutorial sequences: when it opens and when the game has loaded, the
// first sequence that applies (nothing without the tutorial window).

namespace GuideStarts {
void OnHomeOpen();
void OnHomeLoaded();
}  // namespace GuideStarts
