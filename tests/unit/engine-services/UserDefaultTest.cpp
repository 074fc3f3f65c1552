/*
 * Checks the key-value store through its real file: values across a reopen, a damaged file, a
 * folder that refuses writes, and a writer killed in mid-work. All tests share the one UserDefault
 * instance, so the fixture points it at a new temporary folder each time and moves it away
 * afterwards. Calling close() between writing and reading is what makes a test look at the saved
 * data.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "TestSupport.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"

using engine::UserDefault;

namespace {

class UserDefaultTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path = dir.path() + "UserDefault.sqlite";
        store.setStorePath(path);
    }
    // Runs before the fixture's members are destroyed, so the store has let go of the file by the
    // time the folder is removed.
    void TearDown() override { store.setStorePath(""); }
    UserDefault& store = UserDefault::getInstance();
    testsupport::TempDir dir;
    std::string path;
};

}  // namespace

TEST_F(UserDefaultTest, ValuesSurviveReopeningAndKeepEveryByte) {
    EXPECT_EQ(store.getStringForKey("connectAs", "none"), "none");
    EXPECT_FALSE(store.hasKey("connectAs"));
    const char raw[] = "a\0b\xff\n'\"; DROP TABLE data;--";
    // The length is given explicitly because the bytes contain a zero, at which a plain C string
    // would end; the subtraction leaves out the terminator.
    const std::string binary(raw, sizeof raw - 1);
    store.setStringForKey("connectAs", "Guest");
    store.setStringForKey("connectAs", "Fb");  // the last write wins
    store.setStringForKey("odd key ' \" \n", binary);
    store.setStringForKey("empty", "");
    store.close();

    EXPECT_EQ(store.getStringForKey("connectAs", "none"), "Fb");
    EXPECT_EQ(store.getStringForKey("odd key ' \" \n"), binary);
    EXPECT_TRUE(store.hasKey("empty"));
    // A stored empty string is a value in its own right, so the default must not take its place.
    EXPECT_EQ(store.getStringForKey("empty", "default"), "");
    store.deleteValueForKey("connectAs");
    EXPECT_EQ(store.getStringForKey("connectAs", "gone"), "gone");
}

TEST_F(UserDefaultTest, UnreadableFileIsSetAsideAndAFreshStoreWorks) {
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("this is not a database, just text that is long enough to be a header", f);
        std::fclose(f);
    }
    testsupport::LogCapture capture;
    EXPECT_EQ(store.getStringForKey("userID", "d"), "d");
    store.setStringForKey("userID", "42");
    store.close();
    // The second read follows a close, so it shows that the replacement file really holds data and
    // that the store is not just remembering it.
    EXPECT_EQ(store.getStringForKey("userID", "d"), "42");
    EXPECT_EQ(capture.count("not a database"), 1);
    EXPECT_TRUE(std::filesystem::exists(path + ".unreadable"));
}

TEST_F(UserDefaultTest, RefusedWritesAreLoggedOnceAndKeptForThisRun) {
    // A file where the store's folder should be: no store can be created there, even by root.
    std::string blocker = dir.path() + "blocked";
    ASSERT_TRUE(engine::FileUtils::getInstance().writeStringAtomically(blocker, "x"));
    // The parent of this path is an ordinary file, so opening a database beneath it has to fail.
    store.setStorePath(blocker + "/UserDefault.sqlite");

    testsupport::LogCapture capture;
    store.setStringForKey("a", "1");
    store.setStringForKey("b", "2");
    EXPECT_EQ(store.getStringForKey("a"), "1");
    EXPECT_EQ(store.getStringForKey("b"), "2");
    // Two writes were refused but one line was logged, so a full disk does not flood the log.
    EXPECT_EQ(capture.lines().size(), 1u);

    // Once the disk takes writes again, what was refused is saved too.
    ASSERT_TRUE(engine::FileUtils::getInstance().removeFile(blocker));
    ASSERT_TRUE(engine::FileUtils::getInstance().createDirectories(blocker));
    // This write is the first that can succeed, and it must carry the earlier refused ones along:
    // "a" is read back after the close although it was never set again.
    store.setStringForKey("c", "3");
    store.close();
    EXPECT_EQ(store.getStringForKey("a"), "1");
    EXPECT_EQ(store.getStringForKey("c"), "3");
}

TEST_F(UserDefaultTest, KilledWriterLeavesEveryCompletedWrite) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // The child writes without end and reports each finished write through the pipe; the parent
    // kills it at an arbitrary moment and then checks the file it left.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        UserDefault& own = UserDefault::getInstance();
        own.setStorePath(path);
        for (int i = 0;; ++i) {
            own.setStringForKey("key" + std::to_string(i % 500), "value" + std::to_string(i));
            // Reported only after the store call has returned, so each number the parent reads
            // stands for a completed write. On failure the child leaves through _exit, which keeps
            // it from running on into the rest of the test program.
            if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(1);
        }
    }
    ::close(pipeFds[1]);
    int last = -1, n;
    // Waiting for 3000 means each of the 500 keys has been written several times before the kill.
    while (last < 3000 && ::read(pipeFds[0], &n, sizeof n) == sizeof n)
        last = n;
    ::kill(child, SIGKILL);
    // The pipe can still hold numbers sent before the kill. The loop ends at end of file, since
    // both copies of the write end are closed by then.
    while (::read(pipeFds[0], &n, sizeof n) == sizeof n)
        last = n;  // writes reported before death
    ::close(pipeFds[0]);
    ::waitpid(child, nullptr, 0);
    ASSERT_GE(last, 3000);

    store.setStorePath(path);
    // Each key holds its newest completed value, or the one after it if that write landed
    // before the kill without being reported.
    for (int k = 0; k < 500; ++k) {
        // Finds the largest write number up to last that belongs to key k. With last = 3001, key1
        // gives 3001, and key2 gives 3001 - 499 = 2502. The unreported write 3002 would then be
        // 2502 + 500.
        int newest = last - ((last - k) % 500 + 500) % 500;
        std::string value = store.getStringForKey("key" + std::to_string(k), "missing");
        SCOPED_TRACE("key" + std::to_string(k));
        EXPECT_TRUE(value == "value" + std::to_string(newest) ||
                    value == "value" + std::to_string(newest + 500))
            << value;
    }
}
