#include "engine/assets/Assets.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <unordered_map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/assets/AssetWorkers.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr std::string_view kPrefix = "Assets/AddressableAsset/";
constexpr uintmax_t kMaxFileBytes = uintmax_t{256} << 20;
using Key = std::pair<std::type_index, std::string>;  // kind and resolved file

struct Waiter {
    int64_t frame;  // the frame it was asked for; it completes on a later one
    Assets::ErasedCallback done;
};

// A completion whose outcome is known, waiting for a later frame.
struct Ready {
    int64_t frame;
    Assets::Erased asset;
    Assets::Failure failure;
    Assets::ErasedCallback done;
};

struct AssetState {
    std::filesystem::path root = "assets";
    std::map<Key, Assets::Erased> cache;
    std::map<Key, std::vector<Waiter>> inFlight;  // requests waiting for one piece of worker work
    std::vector<Ready> ready;
    std::map<std::type_index, Assets::ErasedDecoder> kinds;
    std::map<std::string, Assets::Builder> templates;  // by normalised address
    std::vector<std::pair<int64_t, std::function<void()>>> builds;  // template loads
    Assets::Reader reader;
    bool waitForLoads = true;
    int generation = 0;  // bumps on Reset, so work of an earlier run is dropped
    // Cache keys by address under the current root ("" for a refused address): figures look their
    // pictures up every frame, and making the key builds and normalises a path.
    std::unordered_map<std::string, std::string> keys;
};

constexpr size_t kMaxKeys = 8192;  // addresses whose keys are remembered (then forgotten at once)

AssetState& State() {
    static AssetState s;
    return s;
}

std::string Relative(const std::string& address) {
    std::string_view rel = address;
    if (rel.substr(0, kPrefix.size()) == kPrefix) rel.remove_prefix(kPrefix.size());
    return std::string(rel);
}

bool ReadFile(const std::filesystem::path& file, std::string& bytes, std::string& error, bool& missing) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        missing = true;
        error = "not found";
        return false;
    }
    if (std::filesystem::is_directory(file, ec)) {
        error = "cannot be read: it is a folder";
        return false;
    }
    // Only plain files, and no larger than any asset can be: a pipe or a device would hold the
    // worker (and a headless frame waiting for it) for good, a huge file would fill the memory.
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "cannot be read: not a plain file";
        return false;
    }
    if (auto size = std::filesystem::file_size(file, ec); ec || size > kMaxFileBytes) {
        error = ec ? "cannot be read: " + ec.message()
                   : "cannot be read: larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    std::ostringstream buf;
    buf << in.rdbuf();
    if (in.bad()) {
        error = std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    bytes = std::move(buf).str();
    return true;
}

Assets::ErasedDecoder TextDecoder() {
    return [](const std::string& bytes, const std::string&, std::string&) -> Assets::Erased {
        return std::make_shared<const std::string>(bytes);
    };
}

void RegisterBuiltIns() {
    AssetState& s = State();
    if (s.kinds.count(std::type_index(typeid(nlohmann::json)))) return;
    s.kinds[std::type_index(typeid(std::string))] = TextDecoder();
    s.kinds[std::type_index(typeid(nlohmann::json))] = [](const std::string& bytes, const std::string&,
                                                          std::string& error) -> Assets::Erased {
        auto j = nlohmann::json::parse(bytes, nullptr, false);
        if (j.is_discarded()) {
            error = "not valid JSON";
            return nullptr;
        }
        return std::make_shared<const nlohmann::json>(std::move(j));
    };
}

void Later(Assets::Erased asset, Assets::Failure failure, Assets::ErasedCallback done) {
    State().ready.push_back({Time::frameCount(), std::move(asset), std::move(failure), std::move(done)});
}

// Main thread: the work for `key` has ended with `asset` or `failure`.
void Finished(const Key& key, const Assets::Erased& asset, const Assets::Failure& failure) {
    AssetState& s = State();
    auto it = s.inFlight.find(key);
    if (it == s.inFlight.end()) return;
    std::vector<Waiter> waiters = std::move(it->second);
    s.inFlight.erase(it);
    if (asset) s.cache[key] = asset;
    for (Waiter& w : waiters) {
        if (w.frame < Time::frameCount()) {
            w.done(asset, failure);  // may ask for more loads
        } else {
            Later(asset, failure, std::move(w.done));
        }
    }
}

void Start(const Key& key, const std::filesystem::path& file, const std::string& address,
           Assets::ErasedDecoder decode) {
    AssetState& s = State();
    Assets::Reader reader = s.reader ? s.reader : Assets::Reader(ReadFile);
    AssetWorkers::Submit(key.second, [key, file, address, decode = std::move(decode), reader,
                                      generation = s.generation]() -> AssetWorkers::Finish {
        std::string bytes;
        Assets::Failure failure;
        Assets::Erased asset;
        if (reader(file, bytes, failure.error, failure.missing)) {
            asset = decode(bytes, address, failure.error);
            if (!asset && failure.error.empty()) failure.error = "cannot be decoded";
        }
        if (failure.error.empty() && !asset) failure.error = "cannot be read";
        return [key, asset = std::move(asset), failure = std::move(failure), generation] {
            if (generation == State().generation) Finished(key, asset, failure);
        };
    });
}

}  // namespace

void Assets::SetRoot(const std::filesystem::path& root) {
    State().root = root;
    State().keys.clear();
}
const std::filesystem::path& Assets::Root() {
    return State().root;
}

std::optional<std::filesystem::path> Assets::Resolve(const std::string& address) {
    std::string rel = Relative(address);
    std::filesystem::path p(rel);
    if (rel.empty() || p.is_absolute() || p.has_root_name() || rel.find('\\') != std::string::npos) {
        return std::nullopt;
    }
    for (const auto& part : p) {
        if (part == "..") return std::nullopt;
    }
    return State().root / p;
}

bool Assets::Exists(const std::string& address) {
    if (HasTemplate(address)) return true;
    auto p = Resolve(address);
    std::error_code ec;
    return p && std::filesystem::is_regular_file(*p, ec);
}

void Assets::LoadJson(const std::string& address, JsonCallback done) {
    Load<nlohmann::json>(address, std::move(done));
}

void Assets::SetReader(Reader reader) {
    State().reader = std::move(reader);
}

void Assets::SetWaitForLoads(bool wait) {
    State().waitForLoads = wait;
}

bool Assets::WaitsForLoads() {
    return State().waitForLoads;
}

void Assets::RegisterErased(std::type_index kind, ErasedDecoder decode) {
    RegisterBuiltIns();
    State().kinds[kind] = std::move(decode);
}

Assets::Erased Assets::CachedErased(std::type_index kind, const std::string& address) {
    AssetState& s = State();
    auto known = s.keys.find(address);
    if (known == s.keys.end()) {
        if (s.keys.size() >= kMaxKeys) s.keys.clear();
        auto path = Resolve(address);
        known = s.keys.emplace(address, path ? path->lexically_normal().string() : std::string()).first;
    }
    if (known->second.empty()) return nullptr;
    auto it = s.cache.find({kind, known->second});
    return it == s.cache.end() ? nullptr : it->second;
}

void Assets::LoadErased(std::type_index kind, const std::string& address, ErasedCallback done) {
    RegisterBuiltIns();
    AssetState& s = State();
    auto path = Resolve(address);
    if (!path) {
        Later(nullptr, {"address refused: outside the asset folder", false}, std::move(done));
        return;
    }
    auto decoder = s.kinds.find(kind);
    if (decoder == s.kinds.end()) {
        Later(nullptr, {"no loader for this kind of asset", false}, std::move(done));
        return;
    }
    Key key{kind, path->lexically_normal().string()};
    if (auto hit = s.cache.find(key); hit != s.cache.end()) {
        Later(hit->second, {}, std::move(done));
        return;
    }
    auto [slot, first] = s.inFlight.try_emplace(key);
    slot->second.push_back({Time::frameCount(), std::move(done)});
    if (first) Start(key, *path, address, decoder->second);
}

void Assets::RegisterTemplate(const std::string& address, Builder build) {
    State().templates[Relative(address)] = std::move(build);
}

bool Assets::HasTemplate(const std::string& address) {
    return State().templates.count(Relative(address)) > 0;
}

Node* Assets::BuildTemplate(const std::string& address) {
    auto it = State().templates.find(Relative(address));
    if (it == State().templates.end()) {
        Log::Error("asset not found: " + address);
        return nullptr;
    }
    Builder build = it->second;  // the builder may register more templates
    Node* root = Node::CreateDetached(std::filesystem::path(Relative(address)).stem().string());
    build(*root);
    return root;
}

void Assets::LoadTemplate(const std::string& address, std::function<void(Node*)> done) {
    if (!HasTemplate(address)) {
        Log::Error("asset not found: " + address);
        return;
    }
    State().builds.emplace_back(Time::frameCount(), [address, done = std::move(done)] {
        if (Node* n = BuildTemplate(address)) done(n);
    });
}

void Assets::Pump() {
    AssetState& s = State();
    const int64_t now = Time::frameCount();
    if (s.waitForLoads && (!s.inFlight.empty() || AssetWorkers::Busy() > 0)) AssetWorkers::WaitIdle();
    // Outcomes known on an earlier frame first: they were asked for before anything in flight.
    std::vector<Ready> due;
    std::erase_if(s.ready, [&](Ready& r) {
        if (r.frame >= now) return false;
        due.push_back(std::move(r));
        return true;
    });
    std::vector<std::function<void()>> builds;
    std::erase_if(s.builds, [&](auto& b) {
        if (b.first >= now) return false;
        builds.push_back(std::move(b.second));
        return true;
    });
    for (Ready& r : due) r.done(r.asset, r.failure);  // may queue new loads
    for (auto& finish : AssetWorkers::Collect()) finish();
    // Work that completions handed to the workers directly (a missing sprite's picture) ends
    // within this frame too when loads are waited for, so headless runs repeat frame for frame.
    // Loads asked for meanwhile still complete on a later frame (their waiters are stamped now).
    for (int round = 0; round < 4 && s.waitForLoads && AssetWorkers::Busy() > 0; ++round) {
        AssetWorkers::WaitIdle();
        for (auto& finish : AssetWorkers::Collect()) finish();
    }
    for (auto& build : builds) build();
}

size_t Assets::PendingCount() {
    const AssetState& s = State();
    size_t n = s.ready.size() + s.builds.size();
    for (const auto& [key, waiters] : s.inFlight) n += waiters.size();
    return n;
}

void Assets::Reset() {
    AssetWorkers::Cancel();
    AssetState& s = State();
    ++s.generation;
    s.cache.clear();
    s.inFlight.clear();
    s.ready.clear();
    s.builds.clear();
    s.reader = nullptr;
    s.waitForLoads = true;
    s.keys.clear();
}

void Assets::ResetRegistrations() {
    Reset();
    State().templates.clear();
    State().kinds.clear();  // the built-in kinds come back on the next load
}

}  // namespace engine
