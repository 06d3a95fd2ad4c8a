/*
 * Turns the argument list into a CommandLine, reading it once from left to right. Options that
 * need a value take the following argument through a small helper that also moves the loop index.
 * Numbers go through two strict parsers and a range check before they are stored. The first bad
 * option ends the parse with an empty result and one line in error, so a caller has to test the
 * result before using it. Paths are stored as given and not looked up on disk here.
 */
#include "CommandLine.h"

#include <charconv>
#include <cmath>

namespace {

// The end pointer must reach the end of the string, so "12x" fails although 12 was parsed. Empty
// text, a leading blank or plus sign, and a value too large for a long fail as well.
bool ParseLong(const std::string& s, long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// std::from_chars also accepts "inf" and "nan", so the finite check is what keeps them out of the
// frame time.
bool ParseDouble(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: housemates [options]\n"
           "  --help               show this text and quit\n"
           "  --data-dir DIR       folder for the save database and logs\n"
           "                       (default: $XDG_DATA_HOME/housemates)\n"
           "  --assets-dir DIR     the game's asset folder (default: $HOUSEMATES_ASSETS_DIR, else\n"
           "                       ../share/housemates next to the program, else the source tree)\n"
           "  --settings FILE      settings file to use instead of the user copy\n"
           "  --headless           no window, silent audio\n"
           "  --frames N           run N frames, then quit\n"
           "  --dt SECONDS         fixed frame time (headless runs)\n"
           "  --screenshot FILE    after the last frame, write a PNG of the screen\n"
           "  --script FILE        run a driver script; exit 0 when every expectation held\n"
           "  --log-level LEVEL    debug, info, warning or error (default info)\n"
           "  --demo NAME          show an engine demo scene instead of the game\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, so "--demo --headless" names a demo
        // "--headless". The index is captured by reference: raising it here makes the loop skip
        // the value.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later on the line still wins over the
            // help text.
            cl.help = true;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--data-dir") {
            if (!value(cl.dataDir)) return std::nullopt;
        } else if (a == "--assets-dir") {
            if (!value(cl.assetsDir)) return std::nullopt;
        } else if (a == "--settings") {
            if (!value(cl.settingsFile)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(cl.screenshot)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(cl.script)) return std::nullopt;
        } else if (a == "--demo") {
            if (!value(cl.demo)) return std::nullopt;
        } else if (a == "--log-level") {
            if (!value(cl.logLevel)) return std::nullopt;
            // RunHousemates ignores what ParseLevel returns, so an unknown name has to be stopped
            // here.
            if (cl.logLevel != "debug" && cl.logLevel != "info" && cl.logLevel != "warning" &&
                cl.logLevel != "error") {
                error = "unknown log level: " + cl.logLevel;
                return std::nullopt;
            }
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v)) return std::nullopt;
            // 0 is accepted and stored, which differs from leaving the option out, where frames
            // stays empty.
            if (!ParseLong(v, n) || n < 0) {
                error = "--frames needs a whole number of at least 0, not " + v;
                return std::nullopt;
            }
            cl.frames = n;
        } else if (a == "--dt") {
            double d = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseDouble(v, d) || d <= 0) {
                error = "--dt needs a positive number of seconds, not " + v;
                return std::nullopt;
            }
            cl.dt = d;
        } else {
            error = "unknown option: " + a + " (see --help)";
            return std::nullopt;
        }
    }
    return cl;
}
