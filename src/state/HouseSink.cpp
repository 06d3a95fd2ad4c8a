#include "state/HouseSink.h"

#include "core/runtime/GameHooks.h"
#include "core/platform/Platform.h"

HouseSink HouseSink::Defaults() {
    HouseSink s;
    s.playSound = [](const std::string& name) { GameHooks::PlaySound(name); };
    s.report = [](const std::string& param) {
        if (param.empty())
            Platform::ReportKuaiShou();
        else
            Platform::ReportKuaiShou(param);
    };
    return s;
}
