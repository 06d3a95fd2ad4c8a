#include "main/MainHooks.h"

MainHooks& MainHooks::Get() {
    static MainHooks hooks;
    return hooks;
}

void MainHooks::Reset() {
    Get() = MainHooks{};
}
