#pragma once
// The work page (the pager's second page): one card per job, unlocked jobs first, the three income
// bonuses in its header with their tips, and the scroll to the running or last unlocked job. Cards
// are rebuilt each time the page is shown and on RefreshWorkGrid; a rebuild asked for while the
// cards are built or used (a start or collect handler) is carried out at the end of the frame, so
// no card goes while it is in use. Opening the page with a run under way reopens the running-job
// window.

#include <vector>

#include "engine/core/Object.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Node;
class ScrollRect;
class Text;
}  // namespace engine
class WorkNode;
struct WorkCfg;

class WorkView : public BaseView {
public:
    static inline WorkView* instance = nullptr;
    static constexpr float kCardGap = 14;

    engine::Node* root = nullptr;
    engine::Node* lowGrid = nullptr;  // the scroll content holding the cards
    engine::Node* lowView = nullptr;
    engine::Node* middleView = nullptr;
    engine::Node* highView = nullptr;
    engine::Node* viewport = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    engine::Text* workAbilityText = nullptr;
    engine::Node* heartRoot = nullptr;
    engine::Text* heartText = nullptr;
    engine::Node* heartUp = nullptr;
    engine::Node* heartDown = nullptr;
    engine::Node* workAbilityRoot = nullptr;
    engine::Text* AbilityText = nullptr;
    engine::Node* workAbilityUp = nullptr;
    engine::Node* workAbilityDown = nullptr;
    engine::Node* secretaryRoot = nullptr;
    engine::Text* secretaryText = nullptr;
    engine::Node* heartInfo = nullptr;
    engine::Node* workAbilityInfo = nullptr;
    engine::Node* secretaryInfo = nullptr;
    engine::Node* randomEventredPoint = nullptr;

    std::vector<const WorkCfg*> lowWork, middleWork, highWork;
    int lastUnlockID = 1;

    void OnOpen(const ViewData& data) override;
    void Close(bool bClean) override;
    using BaseView::Close;

    void InitWorkGrid();
    void ReLoadGrid();
    void InitUi();
    void JumpToIndex(int workID, bool isAnimation);
    void TapLabel(int index);
    void OnValueChange();
    void OnHeartNode();
    void OnAbilityNode();
    void OnSecretaryNode();

    std::vector<WorkNode*> Cards() const;
    bool RebuildPending() const { return rebuildPending_; }
    // The vertical scroll position (0 bottom, 1 top) that centres a card in the viewport.
    float TargetPosition(const WorkNode* card) const;
    // A card more than 100 units past the viewport's top or bottom edge.
    bool CellOutView(const WorkNode* card) const;

    // "+n%" in green for a positive bonus, "n%" in red for a negative one.
    static std::string BonusText(int percent);
    // The mood or ability tip of a bonus; empty at 0.
    static std::string BonusTip(int percent, int nameAtt, int nearRange);

    static void BuildLayout(engine::Node& root);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void Listen(bool on);
    void LayoutCards();
    void ShowTip(engine::Node* panel, const std::string& text);
    void RefreshRedPoint();
    void ScheduleJump(int workID, bool isAnimation, float delay);
    void CancelJumps();

    bool building_ = false;
    bool rebuildPending_ = false;
    std::vector<int> jumpTimers_;
    std::vector<engine::Handle<WorkNode>> cards_;  // in list order
};
