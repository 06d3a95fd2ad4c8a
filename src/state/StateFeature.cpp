#include "state/StateFeature.h"

#include "core/BootFeatures.h"
#include "core/GameHooks.h"
#include "state/AttType.h"
#include "state/CommonProxy.h"
#include "state/CurrencyProxy.h"
#include "state/ItemProxy.h"
#include "state/RoleProxy.h"
#include "ui/UIHooks.h"

void StateFeature::Register() {
    Reset();
    BootFeatures::ProvideInit(InitSlot::ItemProxy, [] { ItemProxy::Init(); });
    BootFeatures::ProvideInit(InitSlot::RoleProxy, [] {
        RoleProxy::Init();
        GameHooks::SetSecond(SecondSlot::RoleProxy_SecondUpdate, [] { RoleProxy::SecondUpdate(); });
        GameHooks::SetDayReset(DayResetSlot::RoleProxy_DayReset, [] { RoleProxy::DayReset(); });
    });
    BootFeatures::ProvideInit(InitSlot::CommonProxy, [] { CommonProxy::Init(); });
    BootFeatures::ProvideInit(InitSlot::CurrencyProxy, [] {
        CurrencyProxy::Init();
        GameHooks::SetDayReset(DayResetSlot::CurrencyProxy_DayReset, [] { CurrencyProxy::DayReset(); });
        UIHooks::moodRefillsLeft = [] { return CurrencyProxy::GetAttLimitTimes(static_cast<int>(AttType::Mood)); };
        UIHooks::moodRefillsPerDay = [] {
            return CurrencyProxy::GetAttDayLimitTimes(static_cast<int>(AttType::Mood));
        };
    });
    BootFeatures::calls.roleTimeOk = [] { RoleProxy::TimeOkCB(); };
    BootFeatures::calls.addItem = [](int id, int num) { ItemProxy::AddItem(id, num); };
    BootFeatures::calls.addAtt = [](int type, int value) { RoleProxy::AddAtt(AttOf(type), value, false); };
}

void StateFeature::Reset() {
    ItemProxy::Reset();
    RoleProxy::Reset();
    CommonProxy::Reset();
    CurrencyProxy::ResetModel();
}
