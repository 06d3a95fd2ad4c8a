#pragma once
// The gift window: the owned gift items of the inventory in seven rows of three cells; gives the
// selected item to one of roles 2 to 6, one at a time or as many as the favour can still use. The
// gift box opens for each giving (kOpenSeconds); when it has opened the favour is added (capped by
// the role sheet), the items are taken, the task of gifts given is counted and a pop-up shows the
// gain. Payload: [role id].

#include <vector>

#include "engine/tween/Sequence.h"
#include "state/AttType.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class GiftView : public BaseView {
public:
    static constexpr int kRows = 7;
    static constexpr int kCells = 3;
    static constexpr float kOpenSeconds = 0.6f;  // the gift box's "open" clip
    static constexpr int kTaskGiftGiven = 7;     // TaskType: gifts given, per role

    void OnOpen(const ViewData& data) override;

    void OnGiveOneBtnClick();
    void OnGiveAllBtnClick();
    void ChangeItem(int itemId);
    void RefreshItemList();
    void Give(int num);
    static int GetGiveAttValue(int itemId, int roleId);
    void GiftSpineEndCB(const std::string& clipName);
    void ShowTips(int value);

    int SelectedItem() const { return _itemId; }
    bool IsOpening() const { return _isOpenAni; }

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Cell {
        engine::Node* node = nullptr;
        engine::Text* NumText = nullptr;
        engine::Text* NameText = nullptr;
        engine::Image* Bottom = nullptr;
        int itemId = 0;
    };
    void SetCell(Cell& c, int itemId);
    void OnItemNumChanged(int itemId);
    void RefreshFavour();

    std::vector<engine::Node*> _itemList;  // the rows
    std::vector<Cell> _cells;              // row-major
    engine::Text* TitleText = nullptr;
    engine::Text* NameText = nullptr;
    engine::Text* DesText = nullptr;
    engine::Image* Icon = nullptr;
    engine::Text* ModText = nullptr;
    engine::Image* ModIcon = nullptr;
    engine::Node* TipsNode = nullptr;
    engine::Text* TipsName = nullptr;
    engine::Text* TipsNum = nullptr;
    std::vector<engine::Node*> RoleSpineList;

    int _roleId = 0;
    int _itemId = 0;
    int _addValue = 0;
    AttType _attType = AttType::AttFavor1;
    AttType _maxAttType = AttType::MaxAttFavor1;
    int _giveNum = 0;
    bool _isOpenAni = false;
    engine::SequencePtr _sequence;  // the running gain pop-up
};
