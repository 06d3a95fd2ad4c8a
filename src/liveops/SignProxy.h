#pragma once
// The daily sign-in's model over UserData::signMsg: once per game day the player claims the reward
// of the board day `dayCount` (1 to GameConfig::maxSignDay); the first round of the board pays the
// Sign rows of kind 1, every later round those of kind 2. The day moves on only by a claim, so
// missed days skip no board day; the day reset opens the next claim. Every change asks for a save.

#include <string>

struct SignCfg;
struct SignMsg;

class SignProxy {
public:
    static constexpr int kFirstRound = 1, kLaterRound = 2;  // SignCfg::signType
    static constexpr int kUnlockLimit = 37;                  // the limit that brings the button

    // Binds the record: a stored day outside the board starts the round over at day 1 (logged);
    // fills listExtra once.
    static void Init();
    static void SetHavSign(bool value);
    static void AddSignDay();  // the next board day; after the last, day 1 of a later round
    static void SetIsFirstRound(bool value);
    static void RefreshExtraList();
    static void DayReset() { SetHavSign(false); }

    static SignMsg& data();
    static bool HaveSign();
    static int RoundType();  // kFirstRound while the first round runs, else kLaterRound
    static const SignCfg* Row(int day);  // the row of `day` in the running round; null without one
    // The home button's picture: the sign-in folder + signIcon of the day to claim ("" without a row).
    static std::string SignIconPath();
};
