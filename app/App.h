#pragma once
// The housemates program: command line, log level, data folder (locked), settings, save store, quit
// signals, engine start, the content to show (a demo or the game), the frames, the screenshot and
// the script. Returns the exit code: 0 on a clean quit (or a script whose every line held), 1 for a
// failed script line, a script cut short by a quit signal or a start-up error (one line on stderr),
// 2 for a bad command line.

#include <string>
#include <vector>

int RunHousemates(const std::vector<std::string>& args);
