#pragma once
// The photo jigsaw's rules: pieces dragged over a photo's slots. While a piece is held, the nearest
// slot not yet filled lights up when it lies closer than the match distance: green when it is the
// piece's own slot, red otherwise; the slot lit before goes back to black. A piece let go while its
// own slot is lit snaps in (the slot turns white and is never lit again); any other release sends
// it back home. Positions are in the template's units.

#include <vector>

#include "engine/core/Math.h"

class PictureGameLogic {
public:
    enum class Tint { Black, Green, Red, White };
    struct Slot {
        engine::Vec2 pos;
        Tint tint = Tint::Black;
    };
    struct Piece {
        int slot = 0;  // its own slot
        engine::Vec2 home, pos;
        bool placed = false, inMatch = false;
        int lit = -1;  // the slot it lit last
    };

    PictureGameLogic(std::vector<engine::Vec2> slots, std::vector<Piece> pieces, float matchDistance);

    void Drag(int piece, engine::Vec2 pos);
    // True when the piece snapped into its slot; otherwise it is back home.
    bool Release(int piece);

    const std::vector<Slot>& slots() const { return _slots; }
    const std::vector<Piece>& pieces() const { return _pieces; }
    int left() const { return _left; }
    bool complete() const { return _left <= 0; }
    float matchDistance() const { return _distance; }

private:
    void Unlight(Piece& p);
    std::vector<Slot> _slots;
    std::vector<Piece> _pieces;
    float _distance = 0;
    int _left = 0;
};
