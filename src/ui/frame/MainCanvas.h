#pragma once
// The main canvas of the game: a screen canvas holding the window manager and the toasts, with the
// seven layer roots in draw order (Content, NavigtionBar, Window, Tips, Guide, Alert, Loading), the
// window mask under the Window layer, the toast stack above every layer and the pool root.

#include "engine/core/Node.h"

class MainCanvas {
public:
    static constexpr const char* kName = "MainCanvas";
    static constexpr const char* kLayerNames[] = {"ContentLayer", "NavigtionBarLayer", "WindowLayer",
                                                  "TipsLayer",    "GuideLayer",        "AlertLayer",
                                                  "LoadingLayer"};
    // Builds the canvas as a scene root and registers the window layouts; returns its node.
    static engine::Node* Create();
};
