#pragma once
// Where the player-state models send what leaves them: windows, toasts, sounds, rewarded videos
// and analytics. The game installs the default sink (windows through the window manager, toasts,
// the audio manager, the ads and analytics facade); a test installs its own and sees every call.
// Windows are named by their ViewType name and take the window's own payload array.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/platform/AnalyticsEvents.h"

class StateSink {
public:
    virtual ~StateSink() = default;
    virtual void OpenView(const std::string& viewType, std::vector<std::any> payload) = 0;
    virtual void ShowToast(const std::string& text) = 0;  // a Tips toast
    virtual void PlaySound(const std::string& name) = 0;
    // A rewarded video of a placement; `done` gets true when it counts as watched.
    virtual void RequestVideo(const std::string& placement, const std::string& sceneId,
                              std::function<void(bool)> done) = 0;
    virtual void VideoButtonShown(const std::string& placement) = 0;  // the video facade's report
    virtual void Report(const AnalyticsEvent& event) = 0;

    // The installed sink: the one given to Set, else the default one.
    static StateSink& instance();
    static void Set(StateSink* sink);  // nullptr puts the default back
    static StateSink& Default();
};
