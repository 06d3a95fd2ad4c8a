#pragma once
// The debug panel of debug builds: test shortcuts (items, money, attributes, the whole house, task
// and job shortcuts, travel offers, online time, watched videos, replay mini-games, the eating
// battle) and the activity service's role id. The full panel shows with GameConfig.Debug, the
// reduced one with Debug2 alone; the active one slides on its local x between 0 (in) and 300 (out)
// by its tab button. With GameConfig.isAdvert the panel grants a fresh save (money 0) everything
// at its first frame and then hides for good.

#include <string>

#include "core/events/ListenerManager.h"
#include "engine/tween/Sequence.h"
#include "ui/frame/BaseView.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

class GMView : public BaseView {
public:
    static constexpr float kOutX = 300, kNearX = 10, kInX = 0;
    static constexpr int kAttTypeCount = 19;

    engine::Node* MainNode = nullptr;
    engine::Node* MainNode2 = nullptr;
    engine::InputField* ItemIdInput = nullptr;
    engine::Text* textRoleId = nullptr;
    engine::SequencePtr _sequence;
    bool _isOpen = false;

    engine::Node* ActiveNode() const;  // by the switches; null with neither
    bool IsSliding() const { return _sequence != nullptr; }

    void Refresh(const EventArgs& pram = {});
    void OnSwitchBtnClick();
    void PlayOpenAni();
    void PlayCloseAni();

    void OnAddAllItem();
    void OnUnlockHouse();
    void OnAddMoney();
    void OnAddAtt();
    void OnAddOnLineTiem();
    void OnMiniGame(int index);
    void OnEatingGame();
    void OnAddItemById(int num);
    void AddTravel();
    void MainTaskPass();
    void OnMaxHangupReward();
    void OnAddADCount();

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Slide(std::initializer_list<std::pair<float, float>> steps, bool openAtEnd);
};
