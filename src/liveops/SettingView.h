#pragma once
// The settings window (payload empty, or [true] from the random event that points at the
// questionnaire): the sound switch, the two information pages, the questionnaire link with its
// pointing finger and the redemption box. It survives closing, so the switch and the input keep
// their state.
//
// Redemption: a code already in UserData::codeGet is refused on the spot; one of at most 13
// characters goes to the service's "exchange_number" check, a longer one to "exchange". One check
// is under way at a time: taps while it waits send nothing. A code the service accepts is granted
// (DoExchangeCode), then stored in codeGet and saved; one it refuses shows its error_msg and clears
// the input; a check that fails shows nothing and keeps the input.

#include <cstddef>
#include <string>

#include "ui/frame/BaseView.h"

namespace engine {
class InputField;
class Node;
class Toggle;
}  // namespace engine
class SpineHelper;
struct HttpBackData;

class SettingView : public BaseView {
public:
    static constexpr size_t kExchangeNumberMaxChars = 13;  // longer codes are special codes
    static constexpr int kInputMaxChars = 64;
    static constexpr int kQuestionEventId = 9999;  // the random event that opens the window with [true]
    static constexpr float kFingerSeconds = 3.5f;
    static constexpr const char* kFingerAni = "danshouzhi";
    static constexpr const char* kFingerAddress = "Assets/AddressableAsset/Views/GuideView/Spine/shouzhi_SkeletonData.asset";
    static constexpr const char* kUsedCodeToast = "该兑换码已使用过,不能重复兑换";

    static void BuildLayout(engine::Node& root);
    // The questionnaire's address (the settings' "questionnaireUrl"); empty when none is set.
    static inline std::string questionnaireUrl;

    void OnOpen(const ViewData& data) override;
    void HideFinger();
    void OnClose();
    void OnSound(bool isOn);  // the switch changed: on plays sound, off mutes it
    void SwitchToInfo(int index);  // 0 privacy settings, 1 user agreement
    void OnBtnQuestionClick();
    void OnBtnActivationCodeClick();
    // Grants an accepted code's rewards and opens the reward popup on them. False, granting nothing,
    // when base_id and num are not '|'-separated lists of the same length of integers (ids with an
    // item row, counts not below 0).
    static bool DoExchangeCode(const HttpBackData& answer);
    bool Checking() const { return checking_; }

    engine::Toggle* toggle = nullptr;
    engine::InputField* textActivationCode = nullptr;
    SpineHelper* questionFingerSpine = nullptr;

protected:
    void OnDestroy() override;

private:
    // The answer of a code check: granted and stored whatever became of the window; `view` (null
    // once it is gone) clears its input on a refusal.
    static void OnCodeChecked(SettingView* view, const std::string& code, bool ok, const HttpBackData& answer);
    bool shownOnce_ = false;
    bool checking_ = false;
};
