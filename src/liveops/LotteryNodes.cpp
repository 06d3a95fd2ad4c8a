/*
 * Builds and fills the smaller pieces of the draw tab: milestone boxes, the list of past draws,
 * the mailing form and the prize showcase. The Create functions lay out a piece's widgets and
 * RefreshUI fills them, so a box or row can be refilled without being rebuilt. A row of the past
 * draws opens nothing itself; it triggers an event that LotteryCtr answers by showing the code
 * card or the form. The list and the form ask HttpManager each time they are enabled and hold a
 * handle to themselves, since the answer may come after they are gone.
 */
#include "liveops/LotteryNodes.h"

#include <algorithm>
#include <cstdio>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/platform/Platform.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "liveops/ActivityLotteryProxy.h"
#include "liveops/HttpManager.h"
#include "state/CommonProxy.h"
#include "state/OwedRewardProxy.h"
#include "state/RewardData.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"

namespace {

using ui::Show;

// An id without an item row gives an empty name, so the texts built from it still appear, only
// without the name.
std::string ItemName(int itemId) {
    const ItemCfg* item = CfgManager::GetCfg<ItemCfg>(itemId, false);
    return item ? CfgManager::GetLanguage(item->name) : std::string();
}

// An empty string counts as blank, because all_of is true when there is nothing to test. The bytes
// of Chinese characters are all above the ASCII range and so never match.
bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

}  // namespace

// --- a draw milestone ------------------------------------------------------------------------

AccumulateItem* AccumulateItem::Create(const std::string& name, engine::Node* parent, int index, int count) {
    // Centres the boxes around x = 0, 150 apart. With five, index 0 gives (0 - 2) * 150 = -300 and
    // index 4 gives 300; with four, index 0 gives -1.5 * 150 = -225. Boxes 140 wide leave a gap of
    // 10.
    float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * 150;
    engine::Node* root = UILayout::Panel(name, parent, {x, 0}, {140, 170}, UILayout::kPanel)->node();
    auto* item = root->AddComponent<AccumulateItem>();
    item->imageIcon = UILayout::Panel("imageIcon", root, {0, 30}, {80, 80}, UILayout::kIcon);
    item->imageIcon->SetRaycastTarget(false);
    item->textNum = UILayout::Label("textNum", root, {0, -20}, {130, 26}, "", 20);
    item->textName = UILayout::Label("textName", root, {0, -60}, {140, 30}, "", 20);
    // Shares its place with textName, as imageGot does with imageIcon. RefreshUI shows just one of
    // each two, so a change there must keep them exclusive.
    item->btnGot = UILayout::MakeButton("btnGot", root, {0, -60}, {110, 40}, UILayout::kConfirm, "领取");
    item->btnGot->onClick.AddListener([item] { item->OnClick(); });
    item->imageGot = UILayout::Label("imageGot", root, {0, 30}, {120, 40}, "已领取", 24)->node();
    item->imageGot->SetActive(false);
    return item;
}

// The three values are kept because OnClick needs them later: the index to claim, the drop to hand
// out and the count for the text.
void AccumulateItem::RefreshUI(int count, int dropId, int index) {
    _totalCount = count;
    _dropId = dropId;
    _index = index;
    if (textName) textName->SetText("抽奖" + std::to_string(count) + "次");
    // Shows the first entry of the drop only. When the row is missing or empty, the icon and the
    // number stay as they were.
    if (const DropCfg* row = CommonProxy::GetDropCfgFromPool(dropId); row && !row->value1.empty()) {
        if (const ItemCfg* item = CfgManager::GetCfg<ItemCfg>(row->value1[0], false))
            UIHelper::SetImage(imageIcon, std::string(UIHelper::ItemIconPath) + item->itemIcon);
        if (textNum && !row->value2.empty()) textNum->SetText("x" + std::to_string(row->value2[0]));
    }
    bool got = ActivityLotteryProxy::IsRewardByIndex(index);
    Show(imageGot, got);
    Show(imageIcon ? imageIcon->node() : nullptr, !got);
    // For a milestone of 10, a total of 7 shows the name and hides the button. At 10 the button
    // replaces the name and can be pressed, and after the claim it stays visible but shut.
    bool reached = ActivityLotteryProxy::GetLotteryTotalCount() >= count;
    if (btnGot) {
        btnGot->node()->SetActive(reached);
        btnGot->SetInteractable(reached && !got);
    }
    Show(textName ? textName->node() : nullptr, !reached);
}

void AccumulateItem::OnClick() {
    // The claim goes through the model before anything is handed out, so a second press ends here
    // and gives no second reward.
    if (!ActivityLotteryProxy::ClaimMilestone(_index)) return;  // not reached, or claimed already
    Show(imageGot, true);
    if (btnGot) btnGot->SetInteractable(false);
    RewardData d;
    d.isBusiness = true;
    d.rewardTitle = "实物抽奖累积奖励";
    d.rewardDesc = "抽奖累积：<color=#001BFF>" + std::to_string(_totalCount) + "</color>次";
    // This is a drop id, passed with isBusiness true. The coin popup of LotteryCtr differs: it
    // passes an item id and an amount with isBusiness false.
    d.rewardId = {_dropId};
    d.ad_type = "实物抽奖奖励";
    d.ad_scene_id = "25";
    OwedRewardProxy::Claim(d);
    // The box is changed by hand to match what RefreshUI would show for a claimed milestone, as no
    // refresh is asked for here.
    Show(imageIcon ? imageIcon->node() : nullptr, false);
    Platform::ReportTurnTableReward("累积次数奖励", _dropId);
}

// --- past draws ------------------------------------------------------------------------------

RecordItem* RecordItem::Create(const std::string& name, engine::Node* parent, engine::Vec2 pos) {
    engine::Node* root = UILayout::Panel(name, parent, pos, {560, 70}, UILayout::kPanel)->node();
    auto* item = root->AddComponent<RecordItem>();
    item->textTime = UILayout::Label("textTime", root, {-170, 0}, {200, 60}, "", 20);
    item->textName = UILayout::Label("textName", root, {30, 0}, {200, 60}, "", 22);
    engine::Button* b = UILayout::MakeButton("btnObj", root, {210, 0}, {110, 50}, UILayout::kConfirm, "", "");
    b->onClick.AddListener([item] { item->OnBtnClick(); });
    item->btnObj = b->node();
    item->textBtn = UILayout::Label("textBtn", b->node(), {0, 0}, {110, 50}, "", 22);
    return item;
}

std::string RecordItem::TimeText(const DateTime& t) {
    char buf[64];
    // Only the hour and minute are padded, so 9 and 5 become 09:05. A longer text would be cut at
    // 63 characters, never written past the buffer.
    std::snprintf(buf, sizeof buf, "%d/%d/%d  %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    return buf;
}

// Clears the slot, the type and the button first, so a record that matches no slot keeps nothing
// from an earlier one and a press on it does nothing.
void RecordItem::RefreshUI(const RecordData& record) {
    _data = record;
    cfg = nullptr;
    rewardType = 0;
    Show(btnObj, false);
    dateTime = TimeHelper::GetDateTime(record.time);
    if (textTime) textTime->SetText(TimeText(dateTime));
    if (textName) textName->SetText(ItemName(record.id));
    for (const ActivityLotteryCfg* row : CfgManager::GetCfgList<ActivityLotteryCfg>()) {
        // Matched by item id, and the first row in table order wins, so slots that give the same
        // item need the same RewardType.
        if (row->Condion1 != record.id) continue;
        cfg = row;
        break;
    }
    if (!cfg) return;
    rewardType = cfg->RewardType;
    // Coins were granted with the answer to the draw, so their row has nothing left to fill in or
    // look at and gets no button.
    if (rewardType == ActivityLotteryProxy::kRewardGoods || rewardType == ActivityLotteryProxy::kRewardCash) {
        if (textBtn) textBtn->SetText(rewardType == ActivityLotteryProxy::kRewardGoods ? "填写" : "查看");
        Show(btnObj, true);
    }
}

void RecordItem::OnBtnClick() {
    if (rewardType == ActivityLotteryProxy::kRewardCash)
        ListenerManager::Trigger(GEventType::ShowRedPocketNode, {_data.code, TimeHelper::GetDateTime(_data.code_time)});
    else if (rewardType == ActivityLotteryProxy::kRewardGoods && cfg)
        ListenerManager::Trigger(GEventType::ShowAddressNode, {cfg});
}

void LotteryRecordNode::OnEnable() {
    engine::Handle<LotteryRecordNode> self(this);
    HttpManager::GetLotteryList([self](const HttpBackData* answer) {
        if (self) self->OnList(answer);
    });
}

void LotteryRecordNode::OnList(const HttpBackData* answer) {
    // A failed request, which passes null, and an empty list look the same to the player: the node
    // for no records.
    bool any = answer && !answer->list.empty();
    Show(noRecordObj, !any);
    Show(scrollObj, any);
    if (!any) return;
    _data = *answer;
    // The rows belong to the previous showing. Their nodes are destroyed before the list is
    // cleared, as the pointers in it are the way to reach them.
    for (RecordItem* r : rows) engine::Node::Destroy(r->node());
    rows.clear();
    if (_data.list.size() > kMaxRows)
        engine::Log::Error("LotteryRecordNode: the service listed " + std::to_string(_data.list.size()) +
                           " draws; the first " + std::to_string(kMaxRows) + " are shown");
    size_t n = std::min(_data.list.size(), kMaxRows);
    for (size_t i = 0; i < n; ++i) {
        // Rows go downwards 80 apart: -40, -120, -200. At 70 high they leave a gap of 10.
        RecordItem* row = RecordItem::Create("RecordItem" + std::to_string(i + 1), recordContent,
                                             {0, -40.0f - 80.0f * static_cast<float>(i)});
        row->RefreshUI(_data.list[i]);
        rows.push_back(row);
    }
}

// --- the mailing address ---------------------------------------------------------------------

void FillAddressNode::OnEnable() {
    // Has to be in place as soon as the node is enabled, because LotteryCtr triggers the event
    // straight after showing it.
    ListenerManager::Add(GEventType::RefreshAddressNode, {{this, "FillAddressNode::RefrehNode"}, [this](const EventArgs& a) {
        RefrehNode(EventArg<const ActivityLotteryCfg*>(a, 0));
    }}, this);
    engine::Handle<FillAddressNode> self(this);
    HttpManager::GetAddress([self](const HttpBackData* answer) {
        if (self) self->OnAddress(answer);
    });
}

void FillAddressNode::OnDisable() {
    ListenerManager::Remove(GEventType::RefreshAddressNode, this);
}

// Null leaves the fields as they are, so a failed request does not wipe them.
void FillAddressNode::OnAddress(const HttpBackData* answer) {
    if (!answer) return;
    auto fill = [](engine::InputField* field, const std::string& value, int limit, const char* what) {
        if (!field) return;
        std::string v = value;
        // Limits count characters, not bytes: a common Chinese character takes three bytes in
        // UTF-8, so size() would cut such a name at a third of the limit. The log names the field
        // and the limit but not the stored value, which is personal data.
        if (engine::utf8::Length(v) > static_cast<size_t>(limit)) {
            engine::Log::Error(std::string("FillAddressNode: the stored ") + what + " is longer than " +
                               std::to_string(limit) + " characters; cut");
            v = engine::utf8::Prefix(v, static_cast<size_t>(limit));
        }
        field->SetText(v);
    };
    fill(textName, answer->name, kNameLimit, "name");
    fill(textPhoneNum, answer->phone, kPhoneLength, "phone");
    fill(textAddrress, answer->address, kAddressLimit, "address");
}

void FillAddressNode::RefrehNode(const ActivityLotteryCfg* row) {
    if (!textDesc || !row) return;
    textDesc->SetText("恭喜获得" + ItemName(row->Condion1) + "，请正确填写邮寄信息，以便能准确获得奖品。");
}

// The checks go from name to phone to address, and the first that fails shows its toast and
// returns. Nothing is sent until all have passed, and the player sees one message at a time.
void FillAddressNode::OnBtnCommitCLick() {
    std::string name = textName ? textName->text() : std::string();
    std::string phone = textPhoneNum ? textPhoneNum->text() : std::string();
    std::string address = textAddrress ? textAddrress->text() : std::string();
    if (Blank(name)) return ToastManager::ShowToast("请填写姓名", ToastEnum::Tips);
    if (engine::utf8::Length(name) > static_cast<size_t>(kNameLimit))
        return ToastManager::ShowToast("姓名不能超过" + std::to_string(kNameLimit) + "个字", ToastEnum::Tips);
    if (engine::utf8::Length(phone) != static_cast<size_t>(kPhoneLength))
        return ToastManager::ShowToast("请正确填写手机号码", ToastEnum::Tips);
    if (Blank(address)) return ToastManager::ShowToast("请填写地址", ToastEnum::Tips);
    if (engine::utf8::Length(address) > static_cast<size_t>(kAddressLimit))
        return ToastManager::ShowToast("地址不能超过" + std::to_string(kAddressLimit) + "个字", ToastEnum::Tips);
    // The callback captures nothing of the form, so it can still show its toast after the form has
    // been closed or destroyed.
    HttpManager::SetAddress(name, phone, address, [](bool ok) {
        ToastManager::ShowToast(ok ? "保存成功" : "保存失败，请重试", ToastEnum::Tips);
    });
}

// --- the showcase ----------------------------------------------------------------------------

RotaryCell* RotaryCell::Create(const std::string& name, engine::Node* parent, engine::Vec2 pos) {
    engine::Node* root = UILayout::Rect(name, parent, pos, {120, 120});
    auto* cell = root->AddComponent<RotaryCell>();
    cell->imageIcon = UILayout::Panel("imageIcon", root, {0, 0}, {110, 110}, UILayout::kIcon);
    cell->imageIcon->SetRaycastTarget(false);
    return cell;
}

void RotaryCell::RefreshUI(const ActivityLotteryCfg& row) {
    UIHelper::SetImage(imageIcon, std::string(UIHelper::ActivityPath) + row.Icon);
}

void JianglizhanshiNode::OnEnable() {
    data = ActivityLotteryProxy::GetLotteryData();
    // The cells are made at the first showing that finds prize slots, and kept. Later showings
    // only change their pictures.
    if (ctrList.empty() && showRewardContent) {
        for (size_t i = 0; i < data.size(); ++i) {
            // Four to a row, 130 apart both ways. Cell 5 has column 1 and row 1, so x is -195 +
            // 130 = -65 and y is -70 - 130 = -200.
            float x = -195.0f + 130.0f * static_cast<float>(i % 4);
            float y = -70.0f - 130.0f * static_cast<float>(i / 4);
            ctrList.push_back(RotaryCell::Create("RotaryCell" + std::to_string(i + 1), showRewardContent, {x, y}));
        }
    }
    // Today's slots may differ in number from the cells made earlier, so the loop ends with the
    // shorter of the two.
    for (size_t i = 0; i < ctrList.size() && i < data.size(); ++i) ctrList[i]->RefreshUI(*data[i]);
}
