#pragma once
// The running-job window's popup. GIVEUP asks before giving up and shows the pay earned and still
// to earn; its confirm ends the run's countdown (EndWorking) and, once closed, reopens the popup as
// COMPLETE, which hands the earned share to the reward popup (its callback settles the run as
// given up). GETSPEEDUP refills the speed-up points by a rewarded video.

#include "ui/frame/BaseView.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class WorkingPopView : public BaseView {
public:
    enum class Type : int { GIVEUP = 0, COMPLETE = 1, GETSPEEDUP = 2 };
    static constexpr const char* kNoPayload = "未设置弹出窗口";
    static constexpr const char* kRefillVideo = "加速值恢复";
    static constexpr const char* kRefillScene = "14";

    engine::Node* giveupView = nullptr;
    engine::Node* complete = nullptr;
    engine::Node* getSpeedup = nullptr;
    engine::Text* takeRewardText = nullptr;
    engine::Text* rewardLeftText = nullptr;
    engine::Text* GUmoodAddText = nullptr;

    Type type = Type::GIVEUP;
    bool isComplete = false;

    void OnOpen(const ViewData& data) override;
    void OnGiveup();
    void OnCancelGiveup();
    void OnGetSpeedUp();
    void RefreshWork();

    static void BuildLayout(engine::Node& root);

protected:
    void Update() override;

private:
    void InitCompleteView();
};
