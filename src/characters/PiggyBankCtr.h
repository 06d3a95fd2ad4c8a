#pragma once
// A character's piggy bank standing in the house: its clip follows the bank (empty "idle",
// filling "idle_yq", full "idle_man"), and a tap on its layer opens the character's partner-reward
// window, or says the bank is empty. PlaceInHall puts the lead's bank on the hall's "PiggyBank"
// spot of the house scene once play starts.

#include <string>

#include "engine/core/Math.h"
#include "house/MapActorBase.h"

class SpriteSpineHelper;

class PiggyBankCtr : public MapActorBase {
public:
    HM_CLONEABLE(PiggyBankCtr)
    enum class SpineState : int { Idle = 0, Idle_man = 1, Idle_qq = 2, Idle_yq = 3 };
    static constexpr const char* kLayer = "PiggyBank";  // the tap layer of the house's dispatch

    int roleRewardId = 1;
    SpriteSpineHelper* spinePiggy = nullptr;

    // The clip of a bank at multiple `mult` of `most`.
    static const char* ClipFor(int mult, int most);
    // A bank of `roleId` on `spot` (tappable on the bank layer, in the depth sort), made once.
    static PiggyBankCtr* Attach(engine::Node* spot, int roleId);
    // The lead's bank on the hall's spot of the house scene, when the scene is there; else null.
    static PiggyBankCtr* PlaceInHall();

    void Refresh();  // on each RefreshRoleReward
    void SetSortIndex(int index) override;
    void OnClick() override;
    void OnPiggyGuide();
    void ShowView();
    void PlaySpineClick();

    SpineState state() const { return state_; }
    const std::string& clip() const { return clip_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play(SpineState s, const char* clip, bool loop);

    SpineState state_ = SpineState::Idle;
    std::string clip_;
};
