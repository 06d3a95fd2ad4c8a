#pragma once
// Test fixture that gives each test a fresh engine: empty scene, frame time, hooks, assets and
// application state at their start values, log echo off. Also a small lifecycle recorder.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/loop/Loop.h"

namespace hmtest {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Loop::ResetAll();
        engine::Log::SetEcho(false);
    }
    void TearDown() override {
        engine::Loop::ResetAll();
        engine::Log::SetEcho(true);
    }
    // Journal for Recorder; a member so it outlives the nodes until TearDown resets the scene.
    std::vector<std::string> journal;
    // Runs n frames of dt seconds.
    static void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine::Loop::RunFrame(dt);
    }
};

// Writes "<tag>:<Callback>" to a shared journal for each lifecycle call.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    HM_CLONEABLE(Recorder)
    std::function<void(Recorder&)> onUpdate;  // optional action inside Update

protected:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override {
        Log("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* what) { journal_->push_back(tag_ + ":" + what); }
    std::vector<std::string>* journal_;
    std::string tag_;
};

}  // namespace hmtest
