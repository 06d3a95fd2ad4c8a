#pragma once
// The live activities' fixture with a fake activity service on 127.0.0.1 as the client's address,
// the log lines of the test and the toasts on screen.

#include <string>
#include <string_view>
#include <vector>

#include "LiveopsFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "liveops/HttpManager.h"
#include "support/FakeActivityService.h"
#include "ui/common/ToastManager.h"

namespace liveops {

class ActivityTest : public LiveopsTest {
protected:
    void SetUp() override {
        LiveopsTest::SetUp();
        sink_ = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) { logs.emplace_back(line); });
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        LiveopsTest::TearDown();
    }
    // Starts the game on a loaded save (the fixture runs the models' inits alone) and points the
    // client at the fake service.
    void StartService() {
        StartLoaded();
        HttpManager::SetBaseUrl(service.Url());
    }
    void StartLoaded() {
        Start();
        PlayerPrefsManager::userData.SaveFlag = 1;
    }
    // Frames until every answer under way has arrived and been handed on.
    void Answers() { driver->Step(2); }
    bool Logged(const std::string& part) const {
        for (const auto& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (ToastItemCtl* t : ToastManager::Items()) out.push_back(t->TipsText ? t->TipsText->text() : "");
        return out;
    }
    static UserData& User() { return PlayerPrefsManager::userData; }

    FakeActivityService service;
    std::vector<std::string> logs;

private:
    int sink_ = 0;
};

}  // namespace liveops
