#pragma once
// The parts of the activity window's draw tab: a draw milestone (AccumulateItem), the past-draw
// list from the service (LotteryRecordNode, one RecordItem per draw), the mailing-address form
// (FillAddressNode) and the showcase of today's prize slots (JianglizhanshiNode, one RotaryCell per
// slot). Each Create builds the part's placeholder layout under `parent`.

#include <string>
#include <vector>

#include "core/time/DateTime.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "liveops/HttpBackData.h"

namespace engine {
class Button;
class Image;
class InputField;
class Node;
class Text;
}  // namespace engine
struct ActivityLotteryCfg;

class AccumulateItem : public engine::Component {
public:
    engine::Image* imageIcon = nullptr;
    engine::Node* imageGot = nullptr;
    engine::Text *textName = nullptr, *textNum = nullptr;
    engine::Button* btnGot = nullptr;

    // Item `index` of `count` in a row along the top of `parent`.
    static AccumulateItem* Create(const std::string& name, engine::Node* parent, int index, int count);
    void RefreshUI(int count, int dropId, int index);
    // Claims the milestone once (the shared reward popup grants its pool's first row).
    void OnClick();

private:
    int _index = 0, _totalCount = 0, _dropId = 0;
};

class RecordItem : public engine::Component {
public:
    engine::Text *textTime = nullptr, *textName = nullptr, *textBtn = nullptr;
    engine::Node* btnObj = nullptr;
    int rewardType = 0;

    static RecordItem* Create(const std::string& name, engine::Node* parent, engine::Vec2 pos);
    void RefreshUI(const RecordData& record);
    void OnBtnClick();
    // "2027/1/3  09:05": no leading zeros in the date, two digits for hour and minute.
    static std::string TimeText(const DateTime& t);

private:
    RecordData _data;
    DateTime dateTime;
    const ActivityLotteryCfg* cfg = nullptr;
};

class LotteryRecordNode : public engine::Component {
public:
    static constexpr size_t kMaxRows = 100;  // rows shown of one answer
    engine::Node *noRecordObj = nullptr, *scrollObj = nullptr, *recordContent = nullptr;
    std::vector<RecordItem*> rows;

    void OnList(const HttpBackData* answer);

protected:
    void OnEnable() override;

private:
    HttpBackData _data;
};

class FillAddressNode : public engine::Component {
public:
    static constexpr int kNameLimit = 20;      // characters
    static constexpr int kPhoneLength = 11;    // characters, of any kind
    static constexpr int kAddressLimit = 100;  // characters
    engine::InputField *textName = nullptr, *textPhoneNum = nullptr, *textAddrress = nullptr;
    engine::Text* textDesc = nullptr;

    void RefrehNode(const ActivityLotteryCfg* row);
    // Checks the three inputs (the first failure toasts and ends it), then writes them.
    void OnBtnCommitCLick();
    void OnAddress(const HttpBackData* answer);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class RotaryCell : public engine::Component {
public:
    engine::Image* imageIcon = nullptr;
    static RotaryCell* Create(const std::string& name, engine::Node* parent, engine::Vec2 pos);
    void RefreshUI(const ActivityLotteryCfg& row);
};

class JianglizhanshiNode : public engine::Component {
public:
    engine::Node* showRewardContent = nullptr;
    std::vector<RotaryCell*> ctrList;
    std::vector<const ActivityLotteryCfg*> data;

protected:
    void OnEnable() override;
};
