// The UI's face is found like a desktop program finds it: a named file, the configured family, an
// installed CJK sans face; none at all is an error that says what to install.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/Font.h"
#include "engine/ui/FontFinder.h"
#include "support/TempDir.h"

using engine::FontFinder;
using engine::FontQuery;

namespace {

// Checks how a FontQuery is resolved to a font file and what is reported when that fails. Query
// fills in a request, and ConfigWith writes a fontconfig file that limits the search to one
// directory, so a test can take the machine's own fonts out of play. The first two tests call
// FontFinder::Find and read its result, error and note; the last goes through FontLibrary, whose
// static configuration has to be put back with Reset.
FontQuery Query(std::string family, std::string file = "", std::string configFile = "") {
    FontQuery q;
    q.family = std::move(family);
    q.file = std::move(file);
    q.configFile = std::move(configFile);
    return q;
}

// A fontconfig configuration that knows only the fonts in `fonts`.
std::string ConfigWith(const hmtest::TempDir& tmp, const std::string& fonts) {
    std::string file = (tmp / "fonts.conf").string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a search can open the path.
    std::ofstream(file) << "<?xml version=\"1.0\"?><fontconfig><dir>" << fonts << "</dir><cachedir>"
                        << (tmp / "cache").string() << "</cachedir></fontconfig>";
    return file;
}

TEST(FontFinder, TheConfiguredFamilyThenAnyCjkFaceThenANamedFile) {
    std::string error, note;
    // The default query is the reference for the later comparisons; it needs a CJK face installed.
    auto first = FontFinder::Find(FontQuery{}, error, note);
    ASSERT_TRUE(first) << error;
    EXPECT_TRUE(note.empty()) << note;
    EXPECT_FALSE(first->file.empty());

    auto fallback = FontFinder::Find(Query("No Such Family"), error, note);
    ASSERT_TRUE(fallback) << error;
    EXPECT_NE(note.find("\"No Such Family\" is not installed"), std::string::npos) << note;
    EXPECT_EQ(fallback->file, first->file) << "the installed CJK face, not a Latin substitute";

    // note still holds the previous search's text, so the empty check below also proves that Find
    // clears it.
    auto named = FontFinder::Find(Query("No Such Family", first->file), error, note);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->file, first->file);
    EXPECT_TRUE(note.empty()) << "a file that is there wins at once";

    auto gone = FontFinder::Find(Query(FontQuery{}.family, "/nonexistent/face.ttf"), error, note);
    ASSERT_TRUE(gone);
    EXPECT_NE(note.find("/nonexistent/face.ttf"), std::string::npos) << note;
}

TEST(FontFinder, NoFaceWithChineseIsAnErrorNamingWhatToInstall) {
    hmtest::TempDir tmp("fonts");
    std::filesystem::create_directories(tmp / "none");
    // An empty directory and one of faces without Chinese must fail alike: finding some font is
    // not enough.
    for (const std::string& dir : {(tmp / "none").string(), std::string("/usr/share/fonts/truetype/dejavu")}) {
        std::string error, note;
        auto face = FontFinder::Find(Query(FontQuery{}.family, "", ConfigWith(tmp, dir)), error, note);
        EXPECT_FALSE(face) << dir << ": " << (face ? face->file : "");
        EXPECT_NE(error.find("fonts-wqy-microhei"), std::string::npos) << error;
    }
}

TEST(FontFinder, TheLibraryReportsAMissingFaceOnceAndDrawsWithStandInMetrics) {
    hmtest::TempDir tmp("fonts");
    std::filesystem::create_directories(tmp / "none");
    engine::FontLibrary::Configure(Query(FontQuery{}.family, "", ConfigWith(tmp, (tmp / "none").string())));
    std::string error;
    EXPECT_FALSE(engine::FontLibrary::Ready(error));
    EXPECT_NE(error.find("install"), std::string::npos);
    EXPECT_FALSE(engine::FontLibrary::Get(20).HasFace());
    // Layout still needs a positive advance when there is no face.
    EXPECT_GT(engine::FontLibrary::Get(20).Advance(U'中'), 0);
    // The configuration outlives this test, so leaving it would deprive later tests in the process
    // of a face.
    engine::FontLibrary::Reset();
    EXPECT_TRUE(engine::FontLibrary::Ready(error)) << error;
}

}  // namespace
