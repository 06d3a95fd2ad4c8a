/*
 * Reads a script and plays it line by line through the engine's test driver. Run takes each line
 * and gives it to RunLine, which splits off the command word, checks the arguments and calls the
 * driver. An empty string means success all the way up, and other text is an error that Run turns
 * into a message with file and line. Commands unknown here are looked up in a table shared by all
 * runners, which Register and Unregister change.
 */
#include "ScriptRunner.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "progress/RandomEventProxy.h"

namespace {

// A static inside the function is built at first use, so Register works even when called during
// static initialisation of another source file.
std::map<std::string, ScriptRunner::Command>& Extra() {
    static std::map<std::string, ScriptRunner::Command> m;
    return m;
}

std::string Trim(std::string_view s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return std::string(s.substr(a, b - a + 1));
}

// Strips one pair of quotes only when both ends have one, so a lone quote character stays as text.
std::string Unquote(std::string s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

// Splits on blanks; "double quotes" keep blanks inside one word.
std::vector<std::string> Words(std::string_view s) {
    std::vector<std::string> out;
    std::string cur;
    // any records that a word has begun, even if it is still empty. So "" in quotes gives an empty
    // word, while a run of blanks gives none. An unclosed quote runs to the end of the line.
    bool quoted = false, any = false;
    for (char c : s) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if ((c == ' ' || c == '\t' || c == '\r') && !quoted) {
            if (any) out.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    if (any) out.push_back(cur);
    return out;
}

bool Number(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// The text after the first `n` words of `rest` (for "expect-text TARGET TEXT").
std::string After(const std::string& rest, size_t n) {
    // Skips words in the raw text instead of joining split ones, so blanks inside the remaining
    // text survive. With n = 1 and the text "a b" c d, where a b is quoted, the scan stops after
    // the closing quote and c d is returned.
    size_t i = 0;
    for (size_t w = 0; w < n; ++w) {
        while (i < rest.size() && rest[i] == ' ') ++i;
        bool quoted = false;
        while (i < rest.size() && (quoted || rest[i] != ' ')) {
            if (rest[i] == '"') quoted = !quoted;
            ++i;
        }
    }
    return Unquote(Trim(std::string_view(rest).substr(std::min(i, rest.size()))));
}

}  // namespace

bool ScriptRunner::ReadFile(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    // Opening a folder as a stream can succeed on Linux and fail only on reading, so it is ruled
    // out first to give a clear message.
    if (std::filesystem::is_directory(path, ec)) {
        error = "cannot read script " + path + ": it is a folder";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read script " + path + ": " + std::strerror(errno);
        return false;
    }
    // Asks for one byte more than the limit, so an oversized file shows itself without a size
    // query. A file of exactly 16 MiB passes.
    text.assign(kMaxScriptBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Reaching the end early sets the fail bit on a normal, shorter file, so only bad() counts as
    // an error and gcount() gives the true length.
    if (in.bad()) {
        error = "cannot read script " + path + ": read error";
        return false;
    }
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes) {
        error = "script " + path + " is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
        return false;
    }
    return true;
}

std::string ScriptRunner::Shown(std::string_view text) {
    // The loop below moves the cut back while it would fall on a UTF-8 continuation byte. If a
    // two-byte character fills bytes 199 and 200, the cut goes from 200 to 199 and the character
    // is left out whole.
    size_t end = std::min(text.size(), kMaxShown);
    while (end < text.size() && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    std::string out;
    for (char c : text.substr(0, end)) {
        auto u = static_cast<unsigned char>(c);
        // Compared as unsigned, because where char is signed the bytes of non-ASCII characters are
        // negative and would be escaped too. An escape takes four bytes, so the result can be
        // longer than kMaxShown.
        if (u < 0x20 && c != '\t') {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%02X", u);
            out += esc;
        } else {
            out += c;
        }
    }
    if (end < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

// A second registration under the same name replaces the first. RunLine tries its built-in
// commands first, so an added command cannot override one of them.
void ScriptRunner::Register(const std::string& name, Command command) {
    Extra()[name] = std::move(command);
}
void ScriptRunner::Unregister(const std::string& name) {
    Extra().erase(name);
}

// A stop or a quit also returns true, so a caller that must tell a stopped script from a finished
// one checks its own stop condition, as RunScript does. Blank and comment lines count towards the
// line number, which therefore matches the file.
bool ScriptRunner::Run(std::istream& script, const std::string& name, std::string& failure) {
    std::string line;
    for (int no = 1; !Stopped() && std::getline(script, line); ++no) {
        bool quit = false;
        std::string err = RunLine(line, quit);
        if (!err.empty()) {
            failure = Shown(name) + ":" + std::to_string(no) + ": " + Shown(Trim(line)) + ": " + Shown(err);
            return false;
        }
        if (quit) break;
    }
    return true;
}

// advance SECONDS | frames N: one frame at a time, so that a stop ends even a day's advance at once.
std::string ScriptRunner::RunFrames(const Args& a, bool advance) {
    if (a.words.empty()) return "needs 1 argument(s)";
    double v = 0;
    double most = advance ? kMaxAdvanceSeconds : static_cast<double>(kMaxFrames);
    // For frames the upper bound is kMaxFrames, for advance a day in seconds; the whole-number
    // test below applies to frames only.
    if (!Number(a.words[0], v) || v < 0 || v > most)
        return "not a number from 0 to " + std::to_string(static_cast<long>(most)) + ": " + a.words[0];
    if (!advance && v != std::floor(v)) return "not a whole number: " + a.words[0];
    // Rounds up so that at least the requested time passes: at dt 0.25, advance 1 is 4 frames and
    // advance 1.1 is 5. The tiny subtraction keeps a quotient just above a whole number through
    // rounding from costing an extra frame. A dt of 0 or less gives no frames instead of a
    // division by zero.
    double frames = advance ? (dt_ > 0 ? std::ceil(v / dt_ - 1e-9) : 0) : v;
    // A time within a day can still be too many frames: 86400 seconds at dt 0.001 would be 86.4
    // million. The check also comes before the cast to long.
    if (frames > static_cast<double>(kMaxFrames))
        return "more than " + std::to_string(kMaxFrames) + " frames at dt " + std::to_string(dt_);
    for (long i = 0, n = static_cast<long>(frames); i < n && !Stopped(); ++i) driver_.Step(1, dt_);
    return {};
}

// Returns an empty string on success, else the bare reason, to which Run adds the position. Each
// built-in branch returns, so the lookup at the end sees only names that none of them took.
std::string ScriptRunner::RunLine(const std::string& raw, bool& quit) {
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') return {};
    size_t sp = line.find_first_of(" \t");
    std::string cmd = line.substr(0, sp);
    if (cmd == "try") {
        // try COMMAND: a failing command is reported on stdout and the script goes on (random runs).
        std::string inner = sp == std::string::npos ? "" : Trim(std::string_view(line).substr(sp));
        if (inner.empty()) return "needs a command";
        // The inner command shares the quit flag, so "try quit" still ends the script.
        std::string err = RunLine(inner, quit);
        if (!err.empty()) out_ << "try failed: " << Shown(inner) << ": " << Shown(err) << "\n";
        return {};
    }
    Args a;
    a.rest = sp == std::string::npos ? "" : Trim(std::string_view(line).substr(sp));
    a.words = Words(a.rest);
    // Checks a minimum only; commands that rely on it ignore extra words.
    auto need = [&](size_t n) {
        return a.words.size() >= n ? "" : "needs " + std::to_string(n) + " argument(s)";
    };
    auto& d = driver_;

    if (cmd == "advance" || cmd == "frames") return RunFrames(a, cmd == "advance");
    if (cmd == "tap" || cmd == "press" || cmd == "release") {
        if (auto e = need(1); !e.empty()) return e;
        const std::string& t = a.words[0];
        // These checks run before the driver call so that the message says why the target cannot
        // be used; the general message below is left for other failures.
        if (!engine::Driver::Find(t)) return "no node " + t;
        if (!engine::Driver::Shown(t)) return t + " is not shown";
        if (!engine::Driver::OnScreen(*engine::Driver::Centre(*engine::Driver::Find(t)))) return t + " is off the screen";
        bool ok = cmd == "tap" ? d.Tap(t) : cmd == "press" ? d.Press(t) : d.Release(t);
        return ok ? "" : "could not " + cmd + " " + t;
    }
    if (cmd == "drag") {
        if (auto e = need(3); !e.empty()) return e;
        double dx = 0, dy = 0;
        if (!Number(a.words[1], dx) || !Number(a.words[2], dy) || std::abs(dx) > kMaxDragPixels ||
            std::abs(dy) > kMaxDragPixels)
            return "DX and DY are numbers from -" + std::to_string(static_cast<int>(kMaxDragPixels)) +
                   " to " + std::to_string(static_cast<int>(kMaxDragPixels));
        if (!engine::Driver::Find(a.words[0])) return "no node " + a.words[0];
        if (!engine::Driver::Shown(a.words[0])) return a.words[0] + " is not shown";
        if (!d.Drag(a.words[0], static_cast<float>(dx), static_cast<float>(dy))) return a.words[0] + " is off the screen";
        return {};
    }
    if (cmd == "wheel") {
        // wheel TARGET NOTCHES [ctrl]: the mouse wheel over a node; with ctrl it is a pinch.
        if (auto e = need(2); !e.empty()) return e;
        double notches = 0;
        if (!Number(a.words[1], notches) || std::abs(notches) > 100) return "NOTCHES is a number from -100 to 100";
        bool ctrl = a.words.size() > 2 && a.words[2] == "ctrl";
        engine::Node* n = engine::Driver::Find(a.words[0]);
        if (!n) return "no node " + a.words[0];
        auto at = engine::Driver::Centre(*n);
        if (!at) return a.words[0] + " has no place on the screen";
        engine::RawEvent wheel;
        wheel.type = engine::RawEventType::MouseWheel;
        wheel.x = at->x, wheel.y = at->y, wheel.dy = static_cast<float>(notches), wheel.ctrl = ctrl;
        engine::Input::Feed(wheel);
        // Runs one frame after the event, so an expect line that follows is checked after that
        // frame.
        d.Step();
        return {};
    }
    if (cmd == "type") {
        // Uses the raw rest of the line, not the split words, so several blanks in a row are typed
        // as written.
        d.Type(Unquote(a.rest));
        return {};
    }
    if (cmd == "key") {
        if (auto e = need(1); !e.empty()) return e;
        if (engine::KeyFromName(a.words[0]) == engine::Key::Unknown) return "unknown key name " + a.words[0];
        d.Key(a.words[0]);
        return {};
    }
    if (cmd == "expect-shown" || cmd == "expect-hidden") {
        if (auto e = need(1); !e.empty()) return e;
        const std::string& t = a.words[0];
        engine::Node* n = engine::Driver::Find(t);
        // A missing node counts as not shown, so expect-hidden also holds for a target that does
        // not exist.
        bool shown = n && engine::Driver::IsShown(*n);
        if (cmd == "expect-shown" && !shown) return n ? "hidden" : "no node " + t;
        if (cmd == "expect-hidden" && shown) return "shown";
        return {};
    }
    if (cmd == "expect-text") {
        if (auto e = need(2); !e.empty()) return e;
        const std::string& t = a.words[0];
        if (!engine::Driver::Find(t)) return "no node " + t;
        auto text = engine::Driver::Text(t);
        std::string want = After(a.rest, 1);
        if (!text) return "no text at " + t;
        // The wanted text need only occur somewhere: 12 matches "Score 12", and an empty quoted
        // text matches whatever the node shows.
        if (text->find(want) == std::string::npos) return "text is \"" + *text + "\"";
        return {};
    }
    if (cmd == "tree") {
        if (!a.words.empty() && !engine::Driver::Find(a.words[0])) return "no node " + a.words[0];
        out_ << engine::Driver::Tree(a.words.empty() ? "" : a.words[0]);
        out_.flush();
        return {};
    }
    if (cmd == "screenshot") {
        if (auto e = need(1); !e.empty()) return e;
        return d.Screenshot(a.words[0]) ? "" : "could not write " + a.words[0];
    }
    if (cmd == "focus") {
        if (a.words.size() != 1 || (a.words[0] != "lost" && a.words[0] != "gained"))
            return "focus lost|gained";
        d.Focus(a.words[0] == "gained");
        return {};
    }
    if (cmd == "net") {
        if (a.words.size() == 2 && a.words[0] == "wait") {  // net wait SECONDS: at most a minute of wall time
            double s = 0;
            if (!Number(a.words[1], s) || s <= 0 || s > 60) return "net wait needs seconds from 0 to 60";
            d.AwaitTransfersFor(s);
            return {};
        }
        if (a.words.size() != 1 || (a.words[0] != "async" && a.words[0] != "sync")) return "net async|sync|wait SECONDS";
        d.SetAwaitTransfers(a.words[0] == "sync");
        return {};
    }
    if (cmd == "roll") {
        // roll N|off: the random events' offer roll (0-99) held at N, as a lucky player's rolls
        // would be, or left to the random source again.
        if (a.words.size() != 1) return "roll N|off";
        if (a.words[0] == "off") {
            RandomEventProxy::roll = nullptr;
            return {};
        }
        double n = 0;
        if (!Number(a.words[0], n) || n < 0 || n > 99 || n != std::floor(n))
            return "not a whole number from 0 to 99: " + a.words[0];
        // The number is captured by value because the function outlives this line: it stays in
        // place until another roll command replaces or clears it.
        RandomEventProxy::roll = [v = static_cast<int>(n)] { return v; };
        return {};
    }
    if (cmd == "device-clock") {
        // device-clock SECONDS: the device's date set (UTC seconds from 1970 to 2100), as a
        // player's phone shows it; the date-bound activities read it.
        double t = 0;
        // The whole-number and range checks make the cast to int64_t exact, as a double holds
        // integers of this size without loss.
        if (a.words.size() != 1 || !Number(a.words[0], t) || t < 0 || t > 4102444800.0 || t != std::floor(t))
            return "device-clock needs whole UTC seconds from 0 to 4102444800";
        d.clock().SetUtc(static_cast<int64_t>(t));
        return {};
    }
    if (cmd == "quit") {
        // Only sets the flag; Run leaves its loop after this line, reads no further ones and
        // reports success.
        quit = true;
        return {};
    }
    auto it = Extra().find(cmd);
    // An added command's message is handled like a built-in one's: text that is not empty fails
    // the line.
    if (it != Extra().end()) return it->second(d, a, out_);
    return "unknown command";
}
