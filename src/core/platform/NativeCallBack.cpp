/*
 * Turns the text of a native video result into a bool and hands it to Platform, which passes it to
 * the current wrapper.
 */
#include "core/platform/NativeCallBack.h"

#include <cctype>
#include <string>

#include "core/platform/Platform.h"
#include "engine/core/Log.h"

std::optional<bool> NativeCallBack::ParseBool(std::string_view text) {
    // The cast matters: isspace and tolower are undefined for negative values, which a plain char
    // can hold for non-ASCII bytes.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // " True " is trimmed and lowered to "true" and gives true; "1", "t rue" and an empty text
    // give no value.
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

void NativeCallBack::OnCreateRewardVideoCb(std::string_view bSuc) {
    auto value = ParseBool(bSuc);
    if (!value) {
        engine::Log::Error("OnCreateRewardVideoCb: not a boolean: " + std::string(bSuc));
        return;
    }
    Platform::OnCreateRewardVideoCb(*value);
}
