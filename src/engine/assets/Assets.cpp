#include "engine/assets/Assets.h"

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr std::string_view kPrefix = "Assets/AddressableAsset/";

struct Pending {
    int64_t frame;  // the frame it was asked for; it completes on a later one
    std::function<void()> complete;
};

struct AssetState {
    std::filesystem::path root = "assets";
    std::map<std::string, std::shared_ptr<const std::string>> texts;
    std::vector<Pending> pending;
};

AssetState& State() {
    static AssetState s;
    return s;
}

}  // namespace

void Assets::SetRoot(const std::filesystem::path& root) {
    State().root = root;
}
const std::filesystem::path& Assets::Root() {
    return State().root;
}

std::optional<std::filesystem::path> Assets::Resolve(const std::string& address) {
    std::string_view rel = address;
    if (rel.substr(0, kPrefix.size()) == kPrefix) rel.remove_prefix(kPrefix.size());
    std::filesystem::path p(rel);
    if (rel.empty() || p.is_absolute() || p.has_root_name()) return std::nullopt;
    for (const auto& part : p) {
        if (part == "..") return std::nullopt;
    }
    return State().root / p;
}

void Assets::LoadText(const std::string& address, TextCallback done) {
    AssetState& s = State();
    auto path = Resolve(address);
    if (!path) {
        Log::Error("asset address refused: " + address);
        return;
    }
    auto cached = s.texts.find(path->string());  // both spellings of an address share one entry
    std::shared_ptr<const std::string> text;
    if (cached != s.texts.end()) {
        text = cached->second;
    } else {
        std::ifstream in(*path, std::ios::binary);
        if (!in) {
            Log::Error("asset not found: " + address);
            return;
        }
        std::ostringstream buf;
        buf << in.rdbuf();
        text = std::make_shared<const std::string>(buf.str());
        s.texts[path->string()] = text;
    }
    s.pending.push_back({Time::frameCount(), [text, done = std::move(done)] { done(text); }});
}

void Assets::Pump() {
    AssetState& s = State();
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (auto& p : s.pending) (p.frame < Time::frameCount() ? due : later).push_back(std::move(p));
    s.pending = std::move(later);
    for (auto& p : due) p.complete();  // may queue new loads
}

void Assets::Reset() {
    AssetState& s = State();
    s.texts.clear();
    s.pending.clear();
}

}  // namespace engine
