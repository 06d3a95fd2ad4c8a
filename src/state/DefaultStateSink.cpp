// The game's sink: the window manager, the toasts, the audio manager and the ads facade.
#include "core/audio/AudioManager.h"
#include "core/platform/Platform.h"
#include "engine/core/Log.h"
#include "state/StateSink.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/ViewManager.h"
#include "ui/frame/ViewType.h"

namespace {

// Forwards each request to the matching static or singleton service and keeps no state of its own,
// so one shared instance serves all callers.
class DefaultStateSink : public StateSink {
public:
    void OpenView(const std::string& viewType, std::vector<std::any> payload) override {
        ViewType type{};
        // Callers name windows by string; an unknown name is logged and nothing opens.
        if (!ViewTypeFromName(viewType, type)) {
            engine::Log::Error("StateSink: no window type " + viewType);
            return;
        }
        ViewManager::OpenView(type, payload);
    }
    void ShowToast(const std::string& text) override { ToastManager::ShowToast(text, ToastEnum::Tips); }
    void PlaySound(const std::string& name) override { AudioManager::instance().PlaySound(name); }
    void RequestVideo(const std::string& placement, const std::string& sceneId,
                      std::function<void(bool)> done) override {
        // The callback moves to the front here, as the platform call takes it before the two ids.
        Platform::CreateRewardVideo(done, placement, sceneId);
    }
    void VideoButtonShown(const std::string& placement) override { Platform::ShowVideoButton(placement); }
    void Report(const AnalyticsEvent& event) override { Platform::ReportMontitor(event.name, event.Text()); }
};

// The pointer sits in a function so that it is initialised before its first use, whatever the
// start order of other statics.
StateSink*& Installed() {
    static StateSink* sink = nullptr;
    return sink;
}

}  // namespace

StateSink& StateSink::Default() {
    static DefaultStateSink sink;
    return sink;
}

StateSink& StateSink::instance() {
    return Installed() ? *Installed() : Default();
}

// The sink is not owned: it must outlive its use here. Passing null brings the default sink back.
void StateSink::Set(StateSink* sink) {
    Installed() = sink;
}
