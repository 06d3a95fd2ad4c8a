#pragma once
// A headless game with the shipped tables (test rows laid over them), the main canvas, a new save,
// the task model and the memories album registered, and the album's task queries wired as the
// boot wires them.

#include <map>
#include <string>

#include "config/CfgFile.h"
#include "core/save/PlayerPrefsManager.h"
#include "memories/MemoriesFeature.h"
#include "memories/MemoryProxy.h"
#include "progress/ProgressFeature.h"
#include "progress/TaskProxy.h"
#include "state/ItemProxy.h"
#include "support/GameFixture.h"

namespace memories {

class MemoriesTest : public hmtest::GameTest {
protected:
    void Start(const std::map<std::string, std::string>& extra = {}) {
        StartShipped(extra, {&ProgressFeature::Register, &MemoriesFeature::Register});
        TaskProxy::sink.photoWallUnlock = &MemoryProxy::IsPhotoWallUnlock;
        TaskProxy::sink.collectionUnlock = &MemoryProxy::CollectionHouseComplete;
        TaskProxy::sink.gameMaxLevel = &MemoryProxy::GetGameMaxLevel;
    }
    // The shipped text of a generated table with `rows` added.
    static std::string ShippedWith(const std::string& file, const std::string& rows) {
        auto text = CfgFile::Read(std::filesystem::path(HM_ASSETS_DIR) / "Cfg" / "Auto" / file);
        return text.value_or("") + rows;
    }
    static MemoryInfo& Info() { return MemoryProxy::info(); }
    static void Own(const std::vector<int>& ids) {
        for (int id : ids) ItemProxy::AddItem(id, 1);
    }
    static const PhotoWallCfg& Wall(int id) { return *CfgManager::GetCfg<PhotoWallCfg>(id); }
    static const CollectionHouseCfg& House(int id) { return *CfgManager::GetCfg<CollectionHouseCfg>(id); }
};

}  // namespace memories
