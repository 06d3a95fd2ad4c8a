#pragma once
// The tap-to-clear board's rules on scaled time: a board of 7 columns by 9 rows of 5 tile kinds. A
// tap clears the tapped tile's group of same-kind tiles joined through their sides when it holds 3
// or more; the tiles above fall into the gaps and new tiles pop in at the top of each column. Each
// cleared group scores by its size (the row's EliminateNum / EliminateScore). A hint marks the first
// group 5 s after the board settles; when no group is left the board waits for a refresh. The
// countdown starts 1 s after a board is laid, takes its first second at once, and ends play once.
// The window draws the board from the queries below.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/random/RandomGenerator.h"

struct EliminateCfg;

class HappyClearanceLogic {
public:
    enum class State { Init = 0, Wait = 1, ShowMatch = 2, ShowMove = 3, ShowNewItem = 4, Refresh = 5 };
    enum class TileState { Wait = 0, Match = 1, Move = 2, Delete = 3, Error = 4 };
    enum class TapResult { Ignored, Refused, Cleared };
    struct Cell {
        int x = 0, y = 0;
        bool operator==(const Cell&) const = default;
    };

    static constexpr int kColumns = 7, kRows = 9, kKinds = 5;
    static constexpr float kShakeStep = 0.1f;                  // four steps per shake
    static constexpr float kMatchSeconds = 4 * kShakeStep + 0.2f;  // the shake, then the scale-out
    static constexpr float kErrorSeconds = 4 * kShakeStep;
    static constexpr float kMoveSeconds = 0.2f, kNewItemSeconds = 0.2f;
    static constexpr float kStartDelay = 1, kTipsWait = 5;
    static constexpr int kMaxTime = 3600;

    // Why the row cannot be played (empty when it can): the time, the five icon names (inside the
    // asset folder) and the parallel size and score lists.
    static std::string CheckRow(const EliminateCfg& row);
    // The points of a cleared group of `n`: nothing below the first size; the entry of the first
    // equal size, else the last entry.
    static int ScoreFor(const std::vector<int>& sizes, const std::vector<int>& scores, int n);

    HappyClearanceLogic(const EliminateCfg& row, uint64_t seed);

    // Lays a new board (always holding a group of three) and starts the 1 s start delay.
    void NewBoard();
    void Step(float dt);
    TapResult Tap(int x, int y);
    // Only while no group is left: lays a new board.
    bool Refresh();

    // The group of (x, y) as the side-by-side flood fill finds it: empty for an isolated tile.
    std::vector<Cell> Group(int x, int y) const;
    // Sets the kinds column by column (kinds[x * kRows + y]) and looks for a group again (tests).
    void SetKinds(const std::vector<int>& kinds);

    State state() const { return _state; }
    int kind(int x, int y) const { return _kind[Index(x, y)]; }
    TileState tileState(int x, int y) const { return _tile[Index(x, y)]; }
    // The row a falling tile started from (its own row when it does not fall).
    int fromRow(int x, int y) const { return _from[Index(x, y)]; }
    bool popping(int x, int y) const { return _pop[Index(x, y)]; }
    // Share of the running animation done, 0 to 1.
    float phase() const;
    const std::vector<Cell>& hint() const { return _tips; }
    bool hintShown() const { return _isTips && !_tips.empty(); }
    int score() const { return _score; }
    int secondsLeft() const { return _cd; }
    int time() const { return _time; }
    bool countdownRunning() const { return _ticking; }
    bool ended() const { return _isEnd; }

    std::function<void(int score)> onEnd;  // the countdown ran out; once
    std::function<void(int score)> onScore;

private:
    static int Index(int x, int y) { return x * kRows + y; }
    bool Inside(int x, int y) const { return x >= 0 && x < kColumns && y >= 0 && y < kRows; }
    void Flood(Cell c, std::vector<Cell>& list) const;
    int RandomKind() { return _random.Range(0, kKinds); }
    bool CheckRefresh();  // true when no group of three is left; sets the hint group otherwise
    void MatchEnd();
    void MoveEnd();
    void Tick();

    std::vector<int> _sizes, _scores;
    int _time = 0;
    engine::RandomGenerator _random;
    std::vector<int> _kind, _from;
    std::vector<TileState> _tile;
    std::vector<float> _tileTimer;
    std::vector<bool> _pop;
    std::vector<Cell> _match, _tips;
    State _state = State::Init;
    float _phase = 0, _phaseLength = 1, _startIn = -1, _tipsCD = 0, _nextTick = 0;
    bool _isTips = true, _ticking = false, _isEnd = false;
    int _score = 0, _cd = 0;
};
