/*
 * Runs the battle as a clocked state machine. Update advances the current state and SetState runs
 * the entry step of the next: ShowOpen deals the foods, CheckItemMixState merges the player's
 * picks, ToFight turns both sides' lists into timed throws, and UpdateFight plays these out until
 * it opens another round or ends the battle. Pick and Unpick edit the player's list while the
 * READY clock runs. Nothing moves before Begin is called, and events leave through onState, onHit
 * and onEnd.
 */
#include "minigames/EatingGameLogic.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

void RemoveOnce(std::vector<int>& list, int id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) list.erase(it);
}

}  // namespace

float EatingGameLogic::Throw::Progress(float clock) const {
    if (!launched) return 0;
    // The clamp holds the throw at its start until the lead has passed. Launched at 0.3 with a
    // flight of 0.9, it is at (1.0 - 0.3 - 0.25) / 0.9 = 0.5 when the clock reads 1.0.
    return std::clamp((clock - launchAt - kThrowLead) / flight, 0.f, 1.f);
}

EatingGameLogic::EatingGameLogic(EatingGameData data, std::vector<int> teamID, std::unique_ptr<EatingRandom> random)
    : data_(std::move(data)), random_(std::move(random)) {
    leftHp = data_.leftHp;
    rightHp = data_.rightHp;
    itemBTs.assign(EatingGameData::kOfferSize, ItemButton{});
    // Draws from random_ before Begin, so a scripted source must supply the opponent's draw ahead
    // of the first round's.
    InitSpine(std::move(teamID));
}

// The opponent: a random member of the trip other than the first (after sorting); a team of one,
// or a role the battle has no look for, draws role index 1 to 3.
void EatingGameLogic::InitSpine(std::vector<int> team) {
    // Position 0 is left out by drawing from 1 up, and taking 1 off turns a role id into a role
    // index. A team of {4, 1, 3} sorts to {1, 3, 4}, so the index is 2 or 3.
    std::sort(team.begin(), team.end());
    int index = team.size() >= 2 ? team[static_cast<size_t>(random_->Int(1, static_cast<int>(team.size())))] - 1
                                 : random_->Int(1, 4);
    if (index < 1 || index > 3) index = random_->Int(1, 4);
    roleID = index;
}

void EatingGameLogic::Begin(float delay) {
    if (gameState == GameState::NONE && openDelay_ < 0 && round == 0) openDelay_ = std::max(0.f, delay);
}

void EatingGameLogic::SetState(GameState s) {
    lastGameState = gameState;
    gameState = s;
    stateClock = 0;
    switch (s) {
        case GameState::OPEN: ShowOpen(); break;
        case GameState::CHECKMIX: CheckItemMixState(); break;
        case GameState::FIGHT: ToFight(); break;
        case GameState::END: ended_ = true; break;
        default: break;
    }
    // Called after the entry step, so a listener told of OPEN reads the new round number and
    // foods.
    if (onState) onState(s);
}

void EatingGameLogic::Update(float dt) {
    if (aborted_ || dt < 0) return;
    stateClock += dt;
    switch (gameState) {
        case GameState::NONE:
            // A negative openDelay_ means Begin has not been called or the delay is used up. A
            // delay of 0 opens the round on the next Update.
            if (openDelay_ >= 0 && (openDelay_ -= dt) <= 0) {
                openDelay_ = -1;
                SetState(GameState::OPEN);
            }
            break;
        case GameState::OPEN:
            if (stateClock >= kTitleSeconds) SetState(GameState::READY);
            break;
        case GameState::READY:
            time -= dt;
            if (time <= 0) {
                time = 0;
                SetState(GameState::CHECKMIX);
            }
            break;
        case GameState::CHECKMIX:
            if (stateClock >= nextDelay_) SetState(GameState::FIGHT);
            break;
        case GameState::FIGHT: UpdateFight(dt); break;
        case GameState::END:
            if (!endFired_ && stateClock >= kEndSeconds) {
                endFired_ = true;
                if (onEnd) onEnd(isWin);
            }
            break;
    }
}

void EatingGameLogic::ShowOpen() {
    clickItemBT.clear();
    comboButtons.clear();
    mergedSkill = 0;
    time = data_.time;
    ++round;
    // Counted down before the buttons are set up below. A hit in round 1 gives 2; round 2 opens
    // with 1 left, so the target still floats, and round 3 opens with 0, which drops the state.
    AddAttStateTime(leftAttState, AttState::FLOAT, -1);
    AddAttStateTime(rightAttState, AttState::FLOAT, -1);
    std::vector<int> offer = data_.skillTable[static_cast<size_t>(
                                                  random_->Int(0, static_cast<int>(data_.skillTable.size())))]
                                 .comboID;
    FillItemIDList(offer, EatingGameData::kOfferSize);
    for (size_t i = offer.size(); i > 1; --i)
        std::swap(offer[i - 1], offer[static_cast<size_t>(random_->Int(0, static_cast<int>(i)))]);
    bool can = CheckPlayerCanClickItem();
    for (size_t i = 0; i < std::min(offer.size(), itemBTs.size()); ++i) itemBTs[i] = {offer[i], true, false, can};
    leftAttItemID.clear();
    rightAttItemID.clear();
}

void EatingGameLogic::FillItemIDList(std::vector<int>& list, size_t maxCount) {
    if (list.size() >= maxCount) return;
    std::vector<int> pool;
    for (const auto& f : data_.itemList) pool.push_back(f.id);
    // Drawn without putting back, so one call adds a table entry once at most. Foods already in
    // the list stay in the pool, so a food can be offered twice and a pick must be tracked by
    // button, not by id.
    while (list.size() < maxCount && !pool.empty()) {
        size_t at = static_cast<size_t>(random_->Int(0, static_cast<int>(pool.size())));
        list.push_back(pool[at]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    if (list.size() < maxCount) engine::Log::Error("Zelvo 道具数据不够填充");
}

bool EatingGameLogic::Pick(int button) {
    if (gameState != GameState::READY || button < 0 || button >= static_cast<int>(itemBTs.size())) return false;
    ItemButton& b = itemBTs[static_cast<size_t>(button)];
    if (!CheckPlayerCanClickItem() || !b.shown || !b.canClick || b.isPick) return false;
    b.isPick = true;
    leftAttItemID.push_back(b.id);
    clickItemBT.push_back(button);
    // Picked buttons keep canClick at the limit, so the player can still take one back.
    if (clickItemBT.size() >= static_cast<size_t>(EatingGameData::kMaxPicks))
        for (ItemButton& o : itemBTs)
            if (!o.isPick) o.canClick = false;
    return true;
}

bool EatingGameLogic::Unpick(int button) {
    if (gameState != GameState::READY || button < 0 || button >= static_cast<int>(itemBTs.size())) return false;
    ItemButton& b = itemBTs[static_cast<size_t>(button)];
    if (!CheckPlayerCanClickItem() || !b.canClick || !b.isPick) return false;
    auto at = std::find(clickItemBT.begin(), clickItemBT.end(), button);
    if (at == clickItemBT.end()) {
        engine::Log::Error("找不到指令");
        return false;
    }
    b.isPick = false;
    // Pick adds to both lists together, so the button's position is also its food's position. This
    // must come before the erase below, which invalidates `at`.
    leftAttItemID.erase(leftAttItemID.begin() + (at - clickItemBT.begin()));
    clickItemBT.erase(at);
    for (ItemButton& o : itemBTs) o.canClick = true;
    return true;
}

// Merges the last skill of the table whose combo the list holds: its foods leave the list once
// each and the skill takes the first place any of them had.
bool EatingGameLogic::CheckItemMix(std::vector<int>& list) const {
    for (auto s = data_.skillTable.rbegin(); s != data_.skillTable.rend(); ++s) {
        const std::vector<int>& combo = s->comboID;
        if (combo.empty() || list.size() < combo.size()) continue;
        // Matching on a copy leaves the list untouched when a combo fails, and taking each match
        // out means a combo that needs a food twice is not met by one copy.
        std::vector<int> rest = list;
        size_t first = list.size();
        bool all = true;
        for (int id : combo) {
            auto it = std::find(rest.begin(), rest.end(), id);
            if (it == rest.end()) {
                all = false;
                break;
            }
            rest.erase(it);
        }
        if (!all) continue;
        // Searches the untouched list, since places in rest have moved. With {3, 5, 2} and a combo
        // of {5, 2}, rest is {3}, first is 1 and the result is {3, skill}.
        for (int id : combo) first = std::min(first, static_cast<size_t>(std::find(list.begin(), list.end(), id) - list.begin()));
        rest.insert(rest.begin() + static_cast<std::ptrdiff_t>(std::min(first, rest.size())), s->id);
        list = std::move(rest);
        return true;
    }
    return false;
}

void EatingGameLogic::CheckItemMixState() {
    bool merged = CheckItemMix(leftAttItemID);
    if (merged) {
        // The merged list no longer tells which buttons were used, so the picks are walked again.
        // tmp holds the foods still unmatched: with picks 1, 1, 2 and a combo of {1, 2}, the first
        // 1 leaves {2}, the second 1 is passed over and the 2 is taken.
        std::vector<int> tmp;
        bool started = false;
        for (int b : clickItemBT) {
            int id = itemBTs[static_cast<size_t>(b)].id;
            if (!started) {
                for (int x : leftAttItemID) {
                    const std::vector<int>* combo = data_.GetComboIDByID(x);
                    if (combo && Contains(*combo, id)) {
                        tmp = *combo;
                        RemoveOnce(tmp, id);
                        mergedSkill = x;
                        started = true;
                        comboButtons.push_back(b);
                        break;
                    }
                }
            } else if (Contains(tmp, id)) {
                RemoveOnce(tmp, id);
                comboButtons.push_back(b);
            }
        }
    }
    for (int b : clickItemBT) itemBTs[static_cast<size_t>(b)].shown = false;
    nextDelay_ = !merged ? kNoComboSeconds : comboButtons.empty() ? 0.f : kComboSeconds;
    if (nextDelay_ <= 0) SetState(GameState::FIGHT);
}

void EatingGameLogic::ToFight() {
    FillAIAttItemID();
    InitItemAtt();
    for (ItemButton& b : itemBTs) b.canClick = false;
}

void EatingGameLogic::FillAIAttItemID() {
    rightAttItemID.clear();
    if (CheckAttState(rightAttState, AttState::FLOAT)) return;
    // The roll is 0 to 99 and must be 71 or more, a chance of 29 in 100. A skill takes one of the
    // three places, leaving two for foods.
    if (random_->Int(0, 100) > kSkillRoll)
        rightAttItemID.push_back(
            data_.skillTable[static_cast<size_t>(random_->Int(0, static_cast<int>(data_.skillTable.size())))].id);
    FillItemIDList(rightAttItemID, EatingGameData::kMaxPicks);
}

void EatingGameLogic::InitItemAtt() {
    throws.clear();
    fightClock = 0;
    auto add = [this](bool isLeft, const std::vector<int>& ids) {
        for (size_t i = 0; i < ids.size(); ++i) {
            Throw t;
            t.isLeft = isLeft;
            t.id = ids[i];
            t.damage = data_.GetHarmByID(ids[i], isLeft ? roleID : 0);
            // With a spacing of 0.3, three throws of the player launch at 0, 0.3 and 0.6 and the
            // opponent's at 0.3, 0.6 and 0.9.
            t.launchAt = data_.doPathDelayTime * static_cast<float>(i) + (isLeft ? 0.f : kOpponentDelay);
            t.arc = static_cast<float>(random_->Int(50, 150));
            t.flight = random_->Float(0.8f, 1.0f);
            throws.push_back(t);
        }
    };
    add(true, leftAttItemID);
    add(false, rightAttItemID);
}

// Launches and landings run in the order of their times, however long the frame was, so a hit
// that makes its target float cancels the target's later launches of the same frame too.
void EatingGameLogic::UpdateFight(float dt) {
    fightClock += dt;
    // Each pass launches, lands or erases the earliest due throw, so the loop runs out. At equal
    // times the strict < keeps the one listed first, which puts the player's throws ahead of the
    // opponent's.
    for (;;) {
        Throw* next = nullptr;
        float at = 0;
        for (Throw& t : throws) {
            if (t.complete) continue;
            float when = t.launched ? t.launchAt + kThrowLead + t.flight : t.launchAt;
            if (when <= fightClock && (!next || when < at)) {
                next = &t;
                at = when;
            }
        }
        if (!next) break;
        if (next->launched) {
            Land(*next);
        } else {
            Launch(*next);
            // A refused throw must leave the list, or it would stay due and the loop would not
            // end.
            if (!next->launched) throws.erase(throws.begin() + (next - throws.data()));
        }
    }
    // Throws already in flight still land after someone's HP reaches 0. With no throws at all the
    // round ends on the first fight update.
    if (std::any_of(throws.begin(), throws.end(), [](const Throw& t) { return !t.complete; })) return;
    // Tested first, so the player loses when both sides are at 0.
    if (leftHp <= 0) {
        isWin = false;
        SetState(GameState::END);
    } else if (rightHp > 0 && round < data_.maxRound) {
        SetState(GameState::OPEN);
    } else {
        isWin = rightHp <= 0 || leftHp >= rightHp;
        SetState(GameState::END);
    }
}

void EatingGameLogic::Launch(Throw& t) {
    if (CanAttack(t.isLeft)) t.launched = true;  // otherwise the throw is dropped: it never flies
}

void EatingGameLogic::Land(Throw& t) {
    t.complete = true;
    if (ended_ || aborted_) return;
    int state = data_.GetAttStateByID(t.id, t.isLeft ? roleID : 1);
    // Applied before the checks below, so a skill that gives DOUBLEATK to a thrower without it
    // spends the charge on its own hit, from 0 to 1 and back to 0, and a skill that makes the
    // target float reports it with this hit.
    if (state != -1) UseSkill(t.isLeft, state);
    std::vector<AttstateData>& own = t.isLeft ? leftAttState : rightAttState;
    bool combo = CheckAttState(own, AttState::DOUBLEATK);
    if (combo) AddAttStateTime(own, AttState::DOUBLEATK, -1);
    int& hp = t.isLeft ? rightHp : leftHp;
    hp = std::max(0, hp - t.damage);
    bool floating = CheckAttState(t.isLeft ? rightAttState : leftAttState, AttState::FLOAT);
    if (onHit) onHit({!t.isLeft, t.damage, combo, floating});
}

void EatingGameLogic::UseSkill(bool userIsLeft, int state) {
    if (state == static_cast<int>(AttState::FLOAT)) {
        std::vector<AttstateData>& target = userIsLeft ? rightAttState : leftAttState;
        // Removing the old count first resets floating to 2 and keeps repeated hits from adding
        // up.
        AddAttStateTime(target, AttState::FLOAT, -999);
        AddAttStateTime(target, AttState::FLOAT, kFloatRounds);
    } else if (state == static_cast<int>(AttState::DOUBLEATK)) {
        AddAttStateTime(userIsLeft ? leftAttState : rightAttState, AttState::DOUBLEATK, 1);
    }
}

bool EatingGameLogic::CanAttack(bool isLeft) const {
    return !CheckAttState(isLeft ? leftAttState : rightAttState, AttState::FLOAT) && (isLeft ? leftHp : rightHp) > 0;
}

void EatingGameLogic::AddAttStateTime(std::vector<AttstateData>& list, AttState state, int time) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->state != state) continue;
        it->time += time;
        // The return below must follow the erase, which invalidates the iterator; a list holds one
        // entry per state, so nothing is left to find.
        if (it->time <= 0) list.erase(it);
        return;
    }
    if (time > 0) list.push_back({time, state});
}

bool EatingGameLogic::CheckAttState(const std::vector<AttstateData>& list, AttState state) {
    return std::any_of(list.begin(), list.end(), [state](const AttstateData& a) { return a.state == state && a.time > 0; });
}
