// The layer check (tools/checks/includes.sh) and the spelling check (names.sh) on small source
// trees: a clean tree passes, and each forbidden include or spelling fails with its own message
// naming the file.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/TempDir.h"

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;  // path, text

// The exit code and the merged output of one script run. A code of -1 means that the script gave
// no exit code of its own: the shell could not be started, or it ended other than by a normal
// exit.
struct Result {
    int code = 0;
    std::string out;
};

// A tree with one header per layer, each including the one below: the shape of the real sources.
Files CleanTree() {
    // Headers alone would not pass. Each of state, jobs, house and main also needs its README.md
    // and its registration file, and GameFeatures.cpp must register it. A new feature folder in
    // this tree needs all three.
    return {
        {"src/engine/core/Node.h", "#pragma once\n"},
        {"src/core/events/ListenerManager.h", "#include \"engine/core/Node.h\"\n"},
        {"src/config/CfgManager.h", "#include \"core/events/ListenerManager.h\"\n"},
        {"src/ui/frame/BaseView.h", "#include \"config/CfgManager.h\"\n"},
        {"src/state/RoleProxy.h", "#include \"config/CfgManager.h\"\n"},
        {"src/jobs/WorkProxy.h", "#include \"state/RoleProxy.h\"\n"},
        {"src/jobs/WorkView.h", "#include \"ui/frame/BaseView.h\"\n#include \"jobs/WorkProxy.h\"\n"},
        {"src/house/HouseScene.h", "#include \"jobs/WorkProxy.h\"\n"},
        {"src/main/MainView.h", "#include \"jobs/WorkView.h\"\n"},
        {"src/boot/Main.h", "#include \"main/MainView.h\"\n#include \"house/HouseScene.h\"\n"},
        {"app/App.cpp", "#include \"App.h\"\n#include \"boot/Main.h\"\n"},
        {"src/state/StateFeature.cpp", "#include \"state/RoleProxy.h\"\n"},
        {"src/state/README.md", "# state\n"},
        {"src/jobs/README.md", "# jobs\n"},
        {"src/house/README.md", "# house\n"},
        {"src/main/README.md", "# main\n"},
        {"src/jobs/JobsFeature.cpp", "#include \"jobs/WorkView.h\"\n"},
        {"src/house/HouseFeature.cpp", "#include \"house/HouseScene.h\"\n"},
        {"src/main/MainFeature.cpp", "#include \"main/MainView.h\"\n"},
        {"src/boot/GameFeatures.cpp",
         "void GameFeatures::RegisterAll() {\n    StateFeature::Register();\n    JobsFeature::Register();\n"
         "    HouseFeature::Register();\n    MainFeature::Register();\n}\n"},
    };
}

// The clean tree with the file at `path` replaced (or added).
Files With(const std::string& path, const std::string& text) {
    // Works on a fresh copy of the 20 clean files, so one case's bad file cannot leak into the
    // next case.
    Files files = CleanTree();
    for (auto& f : files) {
        if (f.first == path) {
            f.second = text;
            return files;
        }
    }
    // A path that the clean tree lacks is added at the end. "src/jobs/Bad.h" gives 21 files, while
    // "src/boot/GameFeatures.cpp" is replaced above and leaves 20.
    files.emplace_back(path, text);
    return files;
}

// Writes the files below a temporary folder, passes that folder to the script as its argument and
// collects what it prints. The real source tree is used only to find the script.
Result RunCheck(const Files& files, const std::string& check = "includes.sh") {
    hmtest::TempDir dir("includes");
    for (const auto& [path, text] : files) {
        std::filesystem::create_directories((dir / path).parent_path());
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the script reads it.
        std::ofstream(dir / path) << text;
    }
    // HM_SOURCE_DIR must be a string literal, because it is joined to its neighbours at compile
    // time. The 2>&1 is needed since popen hands back only standard output, and messages on the
    // error stream would otherwise be lost.
    std::string cmd = "bash " HM_SOURCE_DIR "/tools/checks/" + check + " '" + dir.str() + "' 2>&1";
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {-1, "popen failed"};
    // fgets takes at most 255 characters at a time. A longer line arrives in pieces, which the
    // appends put together again.
    std::array<char, 256> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
    // pclose waits for the script and returns a wait status, not the exit code, so the code has to
    // be taken out with WEXITSTATUS. A script killed by a signal has none and gives -1.
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace

TEST(IncludesCheck, TheCleanTreePasses) {
    Result r = RunCheck(CleanTree());
    EXPECT_EQ(r.code, 0) << r.out;
    // A pass must also be silent: a script that prints progress or warnings for the clean tree
    // fails here even with exit code 0.
    EXPECT_EQ(r.out, "");
}

TEST(IncludesCheck, EachForbiddenIncludeFailsWithItsMessage) {
    struct Case {
        const char* what;
        std::string path, text, message;
    };
    // The clean tree decides what some cases mean. House already includes jobs/WorkProxy.h, which
    // is allowed, so a single include from jobs back to house closes the circle.
    // jobs/JobsFeature.h exists nowhere in the tree, yet including it must be reported, so the
    // rule has to work from the path written in the include.
    const std::vector<Case> cases = {
        {"engine includes the game", "src/engine/core/Bad.h", "#include \"core/events/ListenerManager.h\"\n",
         "upward include (engine -> core): src/engine/core/Bad.h:1"},
        {"core includes ui", "src/core/time/Bad.h", "#include \"ui/frame/BaseView.h\"\n",
         "upward include (core -> ui)"},
        {"core includes config", "src/core/save/Bad.cpp", "#include \"config/CfgManager.h\"\n",
         "upward include (core -> config)"},
        {"ui includes state", "src/ui/common/Bad.h", "#include \"state/RoleProxy.h\"\n",
         "upward include (ui -> state)"},
        {"state includes a feature", "src/state/Bad.h", "#include \"jobs/WorkProxy.h\"\n",
         "upward include (state -> jobs)"},
        {"a feature includes main", "src/jobs/Bad.h", "#include \"main/MainView.h\"\n",
         "upward include (jobs -> main)"},
        {"main includes boot", "src/main/Bad.h", "#include \"boot/Main.h\"\n",
         "upward include (main -> boot)"},
        {"boot includes app", "src/boot/Bad.h", "#include \"app/App.h\"\n", "upward include (boot -> app)"},
        {"a feature includes another's window", "src/house/Bad.h", "#include \"jobs/WorkView.h\"\n",
         "another feature's window or registration: src/house/Bad.h:1: jobs/WorkView.h"},
        {"a feature includes another's registration", "src/house/Bad.cpp",
         "#include \"jobs/JobsFeature.h\"\n", "another feature's window or registration"},
        {"a circle of features", "src/jobs/Bad.h", "#include \"house/HouseScene.h\"\n",
         "feature folders include each other in a circle"},
        {"a model includes ui", "src/state/ItemProxy.cpp", "#include \"ui/frame/BaseView.h\"\n",
         "model includes ui/: src/state/ItemProxy.cpp:1"},
        {"a folder outside the table", "src/shop/ShopProxy.h", "#pragma once\n",
         "src/shop is not in the layer table"},
        {"a platform header outside the engine", "src/core/util/Bad.cpp", "#include <SDL2/SDL.h>\n",
         "platform header outside src/engine"},
        {"a feature folder without its registration file", "src/travel/TravelProxy.h", "#pragma once\n",
         "src/travel has no registration file travelFeature.cpp"},
        {"a feature folder without its README", "src/travel/TravelProxy.h", "#pragma once\n",
         "src/travel has no README.md"},
        {"a registration file the boot does not list", "src/boot/GameFeatures.cpp",
         "void GameFeatures::RegisterAll() {\n    StateFeature::Register();\n    JobsFeature::Register();\n"
         "    MainFeature::Register();\n}\n",
         "src/boot/GameFeatures.cpp does not register HouseFeature"},
    };
    for (const Case& c : cases) {
        Result r = RunCheck(With(c.path, c.text));
        // The code must be exactly 1. A script that bash cannot find ends with 127 and a failed
        // popen gives -1, so neither can pass for a broken rule.
        EXPECT_EQ(r.code, 1) << c.what << "\n" << r.out;
        // Looks for a part of the output, because one file can break several rules. The lone
        // src/travel/TravelProxy.h lacks both a registration file and a README, and two cases use
        // it, each looking for its own message.
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.what << "\n" << r.out;
    }
}

TEST(IncludesCheck, TheTemplateRegistersOutsideTheGamesList) {
    // The template folder has its registration file and README but no entry in GameFeatures.cpp.
    // For another feature that is an error, as the HouseFeature case shows; here it must pass.
    Files files = With("src/template/TemplateFeature.cpp", "#include \"template/TemplateView.h\"\n");
    files.emplace_back("src/template/README.md", "# template\n");
    Result r = RunCheck(files);
    EXPECT_EQ(r.code, 0) << r.out;
    // Lists the template after all, in a second function outside RegisterAll. This must still
    // fail, so the check may not look at the body of RegisterAll alone.
    for (auto& f : files) {
        if (f.first == "src/boot/GameFeatures.cpp")
            f.second += "void More() {\n    TemplateFeature::Register();\n}\n";
    }
    r = RunCheck(files);
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("src/boot/GameFeatures.cpp lists the template"), std::string::npos) << r.out;
}

TEST(NamesCheck, TheOneInstanceIsSpelledInstance) {
    // Three spellings that must pass together: a static method instance(), a static member
    // instance, and a Get() that lies in src/engine.
    Files good = CleanTree();
    good.emplace_back("src/ui/frame/ViewManager.h",
                      "class ViewManager {\n    static ViewManager* instance() { return instance_; }\n};\n");
    good.emplace_back("src/boot/Main2.h",
                      "class Main2 {\n    static inline Main2* instance = nullptr;\n};\n");
    good.emplace_back("src/engine/core/Render.h", "class Render {\n    static Render* Get();\n};\n");
    Result r = RunCheck(good, "names.sh");
    EXPECT_EQ(r.code, 0) << r.out;

    // Each spelling gets its own tree, so every one of them has to fail by itself. Get() is
    // refused here in src/main, although the engine's Render may have it.
    for (const char* decl : {"static inline Pager* Instance = nullptr;", "static Pager* GetInstance();",
                             "static Pager& Get();"}) {
        Files bad = CleanTree();
        bad.emplace_back("src/main/Pager.h", std::string("class Pager {\n    ") + decl + "\n};\n");
        r = RunCheck(bad, "names.sh");
        EXPECT_EQ(r.code, 1) << decl << "\n" << r.out;
        EXPECT_NE(r.out.find("src/main/Pager.h:2"), std::string::npos) << decl << "\n" << r.out;
    }
}
