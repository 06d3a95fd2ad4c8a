/*
 * Sends the game's requests to the activity service and applies the answers to the player's save
 * record or hands them to callbacks. Public operations build a JSON body and pass through the
 * small send helpers to Request, which parses the answer, and PostRaw, which does the actual post.
 * An HTTP or parse failure ends in a log line, while a status other than 0 is handled by each
 * operation in its own way. The base address and the registration flag are shared by all calls, so
 * the address has to be set before the first request. Registration comes before the operations
 * that name the player by roleId.
 */
#include "liveops/HttpManager.h"

#include <nlohmann/json.hpp>

#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/net/Http.h"
#include "engine/random/Random.h"
#include "engine/time/DeviceClock.h"
#include "state/ItemProxy.h"
#include "ui/common/ToastManager.h"

namespace {

using Body = nlohmann::ordered_json;  // members go out in the order they are set

// The registration, unlock, code checks, draw and player info name their charset; the draw list and
// the address ask the server to close the connection after the answer. The service may rely on it.
constexpr const char* kJsonUtf8 = "application/json;charset=UTF-8";
constexpr const char* kJson = "application/json";

// A function-local static is built on first use, so the address can be set or read without
// depending on the initialization order of other files.
std::string& Base() {
    static std::string url;
    return url;
}

// True from the start of DoRegister until its request is over. It is cleared in the `ended`
// callback rather than on success, so a failed registration can be tried again.
bool registering = false;

std::string Text(const Body& body) {
    // Invalid UTF-8 (a code typed in an odd encoding) is replaced rather than thrown on.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// roleId is read when the request is built. Before a registration has been stored it is 0, and
// that 0 is what gets sent.
Body RoleData() {
    Body b;
    b["role_id"] = PlayerPrefsManager::userData.roleId;
    return b;
}

void Fail(const std::string& path, const std::string& why) {
    engine::Log::Error("activity service \"" + path + "\": " + why + "; nothing taken from it");
}

// The request: `done` gets the text of a 2xx answer; `ended` runs once the request is over, in
// every case (also when it could not start).
void PostRaw(const std::string& path, const std::string& body, const std::string& contentType, bool closeConnection,
             std::function<void(const std::string&)> done, std::function<void()> ended = nullptr) {
    // Here `ended` runs before PostRaw returns, unlike the asynchronous path below. Callers must
    // therefore set up whatever `ended` undoes before they call.
    if (Base().empty()) {
        Fail(path, "no activity service address (activityUrl) in the settings");
        if (ended) ended();
        return;
    }
    engine::HttpRequest request;
    // Adds the slash only when the base lacks one, so an address gives the same URL with or
    // without it. Paths are passed without a leading slash.
    request.url = Base() + (Base().back() == '/' ? "" : "/") + path;
    // An empty value keeps the HTTP stack from adding a content type of its own.
    request.headers.push_back({"Content-Type", contentType});
    if (closeConnection) request.headers.push_back({"Connection", "close"});
    request.body = body;
    request.maxResponseBytes = HttpManager::kMaxAnswerBytes;
    // The path and both callbacks are moved or copied into the lambda because the caller's
    // arguments are gone by the time the answer arrives.
    engine::Http::PostAsync(std::move(request), [path, done = std::move(done), ended = std::move(ended)](
                                                    const engine::HttpResponse& r) {
        if (!r.ok)
            Fail(path, "the request failed: " + r.error);
        else if (!r.Success())
            Fail(path, "the service answered with HTTP status " + std::to_string(r.status));
        else if (done)
            done(r.body);
        // Comes after `done`, so a guard released here still holds while the answer is being
        // handled.
        if (ended) ended();
    });
}

// Posts `body` to `path` and hands the parsed answer to `done`; a failed request or an answer that
// does not parse ends with the error line alone.
void Request(const std::string& path, const std::string& body, const char* contentType, bool closeConnection,
             std::function<void(const HttpBackData&)> done, std::function<void()> ended = nullptr) {
    // The parsed answer lives only inside this lambda. Callbacks get a reference or pointer to it
    // and must copy what they want to keep.
    PostRaw(path, body, contentType, closeConnection, [path, done = std::move(done)](const std::string& text) {
        std::string error;
        std::optional<HttpBackData> answer = HttpBackData::Parse(text, error);
        if (!answer) return Fail(path, "the answer is not usable: " + error);
        if (done) done(*answer);
    }, std::move(ended));
}

void SendUtf8(const std::string& path, const Body& body, std::function<void(const HttpBackData&)> done,
              std::function<void()> ended = nullptr) {
    Request(path, Text(body), kJsonUtf8, false, std::move(done), std::move(ended));
}

void SendClosing(const std::string& path, const Body& body, std::function<void(const HttpBackData&)> done) {
    Request(path, Text(body), kJson, true, std::move(done));
}

void DecideLotteryTime() {
    // Undecided (0) while the activity's model has not told the game its draw window.
    if (!HttpManager::lotteryTimeOver) return;
    // Stores 2 when the draw time is over and 1 when it is not. Because 0 is kept for undecided, a
    // later PlayerRegister can tell that it still has to ask.
    PlayerPrefsManager::userData.isBiggerThanLotteryTime = HttpManager::lotteryTimeOver() ? 2 : 1;
}

}  // namespace

void HttpManager::SetBaseUrl(const std::string& url) {
    Base() = url;
}

const std::string& HttpManager::BaseUrl() {
    return Base();
}

// A missing or mistyped setting leaves the current address alone, but an empty text is accepted
// and makes later requests end with the "no address" error.
void HttpManager::Configure(const nlohmann::json& settings) {
    if (!settings.is_object()) return;
    auto it = settings.find("activityUrl");
    if (it == settings.end()) return;
    if (it->is_string())
        SetBaseUrl(it->get<std::string>());
    else
        engine::Log::Error("settings: activityUrl is not a text, kept \"" + Base() + "\"");
}

// Hands over the raw answer text without parsing it, and passes no `ended`, so the caller hears
// nothing of a failure.
void HttpManager::Post(const std::string& path, const std::string& body, const std::string& contentType,
                       bool closeConnection, std::function<void(const std::string&)> done) {
    PostRaw(path, body, contentType, closeConnection, std::move(done));
}

void HttpManager::PlayerRegister() {
    UserData& u = PlayerPrefsManager::userData;
    if (u.SaveFlag == 0) {  // the tables or the save never loaded: nothing to register against
        engine::Log::Error("activity service \"register\": the save record is not loaded, not sent");
        return;
    }
    if (!u.isFiveFestivalRegister) {
        // The first registration of this save: its resets run once, whatever the service answers.
        DoRegister();
        // The flag and the resets are stored together by the Save below. From then on this branch
        // is closed for the save, and a registration that failed is retried through the roleId ==
        // 0 branch without taking items again.
        u.isFiveFestivalRegister = true;
        if (resetActivityProgress) resetActivityProgress();
        ItemProxy::AddItem(kTicketItemId, -kRegisterResetCount);
        ItemProxy::AddItem(kCoinItemId, -kRegisterResetCount);
        DecideLotteryTime();
        PlayerPrefsManager::Save();
    } else if (u.roleId == 0) {
        // Catches up when the hook was not yet set at the first registration. A decision already
        // made, 1 or 2, is left as it is.
        if (u.isBiggerThanLotteryTime == 0) {
            DecideLotteryTime();
            PlayerPrefsManager::Save();
        }
        DoRegister();
    } else {
        engine::Log::Debug("roleId---------->" + std::to_string(u.roleId));
    }
}

std::string HttpManager::Account() {
    std::string device = engine::Host::DeviceId();
    if (!device.empty()) return device;
    int64_t seconds = engine::DeviceClock::Current().NowLocalSeconds();
    // The two numbers are joined as text, not added: 1619856000 seconds and a random 4821 give
    // "16198560004821".
    return std::to_string(seconds) + std::to_string(engine::Random::Range(1000, 10000));
}

void HttpManager::DoRegister() {
    if (registering) {
        engine::Log::Info("activity service \"register\": a registration is already under way");
        return;
    }
    // Must be set before PostRaw. Without a base address `ended` runs inside that call, and
    // setting the flag afterwards would leave it true and block later registrations.
    registering = true;
    Body body;
    body["account"] = Account();
    PostRaw("register", Text(body), kJsonUtf8, false, [](const std::string& text) {
        std::string error;
        std::optional<HttpBackData> a = HttpBackData::Parse(text, error);
        if (!a) return Fail("register", "the answer is not usable: " + error);
        if (a->status != 0) {
            engine::Log::Error("activity service \"register\" refused: " + a->error_msg);
            return;
        }
        UserData& u = PlayerPrefsManager::userData;
        if (u.roleId != 0) {  // the id once stored stays
            engine::Log::Info("activity service \"register\": already registered as " + std::to_string(u.roleId));
            return;
        }
        u.roleId = a->role_id;
        // The id is stored before the event is raised, so listeners that read roleId find the new
        // value.
        PlayerPrefsManager::Save();
        ListenerManager::Trigger(GEventType::ShowRoleID);
    }, [] { registering = false; });
}

bool HttpManager::Registering() {
    return registering;
}

// A refusal or a failed request leaves isPlayerUnlock as it was; nothing here sets it back to
// false.
void HttpManager::PlayerUnlock() {
    SendUtf8("unlock", RoleData(), [](const HttpBackData& a) {
        if (a.status != 0) {
            engine::Log::Error("msg---------------->" + a.error_msg);
            return;
        }
        PlayerPrefsManager::userData.isPlayerUnlock = true;
        PlayerPrefsManager::Save();
    });
}

void HttpManager::CheckExchangeNumber(const std::string& code, std::function<void(bool, const HttpBackData&)> cb) {
    CheckExchangeNumber(code, std::move(cb), nullptr);
}

void HttpManager::CheckSpecialCode(const std::string& code, std::function<void(bool, const HttpBackData&)> cb) {
    CheckSpecialCode(code, std::move(cb), nullptr);
}

void HttpManager::CheckExchangeNumber(const std::string& code, std::function<void(bool, const HttpBackData&)> cb,
                                      std::function<void()> ended) {
    Body body = RoleData();
    body["exchange"] = code;
    // `cb` also runs for a refused code, with false and the answer, so the caller can show
    // error_msg. When no usable answer came, only `ended` runs.
    SendUtf8("exchange_number", body, [cb = std::move(cb)](const HttpBackData& a) {
        if (cb) cb(a.status == 0, a);
    }, std::move(ended));
}

void HttpManager::CheckSpecialCode(const std::string& code, std::function<void(bool, const HttpBackData&)> cb,
                                   std::function<void()> ended) {
    // Built from an empty body rather than RoleData, so this check does not tell the service which
    // player is asking.
    Body body;
    body["code"] = code;
    SendUtf8("exchange", body, [cb = std::move(cb)](const HttpBackData& a) {
        if (cb) cb(a.status == 0, a);
    }, std::move(ended));
}

// A caller that locks its draw button should unlock it in `ended`, since `cb` is skipped both on a
// refusal and on a failed request.
void HttpManager::PlayerDoLottery(std::function<void(const HttpBackData&)> cb, std::function<void()> ended) {
    SendUtf8("do_reward", RoleData(), [cb = std::move(cb)](const HttpBackData& a) {
        if (a.status != 0) {
            engine::Log::Error("msg--------->" + a.error_msg);
            ToastManager::ShowToast(a.error_msg, ToastEnum::Tips);
            return;
        }
        if (cb) cb(a);
    }, std::move(ended));
}

void HttpManager::GetLotteryList(std::function<void(const HttpBackData*)> cb) {
    SendClosing("get_reward_list", RoleData(), [cb = std::move(cb)](const HttpBackData& a) {
        // The null pointer marks a refusal, as opposed to a valid answer whose list is empty.
        if (cb) cb(a.status == 0 ? &a : nullptr);
    });
}

void HttpManager::SetAddress(const std::string& name, const std::string& phone, const std::string& address,
                             std::function<void(bool)> cb) {
    // The members go out as role_id, address, name, phone, the order in which they are set here,
    // not that of the parameters.
    Body body = RoleData();
    body["address"] = address;
    body["name"] = name;
    body["phone"] = phone;
    SendClosing("set_address", body, [cb = std::move(cb)](const HttpBackData& a) {
        if (a.status != 0) engine::Log::Error(" SetAddress ---- errormsg---------->" + a.error_msg);
        if (cb) cb(a.status == 0);
    });
}

void HttpManager::GetAddress(std::function<void(const HttpBackData*)> cb) {
    SendClosing("get_address", RoleData(), [cb = std::move(cb)](const HttpBackData& a) {
        if (a.status != 0) engine::Log::Error("GetAddress-- errormsg---------->" + a.error_msg);
        if (cb) cb(a.status == 0 ? &a : nullptr);
    });
}

void HttpManager::GetPlayerInfo(std::function<void(int charge)> cb) {
    SendUtf8("get_info", RoleData(), [cb = std::move(cb)](const HttpBackData& a) {
        // The callback cannot tell a refusal from a player whose charge really is 0, and the
        // refusal is not logged.
        if (cb) cb(a.status == 0 ? a.charge : 0);
    });
}

void HttpManager::GetLotteryTime(std::function<void(const HttpBackData&)> cb) {
    // Calls Request directly because the send helpers would add a JSON body and content type,
    // while this operation sends neither.
    Request("get_active_time", "", "", false, [cb = std::move(cb)](const HttpBackData& a) {
        if (a.status != 0) {
            engine::Log::Error("GetAddress-- errormsg---------->" + a.error_msg);
            return;
        }
        if (cb) cb(a);
    });
}

// The hooks go as well, so they have to be set again before the next PlayerRegister; until then it
// skips the progress reset and leaves the draw time undecided.
void HttpManager::Reset() {
    Base().clear();
    registering = false;
    resetActivityProgress = nullptr;
    lotteryTimeOver = nullptr;
}
