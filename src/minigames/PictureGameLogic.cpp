/*
 * Keeps the puzzle's state as plain data and draws nothing. Drag moves a piece and records in
 * inMatch and lit what it hovers over; Release acts on that record without measuring again, so the
 * last Drag decides whether the piece snaps in.
 */
#include "minigames/PictureGameLogic.h"

#include <cmath>
#include <limits>

PictureGameLogic::PictureGameLogic(std::vector<engine::Vec2> slots, std::vector<Piece> pieces, float matchDistance)
    : _pieces(std::move(pieces)), _distance(matchDistance) {
    for (engine::Vec2 p : slots) _slots.push_back({p, Tint::Black});
    for (Piece& p : _pieces) p.pos = p.home;
    _left = static_cast<int>(_slots.size());
}

void PictureGameLogic::Unlight(Piece& p) {
    if (p.lit >= 0 && _slots[static_cast<size_t>(p.lit)].tint != Tint::White) _slots[static_cast<size_t>(p.lit)].tint = Tint::Black;
}

void PictureGameLogic::Drag(int index, engine::Vec2 pos) {
    if (index < 0 || index >= static_cast<int>(_pieces.size())) return;
    Piece& p = _pieces[static_cast<size_t>(index)];
    if (p.placed) return;
    p.pos = pos;
    int nearest = -1;
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < _slots.size(); ++i) {
        // Filled slots drop out of the search; when none is left, nearest stays -1 and nothing
        // lights up.
        if (_slots[i].tint == Tint::White) continue;
        float d = std::hypot(_slots[i].pos.x - pos.x, _slots[i].pos.y - pos.y);
        if (d < best) best = d, nearest = static_cast<int>(i);
    }
    p.inMatch = false;
    // The old light goes out before the new colour is set: both can be the same slot, and the
    // other order would wipe the fresh colour.
    Unlight(p);
    // With a match distance of 150, a slot exactly 150 away stays dark.
    if (nearest < 0 || best >= _distance) return;  // the lit slot stays remembered, black
    p.inMatch = nearest == p.slot;
    p.lit = nearest;
    _slots[static_cast<size_t>(nearest)].tint = p.inMatch ? Tint::Green : Tint::Red;
}

bool PictureGameLogic::Release(int index) {
    if (index < 0 || index >= static_cast<int>(_pieces.size())) return false;
    Piece& p = _pieces[static_cast<size_t>(index)];
    if (p.placed) return false;
    if (p.inMatch) {
        p.placed = true;
        p.inMatch = false;
        p.pos = _slots[static_cast<size_t>(p.slot)].pos;
        _slots[static_cast<size_t>(p.slot)].tint = Tint::White;
        --_left;
        return true;
    }
    Unlight(p);
    p.lit = -1;
    p.pos = p.home;
    return false;
}
