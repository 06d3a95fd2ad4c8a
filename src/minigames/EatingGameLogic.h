#pragma once
// The eating battle's rules on scaled frame time. Each round five foods are offered (one random
// skill's combo and random fill), the player picks up to three before the clock runs out, picked
// foods that form a skill's combo merge into it (the last matching skill of the table), the
// opponent picks (a skill on a lucky roll, then foods up to three) and both sides throw along arcs
// spaced by `doPathDelayTime`. A hit lowers the target's HP (never below 0) and may give a state: a
// double attack (the thrower's next hits are combo hits) or floating (the target throws nothing
// and cannot pick through the next round). The battle ends when the player's HP is 0 (a loss), the
// opponent's is 0 or the last round is over (a win at 0 for the opponent or a tie or better for the
// player). Every draw comes from the injected source, so tests can script it.

#include <functional>
#include <memory>
#include <vector>

#include "engine/random/RandomGenerator.h"
#include "minigames/EatingGameData.h"

// The battle's random draws.
class EatingRandom {
public:
    virtual ~EatingRandom() = default;
    virtual int Int(int min, int maxExclusive) = 0;
    virtual float Float(float min, float max) = 0;
};

class EatingSeededRandom : public EatingRandom {
public:
    explicit EatingSeededRandom(uint64_t seed) : rng_(seed) {}
    int Int(int min, int maxExclusive) override { return rng_.Range(min, maxExclusive); }
    float Float(float min, float max) override { return rng_.Range(min, max); }

private:
    engine::RandomGenerator rng_;
};

class EatingGameLogic {
public:
    enum class GameState { NONE = 0, OPEN = 1, READY = 2, CHECKMIX = 3, FIGHT = 4, END = 5 };
    enum class AttState { NONE = -1, DOUBLEATK = 1, FLOAT = 2 };
    static constexpr float kTitleSeconds = 0.8f;    // the round title's shrink
    static constexpr float kNoComboSeconds = 0.5f;  // picks hide, then the fight
    static constexpr float kComboSeconds = 0.5f + 0.8f + 0.7f + 0.2f;  // the combo show
    static constexpr float kThrowLead = 0.25f;      // the flight starts after the pop-in began
    static constexpr float kOpponentDelay = 0.3f;
    static constexpr float kEndSeconds = 1;
    static constexpr int kSkillRoll = 70;           // the opponent takes a skill above this of 0..99
    static constexpr int kFloatRounds = 2;

    struct AttstateData {
        int time = 0;
        AttState state = AttState::NONE;
    };
    struct ItemButton {
        int id = 0;
        bool shown = false;
        bool isPick = false;
        bool canClick = true;
    };
    struct Throw {
        bool isLeft = true;  // thrown by the player
        int id = 0;
        int damage = 0;
        float launchAt = 0;  // seconds into the fight
        float flight = 0.9f;
        float arc = 100;
        bool launched = false, complete = false;
        float Progress(float clock) const;  // 0..1 along the arc
    };
    struct Hit {
        bool onLeft = false;  // the player was hit
        int damage = 0;
        bool combo = false;
        bool floating = false;  // the target floats after the hit
    };

    EatingGameLogic(EatingGameData data, std::vector<int> teamID, std::unique_ptr<EatingRandom> random);

    // Starts the battle: the first round opens `delay` seconds later (1 s, or 0.9 s after the
    // teaching overlay).
    void Begin(float delay);
    void Update(float dt);

    // The player's picks, by button 0..4; false when the tap does nothing.
    bool Pick(int button);
    bool Unpick(int button);
    bool CheckPlayerCanClickItem() const { return !CheckAttState(leftAttState, AttState::FLOAT); }
    bool CanAttack(bool isLeft) const;
    // Stops every pending step (the window is closing): nothing more happens.
    void Abort() { aborted_ = true; }

    // Rules, public for the window and the tests.
    void FillItemIDList(std::vector<int>& list, size_t maxCount);
    bool CheckItemMix(std::vector<int>& list) const;
    void UseSkill(bool userIsLeft, int state);
    static void AddAttStateTime(std::vector<AttstateData>& list, AttState state, int time);
    static bool CheckAttState(const std::vector<AttstateData>& list, AttState state);

    const EatingGameData& Data() const { return data_; }
    GameState gameState = GameState::NONE;
    GameState lastGameState = GameState::NONE;
    int roleID = 1;  // the opponent's role index
    float time = 0;
    bool isWin = false;
    int round = 0;
    int leftHp = 0, rightHp = 0;
    std::vector<ItemButton> itemBTs;
    std::vector<int> leftAttItemID, rightAttItemID;
    std::vector<int> clickItemBT;  // picked buttons in pick order
    std::vector<int> comboButtons;  // this round's picked buttons that formed the combo
    int mergedSkill = 0;            // this round's merged skill, 0 for none
    std::vector<AttstateData> leftAttState, rightAttState;
    std::vector<Throw> throws;
    float fightClock = 0;
    float stateClock = 0;  // seconds in the current state

    std::function<void(const Hit&)> onHit;
    std::function<void(GameState)> onState;
    std::function<void(bool isWin)> onEnd;  // once, 1 s after END

private:
    void SetState(GameState s);
    void InitSpine(std::vector<int> team);
    void ShowOpen();
    void CheckItemMixState();
    void ToFight();
    void FillAIAttItemID();
    void InitItemAtt();
    void UpdateFight(float dt);
    void Launch(Throw& t);
    void Land(Throw& t);
    void SetAllGray(bool gray);

    EatingGameData data_;
    std::unique_ptr<EatingRandom> random_;
    float openDelay_ = -1;
    float nextDelay_ = -1;  // CHECKMIX to FIGHT
    bool ended_ = false;
    bool endFired_ = false;
    bool aborted_ = false;
};
