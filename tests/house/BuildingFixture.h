#pragma once
// The building windows over a small house on the shipped tables (with the state tests' tables),
// the real economy and house models, the main canvas and a headless driver.
//
// Floor 1 (free): rooms 1 and 2 free, room 3 (the WC) behind limit 93 (part 103 at level 2), 3600 s
// and cost 8006 (300 money and 5 diamonds). Floor 2 behind limit 96 (part 201 at level 16): room 4
// free, room 5 behind limit 94 (three conditions), 4000 s and 40 diamonds. Floors 3 to 5 behind
// limit 96. Floor 1 holds 29 part levels: parts 101 (to build, cost 8010: 100 money and 1 diamond),
// 102 (behind limit 97), 103 (free) in room 1, 201 (free, 16 levels) in room 2, 301 and 302 in the WC.
#include <memory>
#include <string>

#include "core/platform/CommonSDK.h"
#include "core/platform/Platform.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "house/CameraControl.h"
#include "house/HouseFeature.h"
#include "house/RoomUpgradeViewHooks.h"
#include "state/HouseProxy.h"
#include "state/StateFixture.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/MainCanvas.h"
#include "ui/frame/ViewManager.h"

namespace housetest {

inline std::map<std::string, std::string> HouseTables() {
    auto base = statetest::TestTables();
    std::string floors;
    // Id^name^desc^Room^OpenLimit^OpenTime^ConsumeId^FloorBg^BuildProcess^ProcessDrop^InteractiveNum^InteractiveTime
    floors += "1^4000101^4000201^1|2|3^0^0^0^f1^38|40|100^5001|5002|5003^2^600\n";
    floors += "2^4000102^4000202^4|5^96^120^8004^f2^50^5004^2^600\n";
    for (int f = 3; f <= 5; ++f)
        floors += std::to_string(f) + "^4000103^4000203^" + std::to_string(f + 3) + "^96^60^8004^f^50^5004^2^600\n";
    return {
        {"BuildFloor.txt", floors},
        // Id^PrefabName^FloorType^name^desc^OpenLimit^OpenTime^ConsumeId^ShowLimit^RoomBg^InitialWall^InitialDoor
        {"BuildRoom.txt",
         "1^R1^1^4010001^4020001^0^0^0^0^r1^0^0\n2^R2^1^4010002^4020002^0^0^0^0^r2^0^0\n"
         "3^R3^1^4010003^4020003^93^3600^8006^0^r3^0^0\n4^R4^2^4010004^4020004^0^0^0^0^r4^0^0\n"
         "5^R5^2^4010005^4020005^94^4000^8007^0^r5^0^0\n6^R6^3^4010006^4020006^0^0^0^0^r6^0^0\n"
         "7^R7^4^4010006^4020006^0^0^0^0^r6^0^0\n8^R8^5^4010006^4020006^0^0^0^0^r6^0^0\n"},
        // Id^type^name^Desc^OpenLimit^ConsumeId^LvUpConsume^AttId^ExteriorId^MaxLv^Sort
        {"BuildParts.txt",
         "101^1^4101001^5101001^0^8010^8011^101^101^3^1\n102^1^4101002^5101002^97^8010^8011^101^101^3^2\n"
         "103^1^4101003^5101003^0^0^8011^101^103^3^3\n201^2^4102001^5102001^0^0^8011^101^201^16^1\n"
         "301^3^4103001^5103001^0^8010^8011^101^301^2^1\n302^3^4103002^5103002^0^8010^8011^101^301^2^2\n"},
        // Id^ExteriorId^SubId^Resource^Icon^LvUpLimit: part 101 needs limit 98 to leave level 2
        {"BuildExterior.txt", "1^101^1^p1^i1^0\n2^101^2^p2^i2^98\n3^103^1^p^i^0\n"},
        {"Att.txt", base["Att.txt"] + "10^101^1^1|2^2|3\n11^101^2^1^4\n12^101^3^1^6\n"},
        // Id^limitType^limitValue1^limitValue2^limitDesc^limitIcon^linkId1^linkType1^linkValue1^...
        {"Limit.txt",
         "93^3^103^2^7000003^0^0^RoomUpgradeView^103^0^0^0\n"
         "94^3|3|3^103|201|101^2|5|1^7000003|7000003|7000003^0|0|0^0^0^0^0^0^0\n"
         "96^3^201^16^7000003^0^0^0^0^0^0^0\n97^3^201^5^7000003^0^0^RoomUpgradeView^201^0^0^0\n"
         "98^3^103^3^7000003^0^0^0^0^0^0^0\n"},
        // Id^consumeId^subId^modeType^consumeType^itemId^consumeNumber
        {"Consume.txt",
         "1^8010^1^1^1|1^1|2^100|1\n2^8011^1^1^1|1^1|2^150|2\n3^8011^2^1^1^1^300\n"
         "4^8006^1^1^1|1^1|2^300|5\n5^8007^1^1^1^2^40\n6^8004^1^1^1^1^1000\n"},
        {"Disorderly.txt", base["Disorderly.txt"] + "4^300\n"},
    };
}

// A rewarded video that reports `watched` at once and notes its placement.
struct FakeSdk : CommonSDK {
    bool watched = true;
    std::vector<std::string> videos;
    void CreateRewardVideo(const std::function<void(bool)>& done, const std::string& name,
                           const std::string& scene) override {
        videos.push_back(name + "/" + scene);
        done(watched);
    }
};

class BuildingTest : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        engine::Tweens::Reset();
        engine::Ui::Reset();
        driver = std::make_unique<engine::Driver>(engine::RenderBackend::None);
        ASSERT_TRUE(driver->ok());
        MainCanvas::Create();
        HouseFeature::Register();
        Boot(Tables());
        HouseProxy::Init();
        ScheduleHelper::Update(0);
        PlayerPrefsManager::needSave = false;
        cameraNode = engine::Node::Create("HouseCamera");
        cameraNode->AddComponent<CameraControl>();
        ListenerManager::Add(GEventType::SelectPart, {{this, "select"}, [this](const EventArgs& a) {
                                 selected.push_back(std::any_cast<int>(a.at(0)));
                             }});
        RoomUpgradeViewHooks::setUpgradeModel = [this](bool on) { buildMode = on; };
        auto fake = std::make_unique<FakeSdk>();
        sdk = fake.get();
        Platform::commonSDK = std::move(fake);
        driver->Step();
    }
    void TearDown() override {
        ListenerManager::Remove(GEventType::SelectPart, CallbackKey{this, "select"});
        Platform::commonSDK.reset();
        Platform::isCanClick = true;
        driver.reset();
        engine::Tweens::Reset();
        StateTest::TearDown();
    }
    virtual std::map<std::string, std::string> Tables() { return HouseTables(); }
    void Open(ViewType type, const ViewData& data) {
        ViewManager::OpenView(type, data);
        driver->Advance(0.5);
    }
    static void SetLevel(int partId, int lv) {
        HouseProxy::GetPartInfo(partId)->Lv = lv;
        HouseProxy::Init();  // the summaries, as the next start builds them
    }
    static std::string Text(const std::string& target) { return engine::Driver::Text(target).value_or("<none>"); }
    static bool Shown(const std::string& target) { return engine::Driver::Shown(target); }
    static std::string LastToast() {
        const auto& items = ToastManager::Items();
        return items.empty() || !items.back()->TipsText ? "" : items.back()->TipsText->text();
    }
    static bool TakeSave() {
        bool s = PlayerPrefsManager::needSave;
        PlayerPrefsManager::needSave = false;
        return s;
    }

    std::unique_ptr<engine::Driver> driver;
    FakeSdk* sdk = nullptr;
    static bool CameraOn() { return CameraControl::instance && CameraControl::instance->enabled(); }
    engine::Node* cameraNode = nullptr;
    std::vector<int> selected;  // SelectPart raises, which point the scene's camera at the part
    bool buildMode = true;
};

}  // namespace housetest
