#pragma once
// The information window of the settings (payload [int index]): page "YSSZ", the privacy settings
// (the switch that turns personalised ads off, the device id, the counts of rewarded videos watched
// and of video buttons pressed, a link to the app's settings page), or page "YHXY", the user
// agreement. Built anew at each opening and destroyed when closed.

#include "ui/frame/BaseView.h"

namespace engine {
class Node;
class Text;
class Toggle;
}  // namespace engine

class SettingInfoView : public BaseView {
public:
    static constexpr const char* kPrivacyTitle = "隐私设置";
    static constexpr const char* kAgreementTitle = "用户协议";

    static void BuildLayout(engine::Node& root);

    // 0: the privacy settings with their title; 1: the user agreement under the window's own title;
    // anything else changes nothing.
    void OnOpen(const ViewData& data) override;
    static void InitVTime(engine::Text& text);
    static void InitCTime(engine::Text& text);
    static void InitDeviceID(engine::Text& text);
    static void InitToggle(engine::Toggle& toggle);
    static void ChangeExpressAD(bool isOn);  // the switch's state becomes UserData::isExpressAD
    static void ShowObject(engine::Node& node);
    static void HideObject(engine::Node& node);
    static void JumpToPhoneSetting();
    void OnClose();

    engine::Text* Toptext = nullptr;
    engine::Node *YSSZ = nullptr, *YHXY = nullptr;
};
