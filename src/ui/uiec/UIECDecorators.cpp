/*
 * Fills in the decorator steps' settings and applies each step to the sequence it is handed,
 * returning that same sequence. Do is called in list order, so an appended callback, pause or log
 * line lands at the end the sequence has at that moment, while a loop setting covers the sequence
 * as a whole. Pause lengths and log texts are fixed during that call; an event's callback list is
 * read only when the chain reaches it.
 */
#include "ui/uiec/UIECDecorators.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ColorText.h"

namespace UIEC {

void Event::Fields(UIECFields& f) {
    static constexpr const char* kNames[] = {"Follow", "Join"};
    f.Enum("runType", runType, kNames);
}

engine::SequencePtr Event::Do(engine::SequencePtr sequence, engine::Node*) {
    // The callback list is read when the callback runs; the step outlives no chain it built.
    auto self = std::static_pointer_cast<Event>(shared_from_this());
    // Capturing `self` keeps the step and its listeners alive as long as the sequence holds the
    // callback.
    auto fire = [self] { self->callback.Invoke(); };
    if (runType == RunType::Follow) {
        sequence->AppendCallback(fire);
    } else {
        sequence->Join(Instant(fire));
    }
    return sequence;
}

void Interval::Fields(UIECFields& f) {
    f.Enum("rnd", rnd, kRandomTypeNames);
    f.Field("interval", interval);
    f.Field("min", min);
    f.Field("max", max);
    // Checked whatever `rnd` says: a fixed pause with max below min is refused too, while equal
    // bounds pass.
    if (interval < 0 || min < 0 || max < min) f.Fail("field 'interval': pauses must not be negative, min <= max");
}

engine::SequencePtr Interval::Do(engine::SequencePtr sequence, engine::Node*) {
    sequence->AppendInterval(rnd == RandomType::Random ? engine::Random::Range(min, max) : interval);
    return sequence;
}

void Loop::Fields(UIECFields& f) {
    static constexpr const char* kNames[] = {"Restart", "Yoyo", "Incremental"};
    f.Field("loops", loops);
    f.Enum("loopType", loopType, kNames);
    if (loops < -1) f.Fail("field 'loops': -1 (without end) or more");
}

engine::SequencePtr Loop::Do(engine::SequencePtr sequence, engine::Node*) {
    sequence->SetLoops(loops, loopType);
    return sequence;
}

void Log::Fields(UIECFields& f) {
    static constexpr const char* kNames[] = {"Log", "Warning", "Error"};
    f.Enum("type", type, kNames);
    f.Field("c", c);
    f.Field("value", value);
}

std::string Log::Line() const {
    static constexpr const char* kPrefixes[] = {"<color=orange>[UIEC] Log:</color>",
                                                "<color=yellow>[UIEC] Warning:</color>",
                                                "<color=red>[UIEC] Error:</color>"};
    // Six hex digits and the terminator take 7 of the 8 bytes; white gives FFFFFF. Alpha is left
    // out.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", engine::ColorByte(c.r), engine::ColorByte(c.g),
                  engine::ColorByte(c.b));
    return std::string(kPrefixes[static_cast<int>(type)]) + " <color=#" + hex + ">" + value + "</color>";
}

engine::SequencePtr Log::Do(engine::SequencePtr sequence, engine::Node*) {
    int t = static_cast<int>(type);
    // Tested before Line(), which uses the type as a table index.
    if (t < 0 || t > 2) return sequence;
    std::string line = Line();
    auto level = t == 0 ? engine::LogLevel::Info : t == 1 ? engine::LogLevel::Warning : engine::LogLevel::Error;
    sequence->AppendCallback([line, level] { engine::Log::Write(level, line); });
    return sequence;
}

}  // namespace UIEC
