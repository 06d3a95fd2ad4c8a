#pragma once
// Calls into the host system: open a web page in the browser, the clipboard, the app settings, the
// device id.
// Pages open through a program started with an argument list (never a shell); only http and https
// addresses are passed on.

#include <string>

namespace engine {

class Host {
public:
    // Starts the opener (xdg-open by default) on `url`. False when the address is refused or the
    // program cannot be started; it does not wait for the browser.
    static bool OpenUrl(const std::string& url);
    static bool IsOpenableUrl(const std::string& url);
    static void SetOpener(const std::string& program);  // tests and odd desktops

    // The system clipboard through SDL when its video is up; otherwise (headless) an in-process one.
    static bool SetClipboard(const std::string& text);
    static std::string GetClipboard();

    // Phones open the app's settings page; the desktop has none, so this logs a line.
    static void OpenAppSettings();

    // The device's unique identifier as phones report it. The desktop reports none (empty), so no
    // machine identifier leaves it; tests set one.
    static const std::string& DeviceId();
    static void SetDeviceId(std::string id);

    static void Reset();  // default opener, empty in-process clipboard, no device id
};

}  // namespace engine
