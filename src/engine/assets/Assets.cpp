#include "engine/assets/Assets.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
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
    std::map<std::string, std::shared_ptr<const std::string>> files;  // by resolved path
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> decoded;
    std::map<std::type_index,
             std::function<std::shared_ptr<const void>(const std::string&, const std::string&)>>
        kinds;
    std::map<std::string, Assets::Builder> templates;  // by normalised address
    std::vector<Pending> pending;
};

AssetState& State() {
    static AssetState s;
    return s;
}

std::string Relative(const std::string& address) {
    std::string_view rel = address;
    if (rel.substr(0, kPrefix.size()) == kPrefix) rel.remove_prefix(kPrefix.size());
    return std::string(rel);
}

// The bytes of an address, read once and cached; null (after one log line) when refused or absent.
std::shared_ptr<const std::string> ReadCached(const std::string& address, std::string* key) {
    AssetState& s = State();
    auto path = Assets::Resolve(address);
    if (!path) {
        Log::Error("asset address refused: " + address);
        return nullptr;
    }
    *key = path->lexically_normal().string();
    auto cached = s.files.find(*key);
    if (cached != s.files.end()) return cached->second;
    std::ifstream in(*path, std::ios::binary);
    if (!in || std::filesystem::is_directory(*path)) {
        Log::Error("asset not found: " + address);
        return nullptr;
    }
    std::ostringstream buf;
    buf << in.rdbuf();
    auto bytes = std::make_shared<const std::string>(buf.str());
    s.files[*key] = bytes;
    return bytes;
}

void Later(std::function<void()> complete) {
    State().pending.push_back({Time::frameCount(), std::move(complete)});
}

void RegisterBuiltIns() {
    if (State().kinds.count(std::type_index(typeid(nlohmann::json)))) return;
    Assets::RegisterKind<nlohmann::json>([](const std::string& bytes, const std::string& address) {
        auto j = nlohmann::json::parse(bytes, nullptr, false);
        if (j.is_discarded()) {
            Log::Error("asset is not valid JSON: " + address);
            return std::shared_ptr<const nlohmann::json>();
        }
        return std::make_shared<const nlohmann::json>(std::move(j));
    });
}

}  // namespace

void Assets::SetRoot(const std::filesystem::path& root) {
    State().root = root;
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

void Assets::LoadText(const std::string& address, TextCallback done) {
    std::string key;
    auto bytes = ReadCached(address, &key);
    if (!bytes) return;
    Later([bytes, done = std::move(done)] { done(bytes); });
}

void Assets::LoadJson(const std::string& address, JsonCallback done) {
    Load<nlohmann::json>(address, std::move(done));
}

void Assets::RegisterErased(std::type_index kind, ErasedDecoder decode) {
    State().kinds[kind] = std::move(decode);
}

void Assets::LoadErased(std::type_index kind, const std::string& address, std::function<void(Erased)> done) {
    RegisterBuiltIns();
    AssetState& s = State();
    auto decoder = s.kinds.find(kind);
    if (decoder == s.kinds.end()) {
        Log::Error("no loader for the kind of asset " + address);
        return;
    }
    std::string key;
    auto bytes = ReadCached(address, &key);
    if (!bytes) return;
    auto& slot = s.decoded[{kind, key}];
    if (!slot) {
        slot = decoder->second(*bytes, address);
        if (!slot) {
            s.decoded.erase({kind, key});
            return;  // the decoder logged why
        }
    }
    Later([asset = slot, done = std::move(done)] { done(asset); });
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
    Later([address, done = std::move(done)] {
        if (Node* n = BuildTemplate(address)) done(n);
    });
}

void Assets::Pump() {
    AssetState& s = State();
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (auto& p : s.pending) (p.frame < Time::frameCount() ? due : later).push_back(std::move(p));
    s.pending = std::move(later);
    for (auto& p : due) p.complete();  // may queue new loads
}

size_t Assets::PendingCount() {
    return State().pending.size();
}

void Assets::Reset() {
    AssetState& s = State();
    s.files.clear();
    s.decoded.clear();
    s.pending.clear();
}

void Assets::ResetRegistrations() {
    Reset();
    State().templates.clear();
    State().kinds.clear();  // the built-in kinds come back on the next load
}

}  // namespace engine
