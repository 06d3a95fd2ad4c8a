#pragma once
// The main screen's pager: the five main pages side by side (promote, jobs, home, gacha, memories),
// sliding from one to the next. It opens once at boot and stays open. Pages switch only on the
// event ChangeMainFunc [MainFuncChangeEventData]; each switch also closes every popup.
//
// A page with CanHide is activated and given OnOpen([OpenData]) when shown and deactivated when
// left; a page with CanHide false stays active and is given OnTop / OffTop instead. A switch to the
// page shown, to a type that is no page, or during a slide does nothing (and closes no popup).
//
// Each page is built by the layout registered under its ViewType (ViewLayouts); a page whose feature
// is not in this build is an EmptyPageView that shows the page's name.

#include <array>

#include "engine/tween/Sequence.h"
#include "ui/frame/BaseView.h"
#include "ui/frame/MainFuncChangeEventData.h"

class MainFuncView : public BaseView {
public:
    static constexpr int kPageCount = 5;
    static constexpr int kHomeIndex = 2;
    static constexpr float kPageOffset = 720;
    // Slot order of the pages.
    static constexpr std::array<ViewType, kPageCount> kPages = {
        ViewType::UpgradeView, ViewType::WorkView, ViewType::MainView, ViewType::LotteryView,
        ViewType::MemoriesView};

    static inline MainFuncView* instance = nullptr;

    std::array<BaseView*, kPageCount> ViewList{};
    float AniDuration = 0.3f;
    engine::Node* MainTF = nullptr;

    int ViewIndex() const { return _curIndex; }
    bool IsSliding() const { return _sequence != nullptr; }
    // The slot of a page type; -1 for a type that is no page.
    static int SlotOf(ViewType type);

    void OnTop() override;
    void OffTop() override;

    static void BuildLayout(engine::Node& root);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnChangeMainFunc(const MainFuncChangeEventData& data);
    void Slide(int from, int to);
    void ForwardToStandingPages(bool top);

    engine::SequencePtr _sequence;
    int _curIndex = kHomeIndex;
};

// The stand-in of a page whose feature is not in this build: its name on a plain background.
class EmptyPageView : public BaseView {
public:
    static void Build(engine::Node& root, ViewType type);
};
