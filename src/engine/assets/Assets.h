#pragma once
// Assets by address. "Assets/AddressableAsset/X" maps to <asset root>/X (a bare "X" works too).
// Loads complete on a later frame, on the main thread (Pump, run by the frame loop before Start);
// results are cached per file and kind and never released. A missing address logs one line and
// never calls back (callers rely on that); so does a file its kind cannot decode. Names that come
// from content are confined to the asset folder: no "..", no absolute path.
//
// Kinds: text and raw bytes (audio) built in; JSON data and clip data (JSON) built in; any other
// kind registers a decoder for its C++ type (the renderer registers sprites decoded from PNG).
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

class Assets {
public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // The file an address names, or nothing when the address is refused (outside the asset folder).
    static std::optional<std::filesystem::path> Resolve(const std::string& address);
    static bool Exists(const std::string& address);  // a file is there (or a template is registered)

    using TextCallback = std::function<void(std::shared_ptr<const std::string>)>;
    static void LoadText(const std::string& address, TextCallback done);
    static void LoadBytes(const std::string& address, TextCallback done) {
        LoadText(address, std::move(done));
    }
    static void LoadAudio(const std::string& address, TextCallback done) {
        LoadText(address, std::move(done));
    }
    using JsonCallback = std::function<void(std::shared_ptr<const nlohmann::json>)>;
    static void LoadJson(const std::string& address, JsonCallback done);
    static void LoadClipData(const std::string& address, JsonCallback done) {
        LoadJson(address, std::move(done));
    }

    // Any registered kind T: decode(bytes, address) gives the asset or null when it is not valid.
    template <class T>
    using Decoder =
        std::function<std::shared_ptr<const T>(const std::string& bytes, const std::string& address)>;
    template <class T>
    static void RegisterKind(Decoder<T> decode);
    template <class T>
    static void Load(const std::string& address, std::function<void(std::shared_ptr<const T>)> done);

    // Templates. The builder fills a detached root (named after the address's file stem); nothing
    // wakes until the caller places it with SetParent. LoadTemplate hands a fresh tree per call.
    using Builder = std::function<void(Node& root)>;
    static void RegisterTemplate(const std::string& address, Builder build);
    static bool HasTemplate(const std::string& address);
    static void LoadTemplate(const std::string& address, std::function<void(Node*)> done);
    static Node* BuildTemplate(const std::string& address);  // at once; null (and a log line) if unknown

    // Runs the completions that are due this frame. Called by the frame loop (and the test driver).
    static void Pump();
    static size_t PendingCount();
    // Drops cache and pending loads (tests, restarts). Kinds and templates are code and stay.
    static void Reset();
    static void ResetRegistrations();  // also forgets registered kinds and templates

private:
    using Erased = std::shared_ptr<const void>;
    using ErasedDecoder = std::function<Erased(const std::string&, const std::string&)>;
    static void RegisterErased(std::type_index kind, ErasedDecoder decode);
    static void LoadErased(std::type_index kind, const std::string& address,
                           std::function<void(Erased)> done);
};

template <class T>
void Assets::RegisterKind(Decoder<T> decode) {
    RegisterErased(std::type_index(typeid(T)),
                   [decode = std::move(decode)](const std::string& b, const std::string& a) -> Erased {
                       return decode(b, a);
                   });
}

template <class T>
void Assets::Load(const std::string& address, std::function<void(std::shared_ptr<const T>)> done) {
    LoadErased(std::type_index(typeid(T)), address,
               [done = std::move(done)](Erased e) { done(std::static_pointer_cast<const T>(e)); });
}

}  // namespace engine
