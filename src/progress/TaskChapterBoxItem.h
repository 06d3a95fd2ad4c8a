#pragma once
// One threshold box: a chapter box of the task window (claimed once its chapter's claimed main tasks
// reach its threshold) or a character's achievement box (paid automatically, only shows its item).
// State 0 below the threshold, 1 claimable, 2 claimed (achievement boxes: 0 or 2).

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class GuideBtn;

class TaskChapterBoxItem : public engine::Component {
public:
    static constexpr const char* kNumBg[2] = {"ic_yuan01", "ic_yuan02"};
    static constexpr int kGuideItem = 530103;  // the box the tutorial step 72200 points at

    engine::Image* Icon = nullptr;
    engine::Text* NumText = nullptr;
    engine::Text* RewardNumText = nullptr;
    engine::Image* RewardBg = nullptr;
    engine::Image* NumBg = nullptr;
    engine::Node* RedPoint = nullptr;
    engine::Node* Glow = nullptr;
    GuideBtn* GuideBtnCtl = nullptr;

    void SetData(int chapterId, int index);
    void SetDataForAchievement(int roleID, int targetNum, int dropID);
    void Refresh();
    void AchievementRefresh();
    void OnClick();

    int BoxState() const { return _state; }
    int Index() const { return _index; }
    int ShownItem() const { return _itemId; }

    static TaskChapterBoxItem* Create(const std::string& name, engine::Node* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetReward(int dropId, bool attIconBg);
    void Look(bool reached);

    int _chapterId = 0;
    int _index = -1;
    int _state = 0;
    int _itemId = 0;
    bool isAchievement = false;
    int targetNum = 0;
    int roleID = 0;
};
