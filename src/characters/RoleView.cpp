/*
 * Shows one character at a time, with figure, attributes, achievement progress and reward bank,
 * beside a list for switching. The shared state is _curRoleId: ChangeRole sets it, and the refresh
 * methods and most buttons read it. Opening the window and clicking an entry both lead to
 * OnRoleItemClick, which switches the character first and then refreshes what depends on it. While
 * the window is enabled, a timer updates the red dots and four events update the rest. OnDisable
 * undoes these registrations and clears the current id, so that the next opening draws the page
 * anew.
 */
#include "characters/RoleView.h"

#include <algorithm>
#include <string>

#include "characters/CharactersTexts.h"
#include "characters/CharactersUi.h"
#include "characters/NpcFigure.h"
#include "characters/PartnerRewardText.h"
#include "characters/RoleRewardProxy.h"
#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Transform.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "house/CameraControl.h"
#include "progress/TaskProxy.h"
#include "state/ItemProxy.h"
#include "state/ItemType.h"
#include "state/RoleProxy.h"
#include "ui/common/PopupLayout.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/ImageExtensions.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/GuideBtn.h"

using namespace CharactersUi;

namespace {

// Indexed by role id - 1, so the order of the names must follow the ids. RefreshMsg checks the id
// against kRoleCount before reading.
constexpr const char* kNamePlates[RoleView::kRoleCount] = {"tsk_amukuang", "tsk_taokuang",   "tsk_luokuang",
                                                           "tsk_dunkuang", "tsk_anweikuang", "tsk_duokuang"};
constexpr const char* kNamePlateFolder = "Assets/AddressableAsset/Views/EventTalkView/Prefab/Textures/";
constexpr const char* kTipFolder = "Assets/AddressableAsset/Views/AchievementView/Prefab/Textures/";
constexpr int kGiftHint = -999;
// Shared by Bind and BuildLayout, so that as many cells are looked up as are built.
constexpr size_t kAttCells = 4;

// The figure is named after the worn outfit's resource (the role's own figure without one).
std::string FigureName(int roleId, const RoleCfg& cfg) {
    const RoleDecorateInfo* worn = RoleProxy::GetDecorateInfo(roleId);
    const DecorationCfg* row = worn ? CfgManager::GetCfgByUniqueKey<DecorationCfg>(worn->DecorateId, 1, false) : nullptr;
    // The role's own figure is also used when the worn outfit has no row, or a row with an empty
    // UiResource.
    return row && !row->UiResource.empty() ? row->UiResource : cfg.RolePrefab;
}

void Toast(const std::string& text) {
    ToastManager::ShowToast(text, ToastEnum::Tips);
}

// Decides both the gift dot and which window the gift button opens, so the two agree.
bool HaveGift() {
    return !ItemProxy::GetIdListByType(ItemType::Gift).empty();
}

// Relies on the order of AttType: role ids 1 to 6 map to 8 to 13 here and to 14 to 19 in
// FavourMaxOf. Role 2 has its favour at 9 and its maximum at 15. A role id of 7 would land on 14,
// the maximum of role 1.
AttType FavourOf(int roleId) {
    return static_cast<AttType>(roleId + 7);
}
AttType FavourMaxOf(int roleId) {
    return static_cast<AttType>(roleId + 13);
}

}  // namespace

void RoleView::Bind() {
    RoleSpineNode = BindNode("Bg/RoleSpineNode");
    NameImg = BindComponent<engine::Image>("Bg/NameImg");
    NameText = BindComponent<engine::Text>("Bg/NameText");
    DesText = BindComponent<engine::Text>("Bg/DesText");
    AmuAttNode = BindNode("Bg/AmuAttNode");
    OtherAttNode = BindNode("Bg/OtherAttNode");
    FriendText = BindComponent<engine::Text>("Bg/OtherAttNode/FriendText");
    FriendlinessText = BindComponent<engine::Text>("Bg/OtherAttNode/FriendlinessText");
    GiftBtnObj = BindNode("Bg/GiftBtnObj");
    GiftRedPoint = BindNode("Bg/GiftBtnObj/GiftRedPoint");
    for (size_t i = 0; i < kAttCells; ++i) AttItemList.push_back(BindNode("Bg/AmuAttNode/AttItem" + std::to_string(i)));
    achievemenText = BindComponent<engine::Text>("Bg/achievemenText");
    // The tip hangs directly under the root, beside Bg, so its paths have no Bg prefix.
    achievementTip = BindNode("achievementTip");
    infoText = BindComponent<engine::Text>("achievementTip/infoText");
    getBtn = BindNode("achievementTip/getBtn");
    giftBtn = BindNode("achievementTip/giftBtn");
    achievementBtn = BindNode("achievementTip/achievementBtn");
    achievementRedPoint = BindNode("Bg/btnAchievement/achievementRedPoint");
    partnerRedPoint = BindNode("Bg/btnPlacedReward/partnerRedPoint");
    textPartnerReward = BindComponent<engine::Text>("Bg/btnPlacedReward/textPartnerReward");
    partnerDesc = BindComponent<engine::Text>("Bg/partnerDesc");

    OnClick(BindNode("Bg/btnSetting"), [this] { OnSettingBtnClick(); });
    OnClick(BindNode("Bg/btnClothes"), [this] { OnClothesBtnClick(); });
    OnClick(BindNode("Bg/btnAchievement"), [this] { OnAchievementBtnClick(); });
    OnClick(GiftBtnObj, [this] { OnGiftBtnClick(); });
    OnClick(BindNode("Bg/OtherAttNode/btnAddFavorability"), [this] { OnAddFavorability(); });
    OnClick(BindNode("Bg/btnTravel"), [this] { JumpToTravel(); });
    OnClick(BindNode("Bg/btnPlacedReward"), [this] { OnBtnPlacedRewardClick(); });
    OnClick(BindNode("Bg/btnClose"), [this] { Close(false); });
    OnClick(getBtn, [this] { JumpToTravel(); });
    OnClick(giftBtn, [this] { OnGiftBtnClick(); });
    OnClick(achievementBtn, [this] { OnAchievementBtnClick(); });
    OnClick(BindNode("achievementTip/btnTipClose"), [this] { SetAchievementTip(0); });

    // The list: one entry per character in id order, then placed by RoleSort.
    engine::Node* content = BindNode("Bg/SVContent");
    for (const RoleCfg* cfg : CfgManager::GetCfgList<RoleCfg>()) {
        // A row for which BuildLayout made no button, such as kNoCharacterRoleId, finds no node
        // and gets no entry.
        engine::Node* n = content ? content->FindChild("RoleItem" + std::to_string(cfg->Id)) : nullptr;
        if (!n) continue;
        Entry e{n, n->FindChild("SelImg"), n->FindChild("RedPoint"), cfg->Id, cfg->RoleSort};
        _itemList.push_back(e);
        // The handler holds its own copy of the entry, because the sort below moves the elements
        // of _itemList.
        OnClick(n, [this, e] { OnEntryClick(e); });
    }
    // Entries with equal RoleSort keep the order of the table.
    std::stable_sort(_itemList.begin(), _itemList.end(),
                     [](const Entry& a, const Entry& b) { return a.sortIndex < b.sortIndex; });
    for (size_t i = 0; i < _itemList.size(); ++i) _itemList[i].node->SetSiblingIndex(static_cast<int>(i));
}

void RoleView::Start() {
    RefreshAchievement();
    SetAchievementTip(-1);
}

void RoleView::OnEnable() {
    BaseView::OnEnable();
    // Draws the dots at once; the timer then repeats this every kRedPointSeconds. Polling also
    // picks up changes for which this window has no listener, such as a newly received gift.
    RefreshRedPoints();
    _schedule = ScheduleHelper::Schedule({this, "RoleView::RefreshRedPoints"}, [this] { RefreshRedPoints(); },
                                         kRedPointSeconds, ScheduleHelper::Repeatforever, kRedPointSeconds);
    ListenerManager::Add(GEventType::RoleAttChange, {{this, "RoleView::RefreshFavour"}, [this](const EventArgs&) {
                             // The favour texts belong to the non-lead page, so the event is
                             // ignored while that page is hidden.
                             if (OtherAttNode && OtherAttNode->activeSelf()) RefreshFavour();
                         }});
    ListenerManager::Add(GEventType::TaskStateChange,
                         {{this, "RoleView::RefreshAchievement"}, [this](const EventArgs&) { RefreshAchievement(); }});
    // Updates the bank text and its dot whenever the event announces recomputed multiples.
    ListenerManager::Add(GEventType::RefreshRoleReward,
                         {{this, "RoleView::RefreshPartnerRed"}, [this](const EventArgs&) { RefreshPartnerRed(); }});
    // The first argument is the role whose outfit changed. Other characters are ignored, since
    // RefreshMsg would rebuild the shown figure for nothing.
    ListenerManager::Add(GEventType::RoleDresChange, {{this, "RoleView::RefreshMsg"}, [this](const EventArgs& a) {
                             if (!a.empty() && EventArg<int>(a, 0) == _curRoleId) RefreshMsg();
                         }});
    // Hides a tip left over from an earlier showing, without an animation.
    SetAchievementTip(-1);
}

void RoleView::OnDisable() {
    // ChangeRole returns early for the id already shown. Without this reset, reopening on the same
    // character would keep the old figure and texts.
    _curRoleId = 0;
    ScheduleHelper::UnScheduleOwner(this);
    // The names must match those used in OnEnable, or the handlers would stay registered with this
    // window.
    ListenerManager::Remove(GEventType::RoleAttChange, CallbackKey{this, "RoleView::RefreshFavour"});
    ListenerManager::Remove(GEventType::TaskStateChange, CallbackKey{this, "RoleView::RefreshAchievement"});
    ListenerManager::Remove(GEventType::RefreshRoleReward, CallbackKey{this, "RoleView::RefreshPartnerRed"});
    ListenerManager::Remove(GEventType::RoleDresChange, CallbackKey{this, "RoleView::RefreshMsg"});
    if (CameraControl::instance) CameraControl::instance->SetEnabled(true);  // the top bar switched it off
}

void RoleView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    int roleId = ViewIntArg(data, 0).value_or(0);
    // A request for a locked character is answered with a toast, made of its name if the row
    // exists and the not-unlocked text, and then falls back to the lead. An id of 0, also used
    // when the payload is missing, goes to the lead without a toast.
    if (roleId != 0 && !RoleProxy::IsNpcUnlock(roleId)) {
        const RoleCfg* cfg = CfgManager::GetCfg<RoleCfg>(roleId, false);
        Toast((cfg ? CfgManager::GetLanguage(cfg->Name) : "") + CfgManager::GetLanguage(CharactersTexts::kNotUnlocked));
        roleId = 0;
    }
    OnRoleItemClick(roleId != 0 ? roleId : RoleProxy::AmuRoleId);
}

// A locked entry shows the text for its LimitId and leaves the selection alone. Clicking the
// selected entry does nothing.
void RoleView::OnEntryClick(const Entry& e) {
    if (!RoleProxy::IsNpcUnlock(e.roleId)) {
        const RoleCfg* cfg = CfgManager::GetCfg<RoleCfg>(e.roleId, false);
        if (cfg) Toast(CfgManager::GetLanguageByLimitId(cfg->LimitId));
        return;
    }
    if (e.roleId != _curRoleId) OnRoleItemClick(e.roleId);
}

// The order matters: RefreshAchievement reads _curRoleId, and RefreshPartnerRed also multiplies
// nowPartnerReward, both of which ChangeRole sets.
void RoleView::OnRoleItemClick(int roleId) {
    ChangeRole(roleId);
    RefreshAchievement();
    RefreshPartnerRed();
}

void RoleView::ChangeRole(int roleId) {
    if (roleId == _curRoleId) return;
    // Goes through the whole list, which switches the old marker off and the new one on in one
    // pass.
    for (Entry& e : _itemList) SetActive(e.SelImg, e.roleId == roleId);
    // Has to be set before RefreshMsg, which takes the character from this field and not from an
    // argument.
    _curRoleId = roleId;
    RefreshMsg();
    // The worth of one multiple, kept so that RefreshPartnerRed can scale it on each bank update
    // without looking up the tier again.
    nowPartnerReward = RoleRewardProxy::GetRewardNum(roleId);
    SetText(partnerDesc, PartnerRewardText::RoleViewLine(roleId));
}

// Redraws everything that depends on the character's row or outfit. Besides a change of character,
// an outfit change of the current one also leads here. Without a row the page stays as it is.
void RoleView::RefreshMsg() {
    const RoleCfg* cfg = CfgManager::GetCfg<RoleCfg>(_curRoleId, false);
    if (!cfg) return;
    SetText(NameText, CfgManager::GetLanguage(cfg->Name));
    SetText(DesText, CfgManager::GetLanguage(cfg->Desc));
    // Keeps the index inside kNamePlates; a character outside the range keeps the previous plate.
    if (NameImg && _curRoleId >= 1 && _curRoleId <= kRoleCount)
        UIHelper::SetImage(NameImg, std::string(kNamePlateFolder) + kNamePlates[_curRoleId - 1]);
    // The old figure is destroyed before the new one is made. As this also runs for outfit
    // changes, figures would otherwise pile up under the node.
    if (RoleSpineNode) {
        // The character's figure stands in for its model, facing the list.
        for (engine::Node* c : RoleSpineNode->children()) engine::Node::Destroy(c);
        const RoleDecorateInfo* worn = RoleProxy::GetDecorateInfo(_curRoleId);
        // Without a worn outfit of a positive id, the row's InitialOutfit is used.
        int outfit = worn && worn->DecorateId > 0 ? worn->DecorateId : cfg->InitialOutfit;
        engine::Node* model = NpcFigure::Picture(FigureName(_curRoleId, *cfg), RoleSpineNode, {220, 360}, outfit);
        // A scale of -1 on x mirrors the picture.
        model->transform()->SetLocalScale({-1, 1, 1});
    }
    // The lead shows attribute cells; the other characters show favour and the gift button
    // instead. The two nodes share one place in the layout, so exactly one of them may be active.
    bool lead = _curRoleId == RoleProxy::AmuRoleId;
    SetActive(AmuAttNode, lead);
    SetActive(OtherAttNode, !lead);
    SetActive(GiftBtnObj, !lead);
    if (lead) {
        for (size_t i = 0; i < AttItemList.size(); ++i) {
            // Cells without an entry in ShowAtt are hidden: with 3 entries the fourth cell goes.
            // Entries beyond the available cells are not shown.
            bool shown = i < cfg->ShowAtt.size();
            SetActive(AttItemList[i], shown);
            if (!shown || !AttItemList[i]) continue;
            // One number serves as the icon type and as the attribute to read, so icon and value
            // belong together.
            int type = cfg->ShowAtt[i];
            if (auto* icon = AttItemList[i]->FindChild("Icon"))
                ImageExtensions::SetAttIconBgByType(icon->GetComponent<engine::Image>(), type);
            if (auto* num = AttItemList[i]->FindChild("NumText"))
                SetText(num->GetComponent<engine::Text>(), std::to_string(RoleProxy::GetAtt(static_cast<AttType>(type))));
        }
    } else {
        RefreshFavour();
    }
}

// Shows current and highest favour in the form 35/100; the name beside it is chosen by the current
// value alone. It expects a non-lead character, and both callers see to that.
void RoleView::RefreshFavour() {
    int favour = RoleProxy::GetAtt(FavourOf(_curRoleId));
    SetText(FriendText, std::to_string(favour) + "/" + std::to_string(RoleProxy::GetAtt(FavourMaxOf(_curRoleId))));
    SetText(FriendlinessText, CfgManager::GetLanguage(CharactersTexts::kFavorTitle) + RoleProxy::GetFavorName(favour));
}

void RoleView::RefreshAchievement() {
    int most = TaskProxy::GetTheNumberOfRoleAchievementsMax(_curRoleId);
    int done = TaskProxy::GetTheNumberOfRoleAchievementsComplete(_curRoleId);
    // The conversion to double comes before the division, as an integer division would give 0
    // until all are done. The result is cut, not rounded: 2 of 3 shows 66%.
    int percent = most > 0 ? static_cast<int>(static_cast<double>(done) / most * 100) : 0;  // no rows: 0%
    SetText(achievemenText, std::to_string(percent) + "%");
}

// Shows the bank against its maximum: multiple 4 of 12 at 50 each reads 200/600 and has no dot,
// while 6 of 12 reads 300/600 and reaches the 0.5 for it. When a multiple is worth nothing the
// maximum is 0, and the first test prevents the division.
void RoleView::RefreshPartnerRed() {
    totalReward = RoleRewardProxy::GetRoleMult(_curRoleId) * nowPartnerReward;
    int most = RoleRewardProxy::GetMuxMultById(_curRoleId) * nowPartnerReward;
    SetText(textPartnerReward, std::to_string(totalReward) + "/" + std::to_string(most));
    SetActive(partnerRedPoint, most > 0 && static_cast<double>(totalReward) / most >= 0.5);
}

void RoleView::RefreshRedPoints() {
    // The gift dot needs a gift in stock and goes out once the gift window has been marked as
    // opened.
    bool gift = !RoleProxy::IsGiftViewOpened && HaveGift();
    SetActive(GiftRedPoint, gift);
    SetActive(achievementRedPoint, TaskProxy::CheckHaveCompleteAchievementTask(_curRoleId));
    for (const Entry& e : _itemList) {
        // A locked character gets no dot. For an unlocked one, any of three reasons is enough: a
        // gift, a bank at least half full or a finished achievement. The gift reason leaves out
        // the lead, whose page has no gift button.
        bool on = RoleProxy::IsNpcUnlock(e.roleId) &&
                  ((gift && e.roleId != RoleProxy::AmuRoleId) || RoleRewardProxy::IsCanShowRed(e.roleId) ||
                   TaskProxy::CheckHaveCompleteAchievementTask(e.roleId));
        SetActive(e.RedPoint, on);
    }
}

void RoleView::OnSettingBtnClick() {
    ViewManager::OpenView(ViewType::SettingView);
}

// Through the router: the gate's toast, or the role window closes and the dress-up window opens
// over the home page on this character (its preview shows over the house).
void RoleView::OnClothesBtnClick() {
    ViewManager::JumpToView("DecorateView", std::vector<int>{1, _curRoleId});
}

void RoleView::OnAchievementBtnClick() {
    ViewManager::OpenView(ViewType::AchievementView, {_curRoleId});
}

// Without a gift in stock the gift window would have nothing to offer, so a jump window opens
// instead. The button in the tip uses this method too.
void RoleView::OnGiftBtnClick() {
    if (HaveGift()) {
        ViewManager::OpenView(ViewType::GiftView, {_curRoleId});
    } else {
        ViewManager::OpenView(ViewType::CommonJumpView, {kGiftHint});
    }
}

// Chooses the tip: favour 80 of 100 gives type 1, the ways to earn more; 100 of 100 gives type 2,
// which points to the achievements.
void RoleView::OnAddFavorability() {
    bool full = RoleProxy::GetAtt(FavourOf(_curRoleId)) >= RoleProxy::GetAtt(FavourMaxOf(_curRoleId));
    SetAchievementTip(full ? 2 : 1);
}

void RoleView::JumpToTravel() {
    ViewManager::JumpToView("TravelSelectView");
}

void RoleView::OnBtnPlacedRewardClick() {
    // At least one whole multiple must be banked, so an interval still in progress gives the toast
    // instead of an empty claim window.
    if (RoleRewardProxy::GetRoleMult(_curRoleId) <= 0) {
        Toast(CfgManager::GetLanguage(CharactersTexts::kBankEmpty));
        return;
    }
    ViewManager::OpenView(ViewType::PlacedRewardView, {_curRoleId});
}

// Drives the tip by type: -1 hides it at once, 0 shrinks it away, 1 and 2 show it with different
// contents, and other values do nothing. Running animations on it are stopped before a new state
// is applied.
void RoleView::SetAchievementTip(int type) {
    if (!achievementTip) return;
    engine::Transform* aniRoot = achievementTip->transform();
    if (type == -1) {
        engine::NodeTweens::Kill(aniRoot);
        achievementTip->SetActive(false);
        return;
    }
    if (type == 0) {
        // A hidden tip has nothing to shrink, so closing it again does nothing.
        if (!achievementTip->activeSelf()) return;
        engine::NodeTweens::Kill(aniRoot);
        // The node is switched off only when the shrinking is complete; doing it earlier would cut
        // the animation short.
        engine::NodeTweens::Scale(aniRoot, 0, kTipHideSeconds)->SetEase(engine::Ease::InCubic).OnComplete([this] {
            if (achievementTip) achievementTip->SetActive(false);
        });
        return;
    }
    if (type != 1 && type != 2) return;
    bool canGet = type == 1;
    if (auto* title = achievementTip->FindChild("tipNameImage"))
        UIHelper::SetImage(title->GetComponent<engine::Image>(), std::string(kTipFolder) + (canGet ? "title_hdhg" : "title_tshgsx"));
    SetText(infoText, CfgManager::GetLanguage(canGet ? CharactersTexts::kTipGetFavor : CharactersTexts::kTipFavorFull));
    // The travel and gift buttons belong to type 1, the achievement button to type 2. Their places
    // overlap in the layout, so they must not be active together.
    SetActive(getBtn, canGet);
    SetActive(giftBtn, canGet);
    SetActive(achievementBtn, !canGet);
    achievementTip->SetActive(true);
    // Stops a hide that is still running; its completion would switch off the tip that has just
    // been shown.
    engine::NodeTweens::Kill(aniRoot);
    // An earlier hide may have left any scale behind, so growing starts from a fixed zero.
    aniRoot->SetLocalScale({0, 0, 0});
    engine::NodeTweens::Scale(aniRoot, 1, kTipShowSeconds)->SetEase(engine::Ease::OutBack);
}

void RoleView::BuildLayout(engine::Node& root) {
    // The component comes first because PopupLayout::Frame takes the view as an argument.
    auto* view = root.AddComponent<RoleView>();
    engine::Vec2 size{700, 1200};
    engine::Node* bg = PopupLayout::Frame(root, *view, size, false);
    engine::Node* content = UILayout::Rect("SVContent", bg, {-270, 200}, {140, 700});
    // Counts the buttons made, not the rows read: it rises inside the position expression, so a
    // skipped row leaves no gap. The buttons sit at y 300, 190, 80 and so on.
    int i = 0;
    for (const RoleCfg* cfg : CfgManager::GetCfgList<RoleCfg>()) {
        if (cfg->Id == RoleProxy::kNoCharacterRoleId) continue;
        engine::Node* item = UILayout::MakeButton("RoleItem" + std::to_string(cfg->Id), content,
                                                  {0, 300.0f - 110 * i++}, {120, 100}, UILayout::kIcon,
                                                  CfgManager::GetLanguage(cfg->Name), "NameText")->node();
        // Off until ChangeRole marks the selected character.
        UILayout::Panel("SelImg", item, {0, -44}, {120, 10}, UILayout::kConfirm)->node()->SetActive(false);
        UILayout::RedDot("RedPoint", item, {50, 40});
        if (cfg->Id == RoleProxy::AduoRoleId) GuideBtn::Attach(*item, {70900}, true, true);
    }
    UILayout::Rect("RoleSpineNode", bg, {0, 280}, {240, 380});
    UILayout::Panel("NameImg", bg, {60, 520}, {200, 60}, UILayout::kTitleBar);
    UILayout::Label("NameText", bg, {60, 520}, {200, 60}, "", 34);
    UILayout::Label("DesText", bg, {60, 40}, {480, 80}, "", 24);
    engine::Node* amu = UILayout::Rect("AmuAttNode", bg, {60, -80}, {480, 120});
    for (size_t k = 0; k < kAttCells; ++k) {
        // The cells are centred on the parent at x -180, -60, 60 and 180: a step of 120 for a
        // width of 110.
        engine::Node* cell = UILayout::Rect("AttItem" + std::to_string(k), amu, {-180.0f + 120 * k, 0}, {110, 110});
        UILayout::Panel("Icon", cell, {0, 20}, {56, 56}, UILayout::kIcon);
        UILayout::Label("NumText", cell, {0, -36}, {110, 36}, "", 24);
    }
    // Has the same position and size as AmuAttNode; RefreshMsg shows one and hides the other.
    engine::Node* other = UILayout::Rect("OtherAttNode", bg, {60, -80}, {480, 120});
    UILayout::Label("FriendlinessText", other, {-80, 20}, {300, 40}, "", 26);
    UILayout::Label("FriendText", other, {-80, -24}, {300, 40}, "", 26);
    UILayout::MakeButton("btnAddFavorability", other, {180, 0}, {60, 60}, UILayout::kConfirm, "+");
    engine::Node* gift = UILayout::MakeButton("GiftBtnObj", bg, {-120, -230}, {180, 80}, UILayout::kConfirm,
                                              CfgManager::GetLanguage(CharactersTexts::kGift))->node();
    UILayout::RedDot("GiftRedPoint", gift, {80, 32});
    GuideBtn::Attach(*gift, {71000}, true, true);
    engine::Node* ach = UILayout::MakeButton("btnAchievement", bg, {100, -230}, {180, 80}, UILayout::kTitleBar,
                                             CfgManager::GetLanguage(CharactersTexts::kAchievement))->node();
    UILayout::RedDot("achievementRedPoint", ach, {80, 32});
    UILayout::Label("achievemenText", bg, {280, -230}, {120, 40}, "0%", 26);
    engine::Node* placed = UILayout::MakeButton("btnPlacedReward", bg, {0, -360}, {420, 90}, UILayout::kVideo,
                                                CfgManager::GetLanguage(CharactersTexts::kPartnerReward), "Caption")->node();
    // The bank text and its dot are children of the button, so Bind finds them under
    // btnPlacedReward, whereas partnerDesc below sits directly on the background.
    UILayout::Label("textPartnerReward", placed, {120, 0}, {180, 60}, "", 26);
    UILayout::RedDot("partnerRedPoint", placed, {200, 36});
    UILayout::Label("partnerDesc", bg, {0, -440}, {560, 50}, "", 22);
    UILayout::MakeButton("btnSetting", bg, {-240, -530}, {140, 70}, UILayout::kIcon,
                         CfgManager::GetLanguage(CharactersTexts::kSetting));
    UILayout::MakeButton("btnClothes", bg, {-80, -530}, {140, 70}, UILayout::kIcon,
                         CfgManager::GetLanguage(CharactersTexts::kClothes));
    UILayout::MakeButton("btnTravel", bg, {80, -530}, {140, 70}, UILayout::kIcon,
                         CfgManager::GetLanguage(CharactersTexts::kTravel));
    PopupLayout::CloseButton(bg, size);

    engine::Node* tip = UILayout::Panel("achievementTip", &root, {0, 0}, {520, 420}, UILayout::kPanel)->node();
    UILayout::Panel("tipNameImage", tip, {0, 160}, {300, 60}, UILayout::kTitleBar);
    UILayout::Label("infoText", tip, {0, 60}, {460, 60}, "", 26);
    UILayout::MakeButton("getBtn", tip, {-120, -100}, {180, 80}, UILayout::kConfirm,
                         CfgManager::GetLanguage(CharactersTexts::kTravel));
    UILayout::MakeButton("giftBtn", tip, {120, -100}, {180, 80}, UILayout::kConfirm,
                         CfgManager::GetLanguage(CharactersTexts::kGift));
    // Centred, across the inner edges of the two buttons above: it covers x -90 to 90, while
    // getBtn ends at -30 and giftBtn starts at 30.
    UILayout::MakeButton("achievementBtn", tip, {0, -100}, {180, 80}, UILayout::kTitleBar,
                         CfgManager::GetLanguage(CharactersTexts::kAchievement));
    UILayout::MakeButton("btnTipClose", tip, {230, 180}, {56, 56}, UILayout::kCancel, "X");
    // Starts hidden; SetAchievementTip switches it on with type 1 or 2.
    tip->SetActive(false);
}
