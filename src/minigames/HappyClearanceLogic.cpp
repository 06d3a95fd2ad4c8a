/*
 * Runs a match-clearing board as a state machine moved on by frame time. The parallel arrays
 * _kind, _from, _tile, _tileTimer and _pop share the index x * kRows + y, with row 0 at the
 * bottom, since tiles fall towards lower y. NewBoard must be called before play can begin; Step
 * then opens the board, and an accepted Tap hands it back to Step, which chains MatchEnd, MoveEnd
 * and CheckRefresh until the board waits for a tap or for Refresh. The countdown runs beside that
 * chain and does not stop for animations.
 */
#include "minigames/HappyClearanceLogic.h"

#include <algorithm>

#include "config/CfgRows.h"

namespace {

// A picture name from a table must stay inside the view's texture folder.
bool SafeName(const std::string& n) {
    return !n.empty() && n.front() != '/' && n.find("..") == std::string::npos && n.find('\\') == std::string::npos;
}

}  // namespace

std::string HappyClearanceLogic::CheckRow(const EliminateCfg& row) {
    if (row.Time <= 0 || row.Time > kMaxTime) return "Time " + std::to_string(row.Time);
    if (row.Icon.size() < static_cast<size_t>(kKinds)) return "Icon holds " + std::to_string(row.Icon.size()) + " names";
    for (const std::string& n : row.Icon)
        if (!SafeName(n)) return "Icon \"" + n + "\"";
    if (row.EliminateNum.empty() || row.EliminateNum.size() != row.EliminateScore.size())
        return "EliminateNum and EliminateScore differ in length";
    for (size_t i = 0; i < row.EliminateNum.size(); ++i)
        if (row.EliminateNum[i] < 1 || row.EliminateScore[i] < 0) return "EliminateNum / EliminateScore entry " + std::to_string(i);
    return "";
}

// With sizes {3, 4, 5} and scores {10, 20, 40}, a group of 2 gives 0, 4 gives 20 and 9 gives 40. A
// size missing between entries also takes the last score: with sizes {3, 5}, a group of 4 is paid
// like the last entry.
int HappyClearanceLogic::ScoreFor(const std::vector<int>& sizes, const std::vector<int>& scores, int n) {
    if (sizes.empty() || n < sizes.front()) return 0;
    auto it = std::find(sizes.begin(), sizes.end(), n);
    size_t i = it == sizes.end() ? sizes.size() - 1 : static_cast<size_t>(it - sizes.begin());
    return i < scores.size() ? scores[i] : 0;
}

HappyClearanceLogic::HappyClearanceLogic(const EliminateCfg& row, uint64_t seed)
    : _sizes(row.EliminateNum), _scores(row.EliminateScore), _time(row.Time), _random(seed) {
    constexpr size_t n = kColumns * kRows;
    _kind.assign(n, 0);
    _from.assign(n, 0);
    _tile.assign(n, TileState::Wait);
    _tileTimer.assign(n, 0);
    _pop.assign(n, false);
    _cd = _time;
}

void HappyClearanceLogic::NewBoard() {
    // Drawn again as a whole until CheckRefresh finds a group; that last call also leaves the hint
    // and its wait set for the new board. Score and countdown are not touched here, so a refresh
    // keeps both.
    do {
        for (int x = 0; x < kColumns; ++x)
            for (int y = 0; y < kRows; ++y) _kind[Index(x, y)] = RandomKind();
    } while (CheckRefresh());
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            _from[Index(x, y)] = y;
            _tile[Index(x, y)] = TileState::Wait;
            _pop[Index(x, y)] = true;
        }
    _match.clear();
    _state = State::Init;
    _startIn = kStartDelay;
}

void HappyClearanceLogic::SetKinds(const std::vector<int>& kinds) {
    for (size_t i = 0; i < _kind.size() && i < kinds.size(); ++i) _kind[i] = kinds[i];
    CheckRefresh();
}

// The start cell is not added by its own call: a neighbour adds it when its search looks back. A
// pair thus gives 2 cells and a lone tile gives 0. The list doubles as the visited set, which ends
// the recursion.
void HappyClearanceLogic::Flood(Cell c, std::vector<Cell>& list) const {
    const int k = kind(c.x, c.y);
    const Cell around[4] = {{c.x - 1, c.y}, {c.x + 1, c.y}, {c.x, c.y - 1}, {c.x, c.y + 1}};
    for (const Cell& n : around) {
        // Inside must come first, as kind() has no bounds check: (0, 9) would read index 9, which
        // is cell (1, 0).
        if (!Inside(n.x, n.y) || kind(n.x, n.y) != k) continue;
        if (std::find(list.begin(), list.end(), n) != list.end()) continue;
        list.push_back(n);
        Flood(n, list);
    }
}

std::vector<HappyClearanceLogic::Cell> HappyClearanceLogic::Group(int x, int y) const {
    std::vector<Cell> list;
    if (Inside(x, y) && kind(x, y) >= 0) Flood({x, y}, list);
    return list;
}

bool HappyClearanceLogic::CheckRefresh() {
    _isTips = false;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            _tips = Group(x, y);
            if (_tips.size() >= 3) {
                _tipsCD = kTipsWait;
                return false;
            }
        }
    _tips.clear();
    return true;
}

float HappyClearanceLogic::phase() const {
    return _phaseLength > 0 ? std::clamp(1 - _phase / _phaseLength, 0.f, 1.f) : 1.f;
}

void HappyClearanceLogic::Step(float dt) {
    if (_ticking && !_isEnd) {
        _nextTick -= dt;
        // A long frame pays several seconds: from _nextTick 0, a dt of 2.5 ticks three times and
        // leaves 0.5 to the next.
        while (_ticking && !_isEnd && _nextTick <= 0) {
            _nextTick += 1;
            Tick();
        }
    }
    if (_startIn >= 0 && (_startIn -= dt) < 0) {  // play begins: the countdown's first second at once
        _state = State::Wait;
        _ticking = !_isEnd;
        _nextTick = 0;
    }
    if (!_isTips && _tipsCD > 0 && (_tipsCD -= dt) <= 0) _isTips = true;
    for (size_t i = 0; i < _tile.size(); ++i)
        if (_tile[i] == TileState::Error && (_tileTimer[i] -= dt) <= 0) _tile[i] = TileState::Wait;
    if (_state != State::ShowMatch && _state != State::ShowMove && _state != State::ShowNewItem) return;
    if ((_phase -= dt) > 0) return;
    if (_state == State::ShowMatch) MatchEnd();
    else if (_state == State::ShowMove) MoveEnd();
    else _state = CheckRefresh() ? State::Refresh : State::Wait;
}

HappyClearanceLogic::TapResult HappyClearanceLogic::Tap(int x, int y) {
    if (_state != State::Wait || _isEnd || !Inside(x, y) || tileState(x, y) != TileState::Wait) return TapResult::Ignored;
    std::vector<Cell> group = Group(x, y);
    if (group.size() < 3) {
        // _state stays Wait, so other tiles can be tapped while this one shakes.
        _tile[Index(x, y)] = TileState::Error;
        _tileTimer[Index(x, y)] = kErrorSeconds;
        return TapResult::Refused;
    }
    _tips.clear();
    _match = std::move(group);
    for (const Cell& c : _match) _tile[Index(c.x, c.y)] = TileState::Match;
    for (size_t i = 0; i < _pop.size(); ++i) _pop[i] = false;
    _state = State::ShowMatch;
    _phase = _phaseLength = kMatchSeconds;
    return TapResult::Cleared;
}

// The group's cells empty; the tiles above fall by the number of cleared tiles below them.
void HappyClearanceLogic::MatchEnd() {
    const int n = static_cast<int>(_match.size());
    if (n == 0) {
        _state = State::Wait;
        return;
    }
    _score += ScoreFor(_sizes, _scores, n);
    if (onScore) onScore(_score);
    std::vector<int> removedBelow(kColumns * kRows, 0);
    for (const Cell& c : _match) {
        _kind[Index(c.x, c.y)] = -1;
        _tile[Index(c.x, c.y)] = TileState::Delete;
    }
    bool falls = false;
    for (int x = 0; x < kColumns; ++x) {
        int gap = 0;
        // Bottom to top, so a tile's target is already vacated. If rows 1 to 3 are cleared, the
        // tile in row 4 meets gap 3, goes to row 1 and keeps 4 in _from for the fall.
        for (int y = 0; y < kRows; ++y) {
            int i = Index(x, y);
            _from[i] = y;
            if (_kind[i] < 0) {
                ++gap;
                continue;
            }
            if (gap == 0) continue;
            int to = Index(x, y - gap);
            _kind[to] = _kind[i];
            _from[to] = y;
            _tile[to] = TileState::Move;
            _kind[i] = -1;
            _tile[i] = TileState::Delete;
            falls = true;
        }
    }
    // The group was at the top of its columns, so nothing has to fall and the fall animation is
    // skipped.
    if (!falls) {
        MoveEnd();
        return;
    }
    _state = State::ShowMove;
    _phase = _phaseLength = kMoveSeconds;
}

// The cells left empty at the top of each column get new tiles, which pop in.
void HappyClearanceLogic::MoveEnd() {
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            int i = Index(x, y);
            if (_tile[i] == TileState::Move) _tile[i] = TileState::Wait;
            _from[i] = y;
            if (_kind[i] >= 0) continue;
            _kind[i] = RandomKind();
            _tile[i] = TileState::Wait;
            _pop[i] = true;
        }
    _match.clear();
    _state = State::ShowNewItem;
    _phase = _phaseLength = kNewItemSeconds;
}

bool HappyClearanceLogic::Refresh() {
    if (_state != State::Refresh) return false;
    NewBoard();
    return true;
}

// With Time 3 the ticks come 0, 1 and 2 s into the countdown, and the third ends play. The flags
// are set before onEnd, so the callback already sees ended() as true.
void HappyClearanceLogic::Tick() {
    _cd -= 1;
    if (_cd > 0) return;
    _isEnd = true;
    _ticking = false;
    if (onEnd) onEnd(_score);
}
