/*
 * Checks the asset search against real folder trees built in a scratch folder. Each test creates
 * files, fills an AssetSearch by hand and compares what FindAssetIn returns. Because
 * ProcessAssetSearch is not used, neither the environment nor the place of the test binary affects
 * the results.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "platform/resources/asset_path.h"

namespace fs = std::filesystem;
using platform::AssetSearch;
using platform::FindAssetIn;

namespace {

// A scratch folder with files made on demand; removed at the end of the test.
class AssetLayouts : public ::testing::Test {
protected:
    // The process id and test name keep tests that run at the same time out of each other's
    // folders. Removing the folder first clears leftovers from an earlier run that had the same
    // id.
    void SetUp() override {
        root = fs::temp_directory_path() / ("pastime-assets-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }
    // Creates the parent folders and writes one byte, since the search looks only at whether a
    // regular file exists. The temporary stream closes at the end of its statement, so the file is
    // complete on return.
    fs::path Make(const std::string& file) {
        fs::path path = root / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
        return path;
    }
    fs::path Dir(const std::string& dir) {
        fs::create_directories(root / dir);
        return root / dir;
    }
    fs::path root;
};

TEST_F(AssetLayouts, EachLayoutFindsItsOwnFont) {
    struct Layout {
        const char* name;
        std::vector<std::string> files;  // made under the scratch root
        std::string override, exe, build, source;
        std::string expected;            // relative to the scratch root; empty: not found
    };
    const std::string font = "fonts/DejaVuSans.ttf";
    // Each row is one arrangement on disk. In the neighbour row the binary sits in out/build2/app
    // and the build folder is out/build: a plain text prefix test would match, a component test
    // does not, so the source assets stay out of reach.
    const std::vector<Layout> layouts = {
        {"installed prefix", {"usr/share/pastime/" + font}, "", "usr/bin", "", "", "usr/share/pastime/" + font},
        {"installed, the build's source tree still present", {"opt/p/share/pastime/" + font, "src/assets/" + font}, "",
         "opt/p/bin", "src/build", "src/assets", "opt/p/share/pastime/" + font},
        {"installed copy never reads the build machine's sources", {"src/assets/" + font}, "", "opt/p/bin", "src/build",
         "src/assets", ""},
        {"build folder outside the source tree", {"src/assets/" + font}, "", "out/build/app", "out/build", "src/assets",
         "src/assets/" + font},
        {"build folder inside the source tree", {"src/assets/" + font}, "", "src/build/debug/app", "src/build/debug",
         "src/assets", "src/assets/" + font},
        {"a neighbour of the build folder is not inside it", {"src/assets/" + font}, "", "out/build2/app", "out/build",
         "src/assets", ""},
        {"assets packed beside the binary", {"assets/" + font}, "", "", "", "", "assets/" + font},
        {"override wins", {"mine/" + font, "usr/share/pastime/" + font}, "mine", "usr/bin", "", "", "mine/" + font},
        {"override without the file falls through", {"usr/share/pastime/" + font}, "empty", "usr/bin", "", "",
         "usr/share/pastime/" + font},
        {"nowhere", {}, "", "usr/bin", "", "", ""},
    };
    for (const Layout& layout : layouts) {
        // Starts each row from nothing, or a font left by the previous row could satisfy this one.
        // Make and Dir create the root again.
        fs::remove_all(root);
        for (const std::string& file : layout.files) Make(file);
        AssetSearch search;
        search.installedDir = "../share/pastime";
        // Dir really creates the folder, so the fall-through row has an override that exists but
        // lacks the font.
        if (!layout.override.empty()) search.overrideDir = Dir(layout.override);
        search.executableDir = Dir(layout.exe);
        if (!layout.build.empty()) search.buildDir = Dir(layout.build);
        // Only names the folder; it exists on disk only if the row's files put it there.
        if (!layout.source.empty()) search.sourceAssets = root / layout.source;
        // Normalised because FindAssetIn returns normalised paths, and the comparison is between
        // strings.
        std::string expected = layout.expected.empty() ? "" : (root / layout.expected).lexically_normal().string();
        EXPECT_EQ(FindAssetIn(search, font), expected) << layout.name;
    }
}

TEST_F(AssetLayouts, TheWorkingDirectoryDoesNotMatter) {
    // Assets in the working directory are not the binary's.
    Make("elsewhere/assets/fonts/a.ttf");
    Make("elsewhere/fonts/a.ttf");
    AssetSearch search;
    search.executableDir = Dir("usr/bin");
    search.installedDir = "../share/pastime";
    // The working directory belongs to the whole process, so it is put back before the
    // expectations run.
    fs::path previous = fs::current_path();
    // From here both fonts/a.ttf and assets/fonts/a.ttf exist relative to the working directory,
    // so a search that used it would find one of them.
    fs::current_path(root / "elsewhere");
    std::string none = FindAssetIn(search, "fonts/a.ttf");
    // Adding the installed file shows that the earlier empty result came from the file's absence,
    // not from a broken search.
    Make("usr/share/pastime/fonts/a.ttf");
    std::string installed = FindAssetIn(search, "fonts/a.ttf");
    fs::current_path(previous);
    EXPECT_EQ(none, "");
    EXPECT_EQ(installed, (root / "usr/share/pastime/fonts/a.ttf").string());
}

TEST_F(AssetLayouts, AFolderIsNotAFileAndEmptyIsNothing) {
    // Makes fonts a folder under the installed root, so the name exists there but is not a regular
    // file.
    Dir("usr/share/pastime/fonts");
    AssetSearch search;
    search.executableDir = Dir("usr/bin");
    search.installedDir = "../share/pastime";
    EXPECT_EQ(FindAssetIn(search, "fonts"), "");
    EXPECT_EQ(FindAssetIn(search, ""), "");
}

}  // namespace
