/*
 * Turns the save record into JSON text and back. Writing hands the whole record to the JSON
 * writer; reading comes in a lenient and a strict form, which both parse the text and pass the
 * object to Read as its only copy. The strict form first tests SaveFlag and then runs CheckShape,
 * which follows the Fields lists down through nested records and lists and stops at the first
 * mismatch, naming its path.
 */
#include "core/save/UserData.h"

#include <type_traits>

#include "core/save/SaveJsonWriter.h"
#include "core/save/SaveRead.h"
#include "core/time/TimeHelper.h"
#include "engine/storage/Json.h"

namespace {

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
constexpr bool kHasShape = SaveRecord<T> || IsList<T>::value;

// Finds the first member whose JSON kind cannot hold its field: a record needs an object, a list
// an array; their members and elements are checked the same way. Scalars are left to the reader.
template <class T>
void CheckShape(const nlohmann::json& j, const std::string& path, std::string& bad) {
    if constexpr (SaveRecord<T>) {
        if (!j.is_object()) {
            bad = path + " is not an object";
            return;
        }
        // Fields needs an object to visit, but only the field types matter here, so one default
        // instance per record type serves every check.
        static const T probe{};
        T::Fields(probe, [&](const char* name, const auto& field) {
            using F = std::remove_cvref_t<decltype(field)>;
            // Fields cannot be stopped midway, so later visits return at once and the first
            // problem is the one reported.
            if (!bad.empty()) return;
            auto it = j.find(name);
            // Absent and null members pass, so a save without owedRewards is still accepted.
            if (it == j.end() || it->is_null()) return;
            if constexpr (IsOptional<F>::value) {
                if constexpr (kHasShape<typename F::value_type>) {
                    CheckShape<typename F::value_type>(*it, path + "." + name, bad);
                }
            } else if constexpr (kHasShape<F>) {
                CheckShape<F>(*it, path + "." + name, bad);
            }
        });
    } else if constexpr (IsList<T>::value) {
        if (!j.is_array()) {
            bad = path + " is not an array";
            return;
        }
        using E = typename T::value_type;
        if constexpr (kHasShape<E>) {
            // With a number as third element of itemList, bad becomes "record.itemList[2] is not
            // an object".
            for (size_t i = 0; i < j.size() && bad.empty(); ++i) {
                CheckShape<E>(j[i], path + "[" + std::to_string(i) + "]", bad);
            }
        }
    }
}

}  // namespace

UserData::UserData() : markDay(TimeHelper::GetNowDay()) {}

std::string UserData::ToJson() const {
    return save_json::WriteText(*this);
}

std::optional<UserData> UserData::FromJson(const std::string& text) {
    if (text.empty()) return std::nullopt;
    auto j = engine::json::Parse(text);
    if (!j || !j->is_object()) return std::nullopt;
    save_read::Report ignored;
    return Read({save_read::Source{"record", &*j}}, ignored);
}

UserData UserData::Read(const std::vector<save_read::Source>& copies, save_read::Report& report) {
    UserData record;
    save_read::Record(copies, record, "record", report);
    return record;
}

std::optional<UserData> UserData::FromValidJson(const std::string& text, std::string& problem) {
    problem.clear();
    if (text.empty()) {
        problem = "empty";
        return std::nullopt;
    }
    // With exceptions turned off, malformed text yields a discarded value instead of a throw.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        problem = "not JSON (" + std::to_string(text.size()) + " bytes)";
        return std::nullopt;
    }
    if (!j.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    // The kind is tested before get, which throws on a string or an object.
    auto flag = j.find("SaveFlag");
    if (flag == j.end() || flag->is_null()) {
        problem = "SaveFlag missing";
    } else if (!flag->is_number_integer()) {
        problem = "SaveFlag is not a whole number";
    } else if (flag->get<long long>() == 0) {
        problem = "SaveFlag is 0";
    } else {
        CheckShape<UserData>(j, "record", problem);
    }
    if (!problem.empty()) return std::nullopt;
    save_read::Report ignored;
    UserData record = Read({save_read::Source{"record", &j}}, ignored);
    // A flag such as 4294967296 passes the 64-bit test above but does not fit the int field, which
    // then keeps its default 0.
    if (record.SaveFlag == 0) {
        problem = "SaveFlag is out of range";
        return std::nullopt;
    }
    return record;
}
