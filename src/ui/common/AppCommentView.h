#pragma once
// The rating window: one to five stars. Five stars close the window and open the app store's review
// page; a lower rating leads through a question, a suggestion page and a thank-you page. The first
// star press sets the save record's isAppComment flag (and saves). Every closing button closes with
// clean-up, so the next open starts again from the star page. Any payload is ignored; the window
// plays no open animation.

#include <array>
#include <functional>

#include "ui/frame/BaseView.h"

class AppCommentView : public BaseView {
public:
    static constexpr int kTopStar = 5;
    // Its language texts: the four pages, then the captions yes, not now, send, cancel, okay.
    static constexpr std::array<int, 9> kTextIds = {8300010, 8300011, 8300012, 8300013, 8300014,
                                                    8300015, 8300016, 8300017, 8300018};
    // The store-review hook of the publisher SDK; off the phone it only logs.
    static inline std::function<void()> goComment;

    engine::Node* tipsNode = nullptr;
    engine::Node* askNode = nullptr;
    engine::Node* suggestNode = nullptr;
    engine::Node* thankNode = nullptr;

    void OnStartClick(int starIndex);
    void OnBtnYesClick();
    void OnBtnSendClick();
    void CloseView() { Close(true); }
    void OnBtnNotNowClick() { Close(true); }
    void OnBtnCancelClick() { Close(true); }
    void OnBtnOkayClick() { Close(true); }

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
    void OnEnable() override;  // no open animation: the star page shows

private:
    void ShowPage(engine::Node* page);
};
