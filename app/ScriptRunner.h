#pragma once
// Runs a line-based driver script against the running game (`housemates --script FILE`).
// One command per line; a line whose first character (after blanks) is '#' is a comment. An
// argument with blanks goes in double quotes; TEXT arguments take the rest of the line.
//   advance SECONDS | frames N | tap TARGET | press TARGET | release TARGET | drag TARGET DX DY
//   wheel TARGET NOTCHES [ctrl] (the mouse wheel over TARGET; with ctrl a pinch, > 0 spreads)
//   type TEXT | key NAME | expect-shown TARGET | expect-hidden TARGET | expect-text TARGET TEXT
//   tree [TARGET] | screenshot FILE | focus lost|gained | quit
//   net async|sync (whether a request spans frames or each frame waits for it; sync by default)
//   net wait SECONDS (waits at most SECONDS of wall time for the requests under way)
//   roll N|off (the random events' offer roll held at N from 0 to 99, or free again)
//   device-clock SECONDS (the device's date: whole UTC seconds from 1970 to 2100)
//   try COMMAND (runs COMMAND; a failure is printed on stdout and the script goes on)
// TARGET is a path "a/b/c" from a root or "#Name" (see engine::Driver). The run stops at the first
// line that fails; its message names the file and line. Numbers are range-checked (an advance of
// at most a day and at most kMaxFrames frames), key names must be known, and a failure message
// quotes at most kMaxShown bytes of the line and of any text, with control characters escaped.
// A stop condition (StopWhen, the app's quit signals) is looked at before each line and after each
// frame of `advance` and `frames`, so a long line ends within a frame of it.

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/testing/Driver.h"

class ScriptRunner {
public:
    // A command gets its arguments (`rest` is the text after the command word) and returns an error
    // message, empty on success.
    struct Args {
        std::vector<std::string> words;  // split on blanks, quotes removed
        std::string rest;                // the raw text after the command word, trimmed
    };
    using Command = std::function<std::string(engine::Driver&, const Args&, std::ostream& out)>;
    // Later features add their own commands (for example setting the fake device clock).
    static void Register(const std::string& name, Command command);
    static void Unregister(const std::string& name);

    static constexpr size_t kMaxScriptBytes = 16 * 1024 * 1024;
    static constexpr long kMaxFrames = 10'000'000;
    static constexpr double kMaxAdvanceSeconds = 86400;
    static constexpr double kMaxDragPixels = 10000;
    static constexpr size_t kMaxShown = 200;

    // The script file's text, or false with `error` set (missing, a folder, a read error, too big).
    static bool ReadFile(const std::string& path, std::string& text, std::string& error);
    // `text` as a failure message quotes it: at most kMaxShown bytes (whole UTF-8 characters), control
    // characters as \xNN, and the full length when cut.
    static std::string Shown(std::string_view text);

    ScriptRunner(engine::Driver& driver, std::ostream& out, double dt)
        : driver_(driver), out_(out), dt_(dt) {}
    // Once `stop` holds, the run ends (as a `quit` does) within a frame.
    void StopWhen(std::function<bool()> stop) { stop_ = std::move(stop); }
    // True when every line held; otherwise false with `failure` set to "FILE:LINE: message".
    bool Run(std::istream& script, const std::string& name, std::string& failure);

private:
    std::string RunLine(const std::string& line, bool& quit);
    std::string RunFrames(const Args& a, bool advance);
    bool Stopped() const { return stop_ && stop_(); }
    engine::Driver& driver_;
    std::ostream& out_;
    double dt_;
    std::function<bool()> stop_;
};
