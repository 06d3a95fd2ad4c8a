/*
 * Holds the single hook table, built on first use; Reset overwrites it in place, so references to
 * it stay valid.
 */
#include "main/MainHooks.h"

MainHooks& MainHooks::instance() {
    static MainHooks hooks;
    return hooks;
}

void MainHooks::Reset() {
    instance() = MainHooks{};
}
