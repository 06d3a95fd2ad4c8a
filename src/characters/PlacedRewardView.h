#pragma once
// The partner-reward window of one character: what its bank pays now (every entry of its tier's
// drop row times the multiple), the full-bank amount of this tier and the next, how to reach the
// next tier, and the claim (once per opening; the video doubles it). Payload: [role id].

#include <vector>

#include "ui/frame/BaseView.h"

struct DropCfg;
struct RoleRewardCfg;
namespace engine {
class Image;
class Text;
}  // namespace engine

class PlacedRewardView : public BaseView {
public:
    static constexpr int kCells = 3;
    static constexpr int kVideoSeconds = 1860;  // the bank has filled this long: the video button shows

    void OnOpen(const ViewData& data) override;
    void GetBenefit(int mult);
    void OnVideoClick();

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;

private:
    struct Cell {
        engine::Node* node = nullptr;
        engine::Image* imageIcon = nullptr;
        engine::Text* textNum = nullptr;
        engine::Text* textName = nullptr;
    };
    void SetCell(Cell& c, int dropType, int id, int amount);

    std::vector<Cell> rewardItemList;
    engine::Text* textTime = nullptr;
    engine::Node* nextPart = nullptr;
    engine::Node* imageArrow = nullptr;
    engine::Text* textPreviewTile = nullptr;
    engine::Text* currentMaxReward = nullptr;
    engine::Text* nextMaxReward = nullptr;
    engine::Node* btnVideo = nullptr;

    int roleId = 0;
    const RoleRewardCfg* roleCfg = nullptr;
    const DropCfg* dropCfg = nullptr;
    int totalRewardMult = 1;
    bool isMax = false;
    bool claimed_ = false;  // this opening has paid
};
