#pragma once
// The whole-game picture check: "pictures-only" fails on any shown placeholder sprite (a sprite with
// no picture) or shown text that is a clip name; ExpectNoPlaceholderLines fails on the log lines of a
// missing picture or a figure without a motion. Shot gives the script line of a gallery picture.
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScriptRunner.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace e2e {

// The state words the windows keep for their performers, besides the skeletons' own clip names.
inline const std::set<std::string> kStateWords{"idle", "appear", "cha", "ready", "go", "win", "fail", "Decal", "HitEff",
                                        "buzhongtx", "<none>"};

inline void Collect(engine::Node& n, std::set<std::string>& clips, std::vector<engine::Node*>& shown) {
    if (!n.activeInHierarchy()) return;
    for (const auto* p : {static_cast<const engine::SkeletonPlayer*>(n.GetComponent<engine::SkeletonAnimation>()),
                          static_cast<const engine::SkeletonPlayer*>(n.GetComponent<engine::SkeletonGraphic>())}) {
        if (p && p->skeletonData())
            for (const auto& a : p->skeletonData()->animations) clips.insert(a.name);
    }
    if (engine::Driver::IsShown(n)) shown.push_back(&n);
    for (int i = 0; i < n.childCount(); ++i) Collect(*n.GetChild(i), clips, shown);
}

// "pictures-only": fails on any shown placeholder sprite or text that is a clip name.
inline std::string PicturesOnly(engine::Driver&, const ScriptRunner::Args&, std::ostream&) {
    std::set<std::string> clips = kStateWords;
    std::vector<engine::Node*> shown;
    for (engine::Node* r : engine::Scene::Roots()) Collect(*r, clips, shown);
    std::string bad;
    for (engine::Node* n : shown) {
        auto* img = n->GetComponent<engine::Image>();
        if (img && img->sprite() && img->sprite()->placeholder()) bad += " box:" + n->name();
        auto* text = n->GetComponent<engine::Text>();
        if (text && clips.count(text->text())) bad += " clip-name:" + n->name() + "=" + text->text();
    }
    return bad.empty() ? "" : "drawn:" + bad;
}

inline void ExpectNoPlaceholderLines(const std::string& err) {
    EXPECT_EQ(err.find("sprite not found"), std::string::npos) << err;
    EXPECT_EQ(err.find("clip without a motion"), std::string::npos) << err;
}

// A "screenshot" line for picture `name` in the folder HM_SHOTS_DIR names (the gallery's runs); none
// without it.
inline std::string Shot(const char* name) {
    const char* dir = std::getenv("HM_SHOTS_DIR");
    return dir && *dir ? "screenshot " + (std::filesystem::path(dir) / name).string() + "\n" : "";
}

}  // namespace e2e
