#pragma once
// The payload of ChangeMainFunc: the page of the main pager to show and the data for the page's
// OnOpen (an integer array, or none). Pages with CanHide receive [OpenData] as their payload: the
// array boxed as std::vector<int>, or an empty box for none.

#include <optional>
#include <vector>

#include "ui/frame/ViewType.h"

struct MainFuncChangeEventData {
    ViewType VType = ViewType::MainView;
    std::optional<std::vector<int>> OpenData;

    MainFuncChangeEventData() = default;
    MainFuncChangeEventData(ViewType type, std::optional<std::vector<int>> openData)
        : VType(type), OpenData(std::move(openData)) {}
};
