#pragma once
// The client of the activity service: static, without state of its own between calls but the base
// address. Every request is a POST of compact JSON (members in a fixed order) to the base address
// followed by the operation's path, sent with engine::Http's asynchronous POST: each operation
// returns at once and its callback runs later on the main thread from the frame loop, so the frame
// never waits on the service. A request that fails (no address set, no connection, time-out, HTTP
// status outside 2xx, an answer that HttpBackData::Parse refuses) logs one error line naming the
// operation and why, and calls no callback.
//
// The player is named by UserData::roleId, the id that the registration stores once per save.

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "liveops/HttpBackData.h"

class HttpManager {
public:
    static constexpr int kTicketItemId = 200002;    // draw tickets, taken at the first registration
    static constexpr int kCoinItemId = 200001;      // activity coins, likewise
    static constexpr int kRegisterResetCount = 1000;
    static constexpr size_t kMaxAnswerBytes = 1024 * 1024;

    // The base address: the settings' "activityUrl" (for example "http://127.0.0.1:8080/").
    static void SetBaseUrl(const std::string& url);
    static const std::string& BaseUrl();
    // Reads "activityUrl" from the parsed settings; keeps the current address when it is absent.
    static void Configure(const nlohmann::json& settings);

    // First registration of this save (with its one-time resets), or a retry while roleId is 0,
    // or nothing once registered. One registration is under way at a time.
    static void PlayerRegister();
    // "register" with the device's account; status 0 stores role_id and raises ShowRoleID [].
    static void DoRegister();
    // The account: the engine's device id, or the device's local seconds since 1970 in decimal
    // followed by a random 1000-9999 when the engine reports none.
    static std::string Account();
    static void PlayerUnlock();  // "unlock"; status 0 sets UserData::isPlayerUnlock
    // "exchange_number" (role id + code) / "exchange" (code only): cb(status == 0, answer)
    static void CheckExchangeNumber(const std::string& code, std::function<void(bool, const HttpBackData&)> cb);
    static void CheckSpecialCode(const std::string& code, std::function<void(bool, const HttpBackData&)> cb);
    // The same with `ended`, which runs once the request is over in every case (a failure that
    // calls no cb included), just after cb: the redemption box's one-check-at-a-time guard.
    static void CheckExchangeNumber(const std::string& code, std::function<void(bool, const HttpBackData&)> cb,
                                    std::function<void()> ended);
    static void CheckSpecialCode(const std::string& code, std::function<void(bool, const HttpBackData&)> cb,
                                 std::function<void()> ended);
    // "do_reward": cb(answer) on status 0 only; an error status logs and toasts error_msg, no cb.
    // `ended` runs once the request is over in every case, just after cb.
    static void PlayerDoLottery(std::function<void(const HttpBackData&)> cb, std::function<void()> ended = nullptr);
    // "get_reward_list": cb(&answer) on status 0, cb(nullptr) on an error status.
    static void GetLotteryList(std::function<void(const HttpBackData*)> cb);
    // "set_address": cb(status == 0). "get_address": cb(&answer) on 0, cb(nullptr) otherwise.
    static void SetAddress(const std::string& name, const std::string& phone, const std::string& address,
                           std::function<void(bool)> cb);
    static void GetAddress(std::function<void(const HttpBackData*)> cb);
    // "get_info": cb(charge) on status 0, cb(0) on an error status.
    static void GetPlayerInfo(std::function<void(int charge)> cb);
    // "get_active_time" (an empty body without content type): cb(answer) on status 0 only.
    static void GetLotteryTime(std::function<void(const HttpBackData&)> cb);

    // The request itself: POST `body` to BaseUrl + `path`; `done` gets the answer text of a 2xx
    // answer. `contentType` empty sends none; `closeConnection` asks the server to close after it.
    static void Post(const std::string& path, const std::string& body, const std::string& contentType,
                     bool closeConnection, std::function<void(const std::string&)> done);

    // Set by the live activities' registration (LiveopsFeature): what the first registration asks
    // of the prize-lottery activity's model. Null hooks are skipped.
    static inline std::function<void()> resetActivityProgress;  // ActivityLotteryProxy::ResetForRegister
    static inline std::function<bool()> lotteryTimeOver;        // ActivityLotteryProxy::IsBiggerThanLotteryTime

    static bool Registering();  // a "register" request is under way
    static void Reset();        // no address, no registration under way, hooks cleared
};
