#pragma once
// The claim list of every unlocked character's partner reward, opened by the bottom bar when play
// starts after a long enough time away. A cell pays money only (multiple x amount, twice by video),
// once; a claimed cell shrinks away, and the list closes when the last one is gone. Payload: empty.

#include <vector>

#include "ui/frame/BaseView.h"

struct RoleRewardCfg;
namespace engine {
class Button;
class Text;
}  // namespace engine

class RoleRewardTipsView : public BaseView {
public:
    static constexpr float kShrinkSeconds = 0.2f;

    void OnOpen(const ViewData& data) override;
    // Claims cell `index` with `mult` (1, or 2 after a watched video); a claimed cell does nothing.
    void GetMoney(size_t index, int mult);
    void OnVideoClick(size_t index);
    size_t CellCount() const { return roleItemList.size(); }

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct RoleItem {
        engine::Node* node = nullptr;
        const RoleRewardCfg* cfg = nullptr;
        engine::Text* textGold = nullptr;
        engine::Text* textTime = nullptr;
        engine::Button* btnGot = nullptr;
        engine::Button* btnVideo = nullptr;
        bool claimed = false;
    };
    void RefreshCells();
    void HideCell(size_t index);

    engine::Node* roleContent = nullptr;
    engine::Node* roleItem = nullptr;  // the template, kept inactive
    engine::Node* imageNull = nullptr;
    std::vector<RoleItem> roleItemList;
};
