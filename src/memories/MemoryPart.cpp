/*
 * Builds the games tab in code and runs it: a strip of replay cards that slides under a clipped
 * viewport, a grid of overview cells and a refill panel. Create makes the fixed nodes; each enable
 * sorts the games again, makes the first cards and registers the event handlers, and each disable
 * drops those cards and handlers. Paging and the jump to a game set nowSelectedIndex, an index
 * into memoryDataList, before CreateNewItem builds that card and slides to it.
 */
#include "memories/MemoryPart.h"

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/platform/Platform.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "memories/MemoryCells.h"
#include "memories/MemoryDot.h"
#include "memories/MemoryItem.h"
#include "memories/MemoryProxy.h"
#include "state/RoleProxy.h"
#include "ui/frame/UILayout.h"

namespace {

using Handler = void (MemoryPart::*)();

// The listener keeps p as a raw pointer, so the button must not outlive the part; the callers here
// place it under the part's own root.
engine::Button* Btn(MemoryPart* p, const std::string& name, engine::Node* parent, engine::Vec2 pos,
                    engine::Vec2 size, engine::Color color, const std::string& caption, Handler h) {
    engine::Button* b = UILayout::MakeButton(name, parent, pos, size, color, caption);
    b->onClick.AddListener([p, h] { (p->*h)(); });
    return b;
}

void BuildResume(MemoryPart* p, engine::Node* root) {
    p->memoryResumePart = UILayout::Rect("memoryResumePart", root, {0, 0}, {720, 1280});
    UILayout::Panel("Dim", p->memoryResumePart, {0, 0}, {720, 1280}, UILayout::kDim);
    UILayout::Panel("Bg", p->memoryResumePart, {0, 0}, {560, 400}, UILayout::kPanel);
    UILayout::Label("Title", p->memoryResumePart, {0, 140}, {500, 50}, "回忆值不足", 34);
    UILayout::Label("Desc", p->memoryResumePart, {0, 60}, {500, 50}, "观看视频获得回忆值", 26);
    p->textHyz = UILayout::Label("textHyz", p->memoryResumePart, {0, 0}, {300, 50}, "", 30);
    Btn(p, "btnCancle", p->memoryResumePart, {-130, -120}, {200, 80}, UILayout::kCancel, "取消",
        &MemoryPart::OnCancleClick);
    Btn(p, "btnResume", p->memoryResumePart, {130, -120}, {200, 80}, UILayout::kVideo, "看视频",
        &MemoryPart::OnResumeMemoryClick);
    p->memoryResumePart->SetActive(false);
}

void BuildPreview(MemoryPart* p, engine::Node* root) {
    p->gamePreviewPart = UILayout::Rect("gamePreviewPart", root, {0, 0}, {640, 900});
    UILayout::Panel("Bg", p->gamePreviewPart, {0, 0}, {640, 900}, UILayout::kPanel);
    UILayout::Label("Title", p->gamePreviewPart, {0, 400}, {400, 50}, "游戏总览", 32);
    p->gamePreviewContent = UILayout::Rect("gamePreviewContent", p->gamePreviewPart, {0, -20}, {600, 760});
    Btn(p, "btnClose", p->gamePreviewPart, {280, 400}, {60, 60}, UILayout::kCancel, "X",
        &MemoryPart::OnZLCloseClick);
    p->gamePreviewPart->SetActive(false);
}

}  // namespace

MemoryPart* MemoryPart::Create(engine::Node* parent) {
    engine::Node* root = UILayout::Stretch("memoryPart", parent);
    auto* p = root->AddComponent<MemoryPart>();
    engine::Node* view = UILayout::Rect("Viewport", root, {0, -150}, {720, 820});
    view->AddComponent<engine::RectMask2D>();
    p->contentTf = UILayout::Rect("contentTf", view, {0, 0}, {720, 820});
    UILayout::Panel("RecallBg", root, {-150, 320}, {300, 60}, UILayout::kTitleBar)->SetRaycastTarget(false);
    p->textMemoryNum = UILayout::Label("textMemoryNum", root, {-170, 320}, {220, 50}, "", 28);
    Btn(p, "btnAddMemory", root, {-40, 320}, {60, 60}, UILayout::kConfirm, "+",
        &MemoryPart::OnBtnAddMemoryClick);
    engine::Button* zl =
        Btn(p, "btnZL", root, {240, 320}, {140, 60}, UILayout::kTitleBar, "总览", &MemoryPart::OnBtnZLClick);
    p->imageRed = MemoryDot::Make("imageRed", zl->node(), {60, 25});
    Btn(p, "btnPrev", root, {-320, -105}, {70, 120}, UILayout::kTitleBar, "<", &MemoryPart::OnBtnPrevClick);
    Btn(p, "btnNext", root, {320, -105}, {70, 120}, UILayout::kTitleBar, ">", &MemoryPart::OnBtnNextClick);
    BuildPreview(p, root);
    BuildResume(p, root);
    return p;
}

// Two lists filled in one pass keep the table order inside each group: with games 1 to 4 and only
// 1 and 3 open the result is 1, 3, 2, 4.
std::vector<const GameCfg*> MemoryPart::SortedGames() {
    std::vector<const GameCfg*> open, locked;
    for (const GameCfg* row : CfgManager::GetCfgList<GameCfg>())
        (MemoryProxy::IsGameUnlock(row->Id) ? open : locked).push_back(row);
    open.insert(open.end(), locked.begin(), locked.end());
    return open;
}

void MemoryPart::OnEnable() {
    // The list comes first because MakeCard reads it by index. It is sorted only here, so a game
    // opened while the tab is enabled moves forward at the next enable.
    memoryDataList = SortedGames();
    ClearCards();
    nowSelectedIndex = 0;
    for (int i = 0; i < 2 && i < static_cast<int>(memoryDataList.size()); ++i) MakeCard(i);
    if (contentTf) contentTf->rectTransform()->SetAnchoredPosition({0, 0});
    // The cells are made once and reused by later enables. Two columns, rows 90 apart: i = 3 gives
    // x = 140 and, as 3 / 2 is 1 in whole numbers, y = 330 - 90 = 240.
    if (gamePreviewTfList.empty()) {
        for (size_t i = 0; i < memoryDataList.size(); ++i) {
            float x = i % 2 == 0 ? -140.0f : 140.0f;
            float y = 330.0f - 90.0f * static_cast<float>(i / 2);
            gamePreviewTfList.push_back(GamePreviewItem::Create("GamePreviewItem" + std::to_string(i + 1),
                                                                gamePreviewContent, {x, y}));
        }
    }
    // Bound again on each enable, since the order may have changed and a cell belongs to a
    // position, not to a game.
    for (size_t i = 0; i < gamePreviewTfList.size() && i < memoryDataList.size(); ++i)
        gamePreviewTfList[i]->InitData(memoryDataList[i]);
    RefreshMemoryNum();
    auto on = [this](GEventType e, const char* op, std::function<void(const EventArgs&)> fn) {
        ListenerManager::Add(e, {{this, op}, std::move(fn)}, this);
    };
    on(GEventType::ShowMemoryResumeView, "ShowResume", [this](const EventArgs&) { ShowResume(); });
    on(GEventType::RefreshMemoryNum, "RefreshMemoryNum", [this](const EventArgs&) { RefreshMemoryNum(); });
    // The type is tested before the cast because std::any_cast throws on a value of another type;
    // an event without an int as its first argument is ignored.
    on(GEventType::RefreshMemoryListUI, "ShowGame", [this](const EventArgs& a) {
        if (!a.empty() && a[0].type() == typeid(int)) ShowGame(std::any_cast<int>(a[0]));
    });
    on(GEventType::RefreshMemoryToStart, "ToStart", [this](const EventArgs&) {
        nowSelectedIndex = 0;
        CreateNewItem();
    });
    on(GEventType::RefreshGameLevel, "RefreshRed", [this](const EventArgs&) { RefreshRed(); });
    RefreshRed();
    addHyzNum = MemoryProxy::VideoRecallAmount();
}

void MemoryPart::OnDisable() {
    ListenerManager::RemoveAll(this);
    ClearCards();
}

void MemoryPart::OnDestroy() {
    ListenerManager::RemoveAll(this);
    if (slide_) slide_->Kill();
}

// The slide is stopped first, so that no old tween moves the strip after OnEnable has put it back
// to 0.
void MemoryPart::ClearCards() {
    if (slide_) slide_->Kill();
    slide_ = nullptr;
    for (MemoryItem* c : cards) engine::Node::Destroy(c->node());
    cards.clear();
}

// index must lie inside memoryDataList; the callers keep it there. Index 2 puts the card at x = 2
// x 650 = 1300 on the strip. Adding at the back keeps the oldest card at the front, where
// CreateNewItem removes it.
MemoryItem* MemoryPart::MakeCard(int index) {
    const GameCfg* game = memoryDataList[static_cast<size_t>(index)];
    auto* card = MemoryItem::Create("MemoryItem" + std::to_string(game->Id), contentTf,
                                    {static_cast<float>(index) * kCardStep, kCardY});
    card->RefreshUI(game);
    cards.push_back(card);
    return card;
}

// The value may pass the maximum, as the refill has no cap: 90 of 100 plus 25 reads 115/100.
void MemoryPart::RefreshMemoryNum() {
    if (textMemoryNum)
        textMemoryNum->SetText(std::to_string(RoleProxy::GetAtt(AttType::RecallValue)) + "/" +
                               std::to_string(MemoryProxy::RecallMax()));
}

// The selected card arrives beside the strip, the oldest card goes and the strip slides to it.
void MemoryPart::CreateNewItem() {
    if (memoryDataList.empty() || !contentTf) return;
    MakeCard(nowSelectedIndex);
    // One card in, one card out, so paging does not pile up cards. The test keeps the new card
    // from being destroyed when it is alone.
    if (cards.size() > 1) {
        engine::Node::Destroy(cards.front()->node());
        cards.erase(cards.begin());
    }
    // The strip moves against the card's place: a card at 1300 needs contentTf at -1300 to stand
    // in the middle of the viewport. The running slide is killed so that two tweens do not pull
    // the strip at once.
    if (slide_) slide_->Kill();
    slide_ = engine::NodeTweens::AnchorPosX(contentTf->rectTransform(),
                                            -kCardStep * static_cast<float>(nowSelectedIndex), kSlideSeconds);
    slide_->SetEase(engine::Ease::OutSine);
}

void MemoryPart::OnBtnPrevClick() {
    nowSelectedIndex = std::max(0, nowSelectedIndex - 1);
    CreateNewItem();
}

void MemoryPart::OnBtnNextClick() {
    // The cast to int comes before the - 1, so an empty list gives -1 and not a huge unsigned
    // number; max then lifts it to 0, as std::clamp needs an upper bound not below the lower one.
    nowSelectedIndex =
        std::clamp(nowSelectedIndex + 1, 0, std::max(0, static_cast<int>(memoryDataList.size()) - 1));
    CreateNewItem();
}

// An id that is not in the list leaves the selection as it was; the overview is closed all the
// same.
void MemoryPart::ShowGame(int gameId) {
    for (size_t i = 0; i < memoryDataList.size(); ++i) {
        if (memoryDataList[i]->Id == gameId) nowSelectedIndex = static_cast<int>(i);
    }
    CreateNewItem();
    if (gamePreviewPart) gamePreviewPart->SetActive(false);
}

void MemoryPart::OnBtnZLClick() {
    if (gamePreviewPart) gamePreviewPart->SetActive(true);
}

void MemoryPart::OnZLCloseClick() {
    if (gamePreviewPart) gamePreviewPart->SetActive(false);
}

void MemoryPart::OnBtnAddMemoryClick() {
    ShowResume();
    if (textHyz) textHyz->SetText("x" + std::to_string(addHyzNum));
}

void MemoryPart::ShowResume() {
    if (memoryResumePart) memoryResumePart->SetActive(true);
}

void MemoryPart::OnCancleClick() {
    if (memoryResumePart) memoryResumePart->SetActive(false);
}

void MemoryPart::OnResumeMemoryClick() {
    // Hiding the panel before the video starts makes a second tap return here, so one opening of
    // the panel asks for one video.
    if (!memoryResumePart || !memoryResumePart->activeSelf()) return;
    memoryResumePart->SetActive(false);
    int amount = addHyzNum;
    // The callback may come after the part is gone. The copied amount is paid into the role's
    // attributes in either case; the handle is tested before the label is touched.
    engine::Handle<MemoryPart> self(this);
    Platform::CreateRewardVideo(
        [self, amount](bool ok) {
            if (!ok) return;
            RoleProxy::AddAtt(AttType::RecallValue, amount);
            if (self) self->RefreshMemoryNum();
        },
        "", "");
}

void MemoryPart::RefreshRed() {
    if (imageRed) MemoryDot::Set(imageRed, MemoryProxy::IsAnyGameRed());
    for (GamePreviewItem* item : gamePreviewTfList) item->RefreshRed();
}
