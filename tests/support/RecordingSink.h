#pragma once
// A state sink that records what the models send out (windows with their payloads, toasts, sounds,
// video requests, reports) so a test can read it back. Video requests answer `videoWatched`.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "state/RewardData.h"
#include "state/StateSink.h"

namespace hmtest {

struct RecordingSink : StateSink {
    struct View {
        std::string type;
        std::vector<std::any> payload;
    };
    std::vector<View> views;
    std::vector<std::string> toasts, sounds, videos, reports, videoButtons;
    bool videoWatched = true;

    void OpenView(const std::string& type, std::vector<std::any> payload) override {
        views.push_back({type, std::move(payload)});
    }
    void ShowToast(const std::string& text) override { toasts.push_back(text); }
    void PlaySound(const std::string& name) override { sounds.push_back(name); }
    void RequestVideo(const std::string& placement, const std::string& sceneId,
                      std::function<void(bool)> done) override {
        videos.push_back(placement + "/" + sceneId);
        done(videoWatched);
    }
    void VideoButtonShown(const std::string& placement) override { videoButtons.push_back(placement); }
    void Report(const AnalyticsEvent& e) override { reports.push_back(e.name); }

    // The int payload of the last window of `type`; empty when none opened.
    std::vector<int> LastInts(const std::string& type) const {
        for (auto it = views.rbegin(); it != views.rend(); ++it) {
            if (it->type != type) continue;
            std::vector<int> out;
            for (const auto& a : it->payload)
                if (const int* v = std::any_cast<int>(&a)) out.push_back(*v);
            return out;
        }
        return {};
    }
    // The payload of the last reward popup; null when none opened.
    const RewardData* LastReward() const {
        for (auto it = views.rbegin(); it != views.rend(); ++it)
            if (it->type == "CommonRewardView" && !it->payload.empty()) return std::any_cast<RewardData>(&it->payload[0]);
        return nullptr;
    }
    // The payloads of every reward popup, in the order they opened.
    std::vector<RewardData> Rewards() const {
        std::vector<RewardData> out;
        for (const View& v : views)
            if (v.type == "CommonRewardView") out.push_back(std::any_cast<RewardData>(v.payload.at(0)));
        return out;
    }
};

}  // namespace hmtest
