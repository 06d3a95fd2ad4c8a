#pragma once
// Assets by address. "Assets/AddressableAsset/X" maps to <asset root>/X (a bare "X" works too).
// The file read and the decode run on the asset workers (AssetWorkers), never on the frame thread;
// the completion runs on the main thread (Pump, run by the frame loop before Start) on a later frame
// than the request, and requests for one address complete in the order they were made. Results are
// cached per file and kind and never released. A load that fails (no file, a read error, a file its
// kind cannot decode, an address outside the asset folder) calls back with the reason and no asset;
// nothing is cached then, so a later request tries again. Assets logs nothing itself: callers
// report failures in their own words. Names that come from content are confined to the asset
// folder: no "..", no absolute path.
//
// Kinds: text (raw bytes too) and JSON data built in; any other kind registers a decoder for its C++
// type (the renderer registers sprites decoded from PNG, audio its decoded sounds). Decoders run on
// a worker: they must only read their input and build their result.
// Templates are C++ builders registered under an address; each load builds a fresh tree.

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <typeindex>

namespace engine {

class Node;

// The outcome of a load: the asset, or the reason it failed.
template <class T>
struct Loaded {
    std::shared_ptr<const T> asset;  // null when the load failed
    std::string error;               // why it failed, e.g. "not found", "cannot be read: Is a directory"
    bool missing = false;            // it failed because no file is at the address
    bool ok() const { return asset != nullptr; }
    explicit operator bool() const { return ok(); }
    const T& operator*() const { return *asset; }
    const T* operator->() const { return asset.get(); }
};

class Assets {
public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // The file an address names, or nothing when the address is refused (outside the asset folder).
    static std::optional<std::filesystem::path> Resolve(const std::string& address);
    static bool Exists(const std::string& address);  // a file is there (or a template is registered)

    template <class T>
    using Callback = std::function<void(const Loaded<T>&)>;
    using TextCallback = Callback<std::string>;
    static void LoadText(const std::string& address, TextCallback done) {
        Load<std::string>(address, std::move(done));
    }
    static void LoadBytes(const std::string& address, TextCallback done) {
        Load<std::string>(address, std::move(done));
    }
    using JsonCallback = Callback<nlohmann::json>;
    static void LoadJson(const std::string& address, JsonCallback done);
    static void LoadClipData(const std::string& address, JsonCallback done) {
        LoadJson(address, std::move(done));
    }

    // Any registered kind T: decode(bytes, address, error) gives the asset, or null with `error`
    // set to the reason. It runs on a worker thread.
    template <class T>
    using Decoder = std::function<std::shared_ptr<const T>(const std::string& bytes,
                                                           const std::string& address, std::string& error)>;
    template <class T>
    static void RegisterKind(Decoder<T> decode);
    template <class T>
    static void Load(const std::string& address, Callback<T> done);
    // The asset if a load of it has completed already (no read, no decode), else null.
    template <class T>
    static std::shared_ptr<const T> Cached(const std::string& address);

    // How files are read (tests put a slow or failing reader here; null is the file system). It
    // runs on a worker thread: it fills `bytes`, or returns false with the reason in `error` and
    // `missing` set when no file is there.
    using Reader = std::function<bool(const std::filesystem::path& file, std::string& bytes,
                                      std::string& error, bool& missing)>;
    static void SetReader(Reader reader);

    // On (the default; headless runs and tests): Pump waits for the workers, so a load completes
    // on the frame after its request and runs repeat frame for frame. Off (the windowed game): Pump
    // never waits and a load completes on the first frame after its work is done.
    static void SetWaitForLoads(bool wait);
    static bool WaitsForLoads();

    // Templates. The builder fills a detached root (named after the address's file stem); nothing
    // wakes until the caller places it with SetParent. LoadTemplate hands a fresh tree per call.
    using Builder = std::function<void(Node& root)>;
    static void RegisterTemplate(const std::string& address, Builder build);
    static bool HasTemplate(const std::string& address);
    static void LoadTemplate(const std::string& address, std::function<void(Node*)> done);
    static Node* BuildTemplate(const std::string& address);  // at once; null (and a log line) if unknown

    // Runs the completions that are due this frame. Called by the frame loop (and the test driver).
    static void Pump();
    static size_t PendingCount();  // requests not completed yet
    // Drops cache and pending loads and puts the reader and the wait switch back (tests, restarts).
    // Kinds and templates are code and stay.
    static void Reset();
    static void ResetRegistrations();  // also forgets registered kinds and templates

    // Erased form of the typed calls above.
    using Erased = std::shared_ptr<const void>;
    struct Failure {
        std::string error;
        bool missing = false;
    };
    using ErasedDecoder = std::function<Erased(const std::string&, const std::string&, std::string&)>;
    using ErasedCallback = std::function<void(const Erased&, const Failure&)>;

private:
    static void RegisterErased(std::type_index kind, ErasedDecoder decode);
    static void LoadErased(std::type_index kind, const std::string& address, ErasedCallback done);
    static Erased CachedErased(std::type_index kind, const std::string& address);
};

template <class T>
void Assets::RegisterKind(Decoder<T> decode) {
    RegisterErased(std::type_index(typeid(T)),
                   [decode = std::move(decode)](const std::string& b, const std::string& a,
                                                std::string& error) -> Erased { return decode(b, a, error); });
}

template <class T>
void Assets::Load(const std::string& address, Callback<T> done) {
    LoadErased(std::type_index(typeid(T)), address, [done = std::move(done)](const Erased& e, const Failure& f) {
        done(Loaded<T>{std::static_pointer_cast<const T>(e), f.error, f.missing});
    });
}

template <class T>
std::shared_ptr<const T> Assets::Cached(const std::string& address) {
    return std::static_pointer_cast<const T>(CachedErased(std::type_index(typeid(T)), address));
}

}  // namespace engine
