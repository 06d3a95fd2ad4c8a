/*
 * Chooses which of two pages the information window shows and fills the privacy page from the user
 * data. The static Init methods are called by the layout while it builds the page; the ad switch
 * goes the other way, into the user data and on to the platform.
 */
#include "liveops/SettingInfoView.h"

#include <string>

#include "core/platform/Platform.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/core/Node.h"
#include "engine/host/Host.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

void SettingInfoView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    std::optional<int> index = ViewIntArg(data, 0);
    if (index == 1) {
        if (YSSZ) HideObject(*YSSZ);
        if (YHXY) ShowObject(*YHXY);
    } else if (index == 0) {
        // Only this page sets the title, because the window is built with the agreement's title.
        if (Toptext) Toptext->SetText(kPrivacyTitle);
        if (YSSZ) ShowObject(*YSSZ);
        if (YHXY) HideObject(*YHXY);
    }
}

void SettingInfoView::InitVTime(engine::Text& text) {
    text.SetText("累积观看广告次数: " + std::to_string(PlayerPrefsManager::userData.advertisingTime));
}

void SettingInfoView::InitCTime(engine::Text& text) {
    text.SetText("累积点击广告次数: " + std::to_string(PlayerPrefsManager::userData.clickAdvertisingTime));
}

void SettingInfoView::InitDeviceID(engine::Text& text) {
    text.SetText(PlayerPrefsManager::userData.deviceID);
}

void SettingInfoView::InitToggle(engine::Toggle& toggle) {
    // Set without notifying, so showing the stored state does not count as a change and trigger a
    // save.
    toggle.SetIsOnWithoutNotify(PlayerPrefsManager::userData.isExpressAD);
}

void SettingInfoView::ChangeExpressAD(bool isOn) {
    PlayerPrefsManager::userData.isExpressAD = isOn;
    PlayerPrefsManager::Save();
    // The call takes no value, so the flag is stored before it.
    Platform::SetExpressAD();
}

void SettingInfoView::ShowObject(engine::Node& node) {
    node.SetActive(true);
}

void SettingInfoView::HideObject(engine::Node& node) {
    node.SetActive(false);
}

void SettingInfoView::JumpToPhoneSetting() {
    engine::Host::OpenAppSettings();
}

void SettingInfoView::OnClose() {
    Close(true);
}
