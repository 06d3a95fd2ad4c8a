#pragma once
// The layout builders of the windows, by ViewType. Each builder fills the window's root (named after
// the ViewType): it adds the window's class, sets its layer and flags and creates the named children
// the class binds. RegisterAll puts every builder under its window address; features add their own
// windows with Add (before or after RegisterAll). A window without a builder has no layout, and
// opening it logs "界面预设不存在".

#include <functional>
#include <map>

#include "ui/frame/ViewType.h"

namespace engine {
class Node;
}

class ViewLayouts {
public:
    using Builder = std::function<void(engine::Node& root)>;

    static void Add(ViewType type, Builder build);
    static void RegisterAll();
    static const std::map<ViewType, Builder>& All();
    static void Reset();  // back to the frame's own windows
};
