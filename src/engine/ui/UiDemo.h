#pragma once
// The UI toolkit's demo window ("ui" for `housemates --demo ui`), built in code: a title in
// Chinese that wraps, a progress fill with its label, buttons that step the progress, jump the list
// and scroll it back, and a recycled list of 200 rows whose taps show in a status line.
// Node names the tests and scripts use: "UiDemo", "Title", "Progress", "ProgressLabel",
// "AddButton", "JumpButton", "TopButton", "List", "Content", "Row", "RowLabel", "Status".

namespace engine {

class Node;

class UiDemo {
public:
    static constexpr int kRows = 200;
    static constexpr float kRowHeight = 80;
    static Node* Build();    // the demo canvas, a scene root
    static void Register();  // adds "ui" to the demo registry
};

}  // namespace engine
