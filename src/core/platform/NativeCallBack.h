#pragma once
// Receiver of the native side's video result message ("OnCreateRewardVideoCb" with "true" or
// "false"). Passes the parsed result to Platform; a text that is not a boolean forwards nothing.

#include <optional>
#include <string_view>

class NativeCallBack {
public:
    static void OnCreateRewardVideoCb(std::string_view bSuc);
    // "true" / "false" in any letter case, surrounding blanks ignored.
    static std::optional<bool> ParseBool(std::string_view text);
};
