/*
 * Checks file lookup, reading, atomic writing and the choice of the writable folder. A bare name
 * is looked for in the search paths in order and then in the writable folder, while a relative
 * name is written into the writable folder. The fixture points that folder at a temporary one and
 * afterwards restores the search paths, since FileUtils is shared between tests. Some tests also
 * set their own search paths or change environment variables.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "TestSupport.h"
#include "engine/services/FileUtils.h"

using engine::FileUtils;

namespace {

class FileUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // These are the paths in force before the test changes them, which the resources test also
        // reads.
        saved = files.getSearchPaths();
        files.setWritablePath(data.path());
    }
    void TearDown() override {
        files.setSearchPaths(saved);
        files.setWritablePath("");
    }
    FileUtils& files = FileUtils::getInstance();
    testsupport::TempDir data;
    testsupport::TempDir resources;
    std::vector<std::string> saved;
};

// directory_iterator gives no fixed order, so the results are compared only for folders expected
// to hold at most one entry.
std::vector<std::string> entries(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    return names;
}

}  // namespace

TEST_F(FileUtilsTest, ResourcesAreRootedAtTheResourcesFolder) {
    const char* env = std::getenv("ZARNOVI_RESOURCES");
    ASSERT_NE(env, nullptr);
    std::string root = env;
    // The search path ends in a slash, so the variable is brought to the same form before
    // comparing.
    if (root.back() != '/') root += '/';
    EXPECT_EQ(saved.front(), root);
}

TEST_F(FileUtilsTest, LooksUpSearchPathsInOrderThenTheWritableFolder) {
    testsupport::TempDir second;
    files.setSearchPaths({resources.path(), second.path()});
    ASSERT_TRUE(files.writeStringAtomically(second.path() + "a.txt", "second"));
    ASSERT_TRUE(files.writeStringAtomically(second.path() + "sub/b.txt", "nested"));
    ASSERT_TRUE(files.writeStringAtomically("saved.png", "mine"));

    EXPECT_EQ(files.fullPathForFilename("a.txt"), second.path() + "a.txt");
    // a.txt has already been found in the second folder. The new copy in the first must win at
    // once, so the earlier answer may not be reused.
    ASSERT_TRUE(files.writeStringAtomically(resources.path() + "a.txt", "first"));
    EXPECT_EQ(files.getStringFromFile("a.txt"), "first");
    EXPECT_EQ(files.getStringFromFile("sub/b.txt"), "nested");
    EXPECT_EQ(files.fullPathForFilename("saved.png"), data.path() + "saved.png");
    EXPECT_TRUE(files.isFileExist(data.path() + "saved.png"));

    EXPECT_FALSE(files.isFileExist("missing.png"));
    EXPECT_FALSE(files.isFileExist("sub"));  // a folder is not a file
    EXPECT_FALSE(files.isFileExist(""));
    EXPECT_TRUE(files.getDataFromFile("missing.png").empty());
}

// A search path given relative to the working folder (a relative ZARNOVI_RESOURCES) still finds
// its files, and the full path it gives reads them again: fonts are read through it.
TEST_F(FileUtilsTest, ARelativeSearchPathGivesAFullPathThatReadsItsFile) {
    ASSERT_TRUE(files.writeStringAtomically(resources.path() + "fonts/face.ttf", "glyphs"));
    const std::string relative =
        std::filesystem::relative(resources.path(), std::filesystem::current_path()).string();
    ASSERT_NE(relative.front(), '/');
    files.setSearchPaths({relative});
    const std::string full = files.fullPathForFilename("fonts/face.ttf");
    EXPECT_EQ(full, resources.path() + "fonts/face.ttf");
    EXPECT_EQ(files.getStringFromFile(full), "glyphs");
}

TEST_F(FileUtilsTest, AtomicWriteReplacesWholeAndLeavesNoTemporaries) {
    std::vector<uint8_t> bytes(300000);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 31);
    ASSERT_TRUE(files.writeStringAtomically("pic.png", "old"));
    // 300000 bytes take the place of 3, and the folder must then list pic.png alone, with no
    // helper file left beside it.
    ASSERT_TRUE(files.writeFileAtomically("pic.png", bytes));
    EXPECT_EQ(files.getDataFromFile(data.path() + "pic.png"), bytes);
    EXPECT_EQ(entries(data.path()), std::vector<std::string>{"pic.png"});

    struct stat st {};
    ASSERT_EQ(::stat((data.path() + "pic.png").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(FileUtilsTest, RefusedWriteLeavesWhatWasThere) {
    // A folder in the way makes the final rename fail, whoever runs the test.
    ASSERT_TRUE(files.writeStringAtomically("taken/inside.txt", "old"));
    testsupport::LogCapture capture;
    EXPECT_FALSE(files.writeStringAtomically("taken", "new"));
    // inside.txt is a file, so it cannot serve as the folder for deeper.
    EXPECT_FALSE(files.writeStringAtomically("taken/inside.txt/deeper", "new"));
    EXPECT_EQ(capture.count("cannot write"), 2);
    EXPECT_EQ(files.getStringFromFile("taken/inside.txt"), "old");
    EXPECT_EQ(entries(data.path()), std::vector<std::string>{"taken"});
    EXPECT_EQ(entries(data.path() + "taken"), std::vector<std::string>{"inside.txt"});
}

TEST_F(FileUtilsTest, RejectsNamesThatAreNotFiles) {
    EXPECT_FALSE(files.writeStringAtomically("", "x"));
    EXPECT_FALSE(files.writeStringAtomically("folder/", "x"));
    EXPECT_TRUE(entries(data.path()).empty());
}

TEST_F(FileUtilsTest, RemoveFile) {
    ASSERT_TRUE(files.writeStringAtomically("gone.txt", "x"));
    EXPECT_TRUE(files.removeFile("gone.txt"));
    EXPECT_FALSE(files.isFileExist("gone.txt"));
    EXPECT_FALSE(files.removeFile("gone.txt"));
}

TEST_F(FileUtilsTest, WritableFolderFollowsXdgThenHomeAndIsCreated) {
    // An empty writable path drops the fixture's choice, so the folder is worked out from the
    // environment.
    files.setWritablePath("");
    testsupport::TempDir home;
    // getenv may return null, from which no std::string can be built, and a copy is needed because
    // setenv may overwrite the text it points to.
    std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";

    ::setenv("XDG_DATA_HOME", (home.path() + "xdg").c_str(), 1);
    EXPECT_EQ(files.getWritablePath(), home.path() + "xdg/zarnovi/");
    EXPECT_TRUE(files.isDirectoryExist(home.path() + "xdg/zarnovi"));

    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);  // the XDG rules only allow absolute
    ::setenv("HOME", home.path().c_str(), 1);
    // The relative XDG_DATA_HOME is passed over, leaving HOME with .local/share appended.
    EXPECT_EQ(files.getWritablePath(), home.path() + ".local/share/zarnovi/");
    EXPECT_TRUE(files.isDirectoryExist(home.path() + ".local/share/zarnovi"));

    // The missing final slash is added, so names can be appended directly.
    files.setWritablePath(home.path() + "custom");
    EXPECT_EQ(files.getWritablePath(), home.path() + "custom/");

    // Empty stands for a variable that was not set, so it is removed rather than set to empty
    // text.
    savedXdg.empty() ? ::unsetenv("XDG_DATA_HOME") : ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    ::setenv("HOME", savedHome.c_str(), 1);
}
