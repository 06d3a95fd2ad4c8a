#pragma once
// The first-play teaching flags of the replay games: UserData::miniGameFirstPlay lists the game ids
// whose first-play teaching has been shown (empty in a new record; ids are only ever added).

class MiniGameProxy {
public:
    // True while `gameId` is not listed.
    static bool IsFirstPlay(int gameId);
    // Lists `gameId` unless it is there. No save of its own: the record is written with the next
    // save (the game's start asks for one).
    static void SetPassFirstPlay(int gameId);
};
