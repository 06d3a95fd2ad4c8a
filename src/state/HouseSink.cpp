#include "state/HouseSink.h"

#include "core/GameHooks.h"
#include "core/Platform.h"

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
