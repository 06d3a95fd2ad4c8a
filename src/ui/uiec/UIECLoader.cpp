/*
 * Turns a JSON description into a list of steps and back, with the Fields visit of each step
 * driving both directions. Load fetches the text, ReadText parses it and Read checks the outer
 * object; ReadList then has ReadStep make each step by its kind, and a Reader fills it. A field
 * that holds steps sends the Reader back into ReadList one level deeper. A fault travels up as one
 * string: the Reader keeps the first, ReadList puts the step in front and Read the file name.
 * Write makes the same visit with a Writer.
 */
#include "ui/uiec/UIECLoader.h"

#include <cmath>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "ui/uiec/UIECDescriptor.h"
#include "ui/uiec/UIECStepKinds.h"

namespace UIEC {

namespace {

using nlohmann::json;

// Writer indexes this table by the numeric value of the ease, so the order must follow
// engine::Ease. Reading goes through engine::EaseFromName instead, so each spelling must also be
// one that it accepts.
constexpr const char* kEaseNames[] = {
    "Linear",    "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",   "InOutQuad",
    "InCubic",   "OutCubic",  "InOutCubic", "InQuart",      "OutQuart", "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",    "OutExpo",      "InOutExpo", "InCirc",   "OutCirc",
    "InOutCirc", "InElastic", "OutElastic", "InOutElastic", "InBack",   "OutBack",   "InOutBack",
    "InBounce",  "OutBounce", "InOutBounce"};

// The path of child names from `root` down to `n`; empty when `n` is not below root.
std::string PathBelow(const engine::Node* root, const engine::Node* n) {
    // Names are added in front while climbing: for Title inside Panel inside root, path is
    // "Title", then "Panel/Title", and the climb stops before root's own name is added. Reaching a
    // node without a parent first means root is not above n.
    std::string path;
    for (const engine::Node* p = n; p && p != root; p = p->parent()) {
        if (!p->parent()) return "";
        path = path.empty() ? p->name() : p->name() + "/" + path;
    }
    return path;
}

// Declared early because reading is recursive: ReadList calls ReadStep, whose Reader calls
// ReadList again for embedded steps.
std::optional<UIECList> ReadList(const json& j, engine::Node* root, int depth, std::string& error);

class Reader final : public UIECFields {
public:
    Reader(const json& obj, engine::Node* root, int depth, std::string& error)
        : obj_(obj), root_(root), depth_(depth), error_(error) {}

    bool Reading() const override { return true; }
    bool Has(const char* name) const override { return obj_.contains(name); }
    void Fail(const std::string& why) override {
        // Only the first fault is kept, so code may carry on after Bad without hiding the original
        // cause.
        if (error_.empty()) error_ = why;
    }
    bool Failed() const { return !error_.empty(); }
    // The keys no field took.
    std::string Unused() const {
        // Returns the first key that no Field call asked for, such as a misspelt "valu". The key
        // "kind" is exempt because ReadStep reads it directly, without Take.
        for (const auto& [key, value] : obj_.items()) {
            if (key != "kind" && !used_.count(key)) return key;
        }
        return {};
    }

    void Field(const char* name, float& v) override {
        if (const json* j = Take(name)) v = Number(name, *j);
    }
    void Field(const char* name, int& v) override {
        const json* j = Take(name);
        if (!j) return;
        // The type is tested before get, which throws on a value that is not a number. A value
        // written as 2.0 is refused like 2.5, since the JSON library stores both as floating
        // point.
        if (!j->is_number_integer() || j->get<long long>() < INT32_MIN || j->get<long long>() > INT32_MAX)
            return Bad(name, "expected a whole number");
        v = j->get<int>();
    }
    void Field(const char* name, bool& v) override {
        const json* j = Take(name);
        if (!j) return;
        if (!j->is_boolean()) return Bad(name, "expected true or false");
        v = j->get<bool>();
    }
    void Field(const char* name, std::string& v) override {
        if (const json* j = Take(name)) v = String(name, *j);
    }
    void Field(const char* name, std::vector<std::string>& v) override {
        const json* j = Take(name);
        if (!j) return;
        if (!j->is_array() || j->size() > UIECLoader::kMaxSteps) return Bad(name, "expected a list of texts");
        // A list in the description replaces the default entries instead of adding to them.
        v.clear();
        for (const auto& e : *j) v.push_back(String(name, e));
    }
    void Field(const char* name, engine::Vec3& v) override {
        const json* j = Take(name);
        if (!j) return;
        if (!j->is_array() || j->size() < 2 || j->size() > 3) return Bad(name, "expected [x, y] or [x, y, z]");
        // With two numbers z becomes 0, not the default of the field: [1.2, 1.2] gives (1.2, 1.2,
        // 0).
        v = {Number(name, (*j)[0]), Number(name, (*j)[1]), j->size() == 3 ? Number(name, (*j)[2]) : 0.0f};
    }
    void Field(const char* name, engine::Color& v) override {
        if (const json* j = Take(name)) v = ColorOf(name, *j);
    }
    void Field(const char* name, std::vector<engine::Color>& v) override {
        const json* j = Take(name);
        if (!j) return;
        if (!j->is_array() || j->size() > UIECLoader::kMaxSteps) return Bad(name, "expected a list of colours");
        v.clear();
        for (const auto& e : *j) v.push_back(ColorOf(name, e));
    }
    void Field(const char* name, engine::Ease& v) override {
        const json* j = Take(name);
        if (!j) return;
        // A value that is not a string takes the same path as an unknown name, so both give the
        // same error.
        auto e = j->is_string() ? engine::EaseFromName(j->get<std::string>()) : std::nullopt;
        if (!e) return Bad(name, "expected an ease name such as \"OutCubic\"");
        v = *e;
    }
    void Field(const char* name, std::optional<engine::AnimationCurve>& v) override {
        const json* j = Take(name);
        if (!j) return;
        // The length is checked before FromJson, so an overlong list is refused without being
        // converted.
        if (j->is_array() && j->size() > UIECLoader::kMaxSteps) return Bad(name, "too many keys");
        v = engine::AnimationCurve::FromJson(*j);
        if (!v) Bad(name, "expected curve keys [{\"time\":..,\"value\":..}, ...]");
    }
    void Field(const char* name, engine::Handle<engine::Node>& v) override {
        std::string path;
        // The string overload does the Take and the type and length checks. An empty result means
        // the key was absent, the path was empty or the read failed, and v stays as it was. With a
        // null root, any other path is a fault.
        Field(name, path);
        if (path.empty() || Failed()) return;
        engine::Node* n = root_ ? root_->Find(path) : nullptr;
        if (!n) return Bad(name, "no node \"" + path + "\"");
        v = n;
    }
    void Field(const char* name, std::shared_ptr<UIECDescriptor>& v) override;
    void Field(const char* name, UIECList& v) override;
    void Flags(const char* name, int& v) override {
        const json* j = Take(name);
        if (!j) return;
        if (j->is_string() && *j == "AllEvents") {
            v = UIECUseEvents::AllEvents;
            return;
        }
        if (!j->is_array()) return Bad(name, "expected a list of event names or \"AllEvents\"");
        int flags = 0;
        for (const auto& e : *j) {
            int flag = e.is_string() ? FlagOf(e.get<std::string>()) : 0;
            // FlagOf returns 0 for an unknown name, so 0 marks a fault here. An empty list never
            // reaches this test and gives no flags at all.
            if (!flag) return Bad(name, "unknown event " + e.dump());
            flags |= flag;
        }
        // Assigned only after every name has been recognised, so a fault leaves v untouched.
        v = flags;
    }
    void EnumField(const char* name, int& v, const char* const* names, size_t count) override {
        const json* j = Take(name);
        if (!j) return;
        // A value that is not a string skips the loop and ends in the error below, which lists the
        // accepted names.
        for (size_t i = 0; i < count && j->is_string(); ++i) {
            if (*j == names[i]) {
                v = static_cast<int>(i);
                return;
            }
        }
        std::string known;
        for (size_t i = 0; i < count; ++i) known += (i ? ", " : "") + std::string(names[i]);
        Bad(name, "expected one of " + known);
    }

private:
    const json* Take(const char* name) {
        // After a fault this returns null for every field, so the rest of the visit changes
        // nothing. The contains test is also needed because operator[] on a const object requires
        // the key to exist.
        if (Failed() || !obj_.contains(name)) return nullptr;
        // Marked as used before its value is checked; Unused later reports the keys that are not
        // in this set.
        used_.insert(name);
        return &obj_[name];
    }
    void Bad(const char* name, const std::string& why) { Fail(std::string("field '") + name + "': " + why); }
    float Number(const char* name, const json& j) {
        // The limit of 1e9 applies to both signs and is tested as a double, before the value is
        // narrowed to float. The 0 returned on a fault is only a filler, as the error already
        // rejects the step.
        if (!j.is_number() || !std::isfinite(j.get<double>()) || std::fabs(j.get<double>()) > 1e9) {
            Bad(name, "expected a finite number");
            return 0;
        }
        return j.get<float>();
    }
    std::string String(const char* name, const json& j) {
        if (!j.is_string() || j.get_ref<const std::string&>().size() > UIECLoader::kMaxText) {
            Bad(name, "expected a text of at most 4096 bytes");
            return {};
        }
        return j.get<std::string>();
    }
    engine::Color ColorOf(const char* name, const json& j) {
        if (!j.is_array() || j.size() < 3 || j.size() > 4) {
            Bad(name, "expected [r, g, b] or [r, g, b, a]");
            return {};
        }
        // Alpha starts at 1, so [1, 0, 0] gives an opaque red. The loop overwrites it only when a
        // fourth number is present.
        float c[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            c[i] = Number(name, j[i]);
            if (c[i] < 0 || c[i] > 1) Bad(name, "colour channels run from 0 to 1");
        }
        return {c[0], c[1], c[2], c[3]};
    }
    static int FlagOf(const std::string& s) {
        // Doubling moves through the flags one bit at a time, so a new event must be a single bit
        // no higher than kLastEventFlag to be found.
        for (int flag = UIECUseEvents::Custom; flag <= kLastEventFlag; flag <<= 1) {
            if (UseEventName(flag) == s) return flag;
        }
        return 0;
    }

    const json& obj_;
    engine::Node* root_;
    int depth_;
    // Belongs to the caller and doubles as the failed state: it must be empty when the Reader is
    // made, or no field would be read.
    std::string& error_;
    std::set<std::string> used_;
};

std::string StepName(size_t index, const json& j) {
    // This also names steps that are malformed, so every access is tested first; without a
    // readable kind the result is like "step 3 (?)" for index 2.
    std::string kind = j.is_object() && j.contains("kind") && j["kind"].is_string() ? j["kind"].get<std::string>()
                                                                                    : "?";
    return "step " + std::to_string(index + 1) + " (" + kind + ")";
}

// One step; on a fault null with `error` naming the field (the caller adds the step).
std::shared_ptr<UIECDescriptor> ReadStep(const json& j, engine::Node* root, int depth, std::string& error) {
    if (!j.is_object() || !j.contains("kind") || !j["kind"].is_string()) {
        error = "expected an object with a \"kind\"";
        return nullptr;
    }
    auto step = UIECStepKinds::Make(j["kind"].get<std::string>());
    if (!step) {
        error = "unknown kind";
        return nullptr;
    }
    Reader r(j, root, depth, error);
    step->Fields(r);
    if (!r.Failed()) {
        // Unknown keys are looked for only after a clean visit, because a fault stops Take and
        // would leave later valid keys looking unused.
        if (std::string extra = r.Unused(); !extra.empty()) error = "unknown field '" + extra + "'";
    }
    if (!error.empty()) return nullptr;
    // Prepare runs once all fields are in place, and not for a step that was refused.
    step->Prepare();
    return step;
}

std::optional<UIECList> ReadList(const json& j, engine::Node* root, int depth, std::string& error) {
    // The outermost list has depth 0, so depths 0 to 8 pass and 9 is refused. This also bounds the
    // recursion on deeply nested input.
    if (depth > UIECLoader::kMaxDepth) {
        error = "steps nest deeper than 8";
        return std::nullopt;
    }
    if (!j.is_array()) {
        error = "expected a list of steps";
        return std::nullopt;
    }
    if (j.size() > UIECLoader::kMaxSteps) {
        error = "more than 256 steps";
        return std::nullopt;
    }
    UIECList out;
    for (size_t i = 0; i < j.size(); ++i) {
        // A fresh string for each step, since ReadStep and its Reader take any text in it as a
        // fault.
        std::string why;
        auto step = ReadStep(j[i], root, depth, why);
        if (!step) {
            // A nested fault already names its own step: this one goes in front.
            error = StepName(i, j[i]) + (why.rfind("step ", 0) == 0 ? " > " : ": ") + why;
            return std::nullopt;
        }
        out.push_back(std::move(step));
    }
    return out;
}

void Reader::Field(const char* name, std::shared_ptr<UIECDescriptor>& v) {
    const json* j = Take(name);
    if (!j) return;
    std::string why;
    // A single embedded step is wrapped in a list of one, so it gets the same checks and error
    // naming as a listed step and counts as one nesting level. The explicit json::array makes sure
    // the braces form an array.
    json list = json::array({*j});
    auto steps = ReadList(list, root_, depth_ + 1, why);
    if (!steps) return Bad(name, why);
    // ReadList succeeded on a list of one, so front exists and is not null.
    v = steps->front();
}

void Reader::Field(const char* name, UIECList& v) {
    const json* j = Take(name);
    if (!j) return;
    std::string why;
    auto steps = ReadList(*j, root_, depth_ + 1, why);
    if (!steps) return Bad(name, why);
    v = std::move(*steps);
}

class Writer final : public UIECFields {
public:
    Writer(json& out, engine::Node* root) : out_(out), root_(root) {}
    bool Reading() const override { return false; }
    // Answers yes to every name, so a step that asks Has before visiting a field still gets that
    // field written.
    bool Has(const char*) const override { return true; }
    void Fail(const std::string&) override {}

    // JSON numbers are held as double, which represents any finite float exactly, so reading the
    // value back gives the same float.
    void Field(const char* name, float& v) override { out_[name] = v; }
    void Field(const char* name, int& v) override { out_[name] = v; }
    void Field(const char* name, bool& v) override { out_[name] = v; }
    void Field(const char* name, std::string& v) override { out_[name] = v; }
    void Field(const char* name, std::vector<std::string>& v) override { out_[name] = v; }
    void Field(const char* name, engine::Vec3& v) override { out_[name] = {v.x, v.y, v.z}; }
    void Field(const char* name, engine::Color& v) override { out_[name] = {v.r, v.g, v.b, v.a}; }
    void Field(const char* name, std::vector<engine::Color>& v) override {
        json a = json::array();
        for (const auto& c : v) a.push_back({c.r, c.g, c.b, c.a});
        out_[name] = a;
    }
    void Field(const char* name, engine::Ease& v) override { out_[name] = kEaseNames[static_cast<int>(v)]; }
    void Field(const char* name, std::optional<engine::AnimationCurve>& v) override {
        // An unset curve writes no key, and a missing key leaves the field at its default on
        // reading.
        if (!v) return;
        json a = json::array();
        for (const auto& k : v->Keys()) {
            a.push_back({{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}});
        }
        out_[name] = a;
    }
    void Field(const char* name, engine::Handle<engine::Node>& v) override {
        if (v) out_[name] = PathBelow(root_, v.get());
    }
    void Field(const char* name, std::shared_ptr<UIECDescriptor>& v) override {
        // Write skips null steps, so without this test there would be no step at index 0 to take.
        if (v) out_[name] = UIECLoader::Write({v}, root_)["steps"][0];
    }
    void Field(const char* name, UIECList& v) override { out_[name] = UIECLoader::Write(v, root_)["steps"]; }
    void Flags(const char* name, int& v) override {
        if (v == UIECUseEvents::AllEvents) {
            out_[name] = "AllEvents";
            return;
        }
        json a = json::array();
        // Must cover the same range of bits as Reader::FlagOf; bits outside it are not written.
        for (int flag = UIECUseEvents::Custom; flag <= kLastEventFlag; flag <<= 1) {
            if (v & flag) a.push_back(std::string(UseEventName(flag)));
        }
        out_[name] = a;
    }
    void EnumField(const char* name, int& v, const char* const* names, size_t count) override {
        // A value without a name is left out, so it reads back as the default of the field.
        if (v >= 0 && static_cast<size_t>(v) < count) out_[name] = names[v];
    }

private:
    json& out_;
    engine::Node* root_;
};

}  // namespace

std::optional<UIECList> UIECLoader::Read(const json& description, const std::string& file, engine::Node* root,
                                         std::string& error) {
    error.clear();
    std::string why;
    std::optional<UIECList> steps;
    if (!description.is_object() || !description.contains("steps")) {
        why = "expected an object with \"steps\"";
    } else if (description.size() != 1) {
        // "steps" is known to be present here, so any size other than 1 means there is an extra
        // key.
        why = "unknown key beside \"steps\"";
    } else {
        steps = ReadList(description["steps"], root, 0, why);
    }
    if (!steps) error = file + ": " + why;
    return steps;
}

std::optional<UIECList> UIECLoader::ReadText(const std::string& text, const std::string& file, engine::Node* root,
                                             std::string& error) {
    // The last argument turns exceptions off: bad text gives a discarded value, which is tested
    // next.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = file + ": not valid JSON";
        return std::nullopt;
    }
    return Read(j, file, root, error);
}

void UIECLoader::Load(const std::string& address, engine::Node* root, Done done) {
    // The text arrives later, so the node is held by a handle that can tell whether it is still
    // there; a raw pointer could not.
    engine::Handle<engine::Node> keep(root);
    engine::Assets::LoadText(address, [address, keep, done = std::move(done)](const engine::Loaded<std::string>& t) {
        if (!keep) return;
        std::string error;
        std::optional<UIECList> steps;
        if (t) {
            steps = ReadText(*t, address, keep.get(), error);
        } else {
            // ReadText already puts the address in front of its errors, so it is added here only
            // for a failed load.
            error = address + ": " + t.error;
        }
        if (!steps) engine::Log::Error("[UIEC] " + error);
        done(std::move(steps), error);
    });
}

json UIECLoader::Write(const UIECList& steps, engine::Node* root) {
    json list = json::array();
    for (const auto& s : steps) {
        // Null entries are dropped, so later steps move up and the written list can be shorter
        // than the given one.
        if (!s) continue;
        json j = {{"kind", s->Kind()}};
        Writer w(j, root);
        // Fields takes its members by reference for both directions; the Writer only reads them
        // and adds each to j beside "kind". Nested steps come back through Write with the same
        // root.
        s->Fields(w);
        list.push_back(j);
    }
    return {{"steps", list}};
}

}  // namespace UIEC
