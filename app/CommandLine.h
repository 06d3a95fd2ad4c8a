#pragma once
// Parses the options of the housemates executable.

#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool help = false;
    bool headless = false;       // no window, silent audio
    std::string dataDir;         // empty: the XDG data home
    std::string assetsDir;       // empty: $HOUSEMATES_ASSETS_DIR, the installed folder, the source tree
    std::string settingsFile;    // empty: the user copy, else the shipped defaults
    std::optional<long> frames;  // run this many frames, then quit
    std::optional<double> dt;    // fixed frame time in seconds
    std::string screenshot;      // PNG written after the last frame
    std::string script;          // line-based driver script
    std::string logLevel = "info";
    std::string demo;  // engine demo scene instead of the game (debug aid)

    // Fills a CommandLine from argv. On a bad option returns nothing and sets error to one line.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};
