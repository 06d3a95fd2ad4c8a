#pragma once
// A headless engine with the shipped tables (test rows laid over them), the main canvas, the
// player-state models on a new save and the characters' windows registered.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "boot/GameReset.h"
#include "characters/CharactersFeature.h"
#include "config/CfgFile.h"
#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/platform/Platform.h"
#include "core/runtime/GameHooks.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "main/MainFeature.h"
#include "state/HouseProxy.h"
#include "state/ItemProxy.h"
#include "state/RoleProxy.h"
#include "state/StateFeature.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/MainCanvas.h"
#include "ui/frame/ViewManager.h"
#include "support/GameFixture.h"
#include "support/TableOverlay.h"

namespace characters {

class CharactersTest : public hmtest::GameTest {
protected:
    // The shipped tables with `extra` laid over them, the models on a new save, the first tick.
    void Start(const std::map<std::string, std::string>& extra = {}) {
        StartShipped(extra, {&CharactersFeature::Register});
    }
    // Moves the clock and runs one tick.
    static void Later(double seconds) {
        TimeHelper::netTimeStamp += seconds;
        GameHooks::RunSecond();
    }
    void Open(ViewType type, const ViewData& data = {}) {
        ViewManager::OpenView(type, data);
        driver->Step();
        driver->Advance(0.4);
    }
    template <class T>
    static T* View(ViewType type) {
        return dynamic_cast<T*>(ViewManager::GetView(type));
    }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (ToastItemCtl* t : ToastManager::Items()) out.push_back(t->TipsText ? t->TipsText->text() : "");
        return out;
    }
    static std::string Text(const std::string& target) { return engine::Driver::Text(target).value_or("?"); }
    static bool Shown(const std::string& target) { return engine::Driver::Shown(target); }
    static void SetRooms(std::initializer_list<int> open) {
        for (int id = 1; id <= 15; ++id) {
            if (RoomInfo* r = HouseProxy::GetRoomInfo(id)) r->LockState = static_cast<int>(LockEnum::Lock);
        }
        for (int id : open) {
            if (RoomInfo* r = HouseProxy::GetRoomInfo(id)) r->LockState = static_cast<int>(LockEnum::Open);
        }
    }
    static int Att(AttType t) { return RoleProxy::GetAtt(t); }

};

}  // namespace characters
