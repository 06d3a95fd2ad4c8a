#include "engine/audio/MidiFile.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

struct Event {
    int64_t tick;
    int order;  // 0 setup, 1 note-off, 2 note-on
    std::string bytes;
};

void Be(std::string& out, uint32_t v, int size) {
    for (int i = size - 1; i >= 0; --i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void VarLen(std::string& out, uint32_t v) {
    char buf[5];
    int n = 0;
    buf[n++] = static_cast<char>(v & 0x7f);
    while ((v >>= 7) != 0) buf[n++] = static_cast<char>((v & 0x7f) | 0x80);
    while (n > 0) out.push_back(buf[--n]);
}

std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s.push_back(static_cast<char>(v));
    return s;
}

}  // namespace

std::string WriteMidi(const Score& score) {
    std::vector<Event> events;
    uint32_t usPerQuarter = static_cast<uint32_t>(60000000 / score.tempo);
    events.push_back({0, 0, Bytes({0xff, 0x51, 0x03, int(usPerQuarter >> 16) & 0xff, int(usPerQuarter >> 8) & 0xff,
                                   int(usPerQuarter) & 0xff})});
    for (const auto& v : score.voices) {
        events.push_back({0, 0, Bytes({0xc0 | v.channel, v.program})});
        events.push_back({0, 0, Bytes({0xb0 | v.channel, 7, v.volume})});
    }
    for (const auto& n : score.notes) {
        events.push_back({n.tick, 2, Bytes({0x90 | n.channel, n.key, n.velocity})});
        events.push_back({n.tick + n.length, 1, Bytes({0x80 | n.channel, n.key, 0})});
    }
    std::stable_sort(events.begin(), events.end(),
                     [](auto& a, auto& b) { return a.tick != b.tick ? a.tick < b.tick : a.order < b.order; });
    std::string track;
    int64_t at = 0;
    for (const auto& e : events) {
        VarLen(track, static_cast<uint32_t>(e.tick - at));
        at = e.tick;
        track += e.bytes;
    }
    // The end of the track sits at the score's end, so a looping piece keeps its last rests.
    VarLen(track, static_cast<uint32_t>(std::max<int64_t>(0, score.LengthTicks() - at)));
    track += Bytes({0xff, 0x2f, 0x00});

    std::string out = "MThd";
    Be(out, 6, 4);
    Be(out, 0, 2);  // format 0
    Be(out, 1, 2);  // one track
    Be(out, Score::kTicksPerQuarter, 2);
    out += "MTrk";
    Be(out, static_cast<uint32_t>(track.size()), 4);
    return out + track;
}

}  // namespace engine
