#pragma once
// The sign-in board (payload empty): one cell per board day of the running round, the claim button
// while today's sign-in is open and the tips picture once it is taken. The claim marks the day,
// moves the board on and opens the shared reward popup on the drawn row of the day's pool (a video
// doubles it); the home button refreshes through ShowSignBtn [false].

#include <vector>

#include "ui/frame/BaseView.h"

namespace engine {
class Node;
}
class SignItem;

class SignView : public BaseView {
public:
    static void BuildLayout(engine::Node& root);

    void OnOpen(const ViewData& data) override;
    void RefreshBoard();
    // Claims today's reward. Nothing while today's sign-in is taken (a second tap) or when the
    // day's pool gives no row (logged; the day stays open).
    void OnGetBtnClick();
    void OnCloseBtnClick();

    std::vector<SignItem*> listSignItem;
    engine::Node *imageTips = nullptr, *getBtn = nullptr;

private:
    int _signDay = 0;
    int _dropId = 0;
};
