// The runner as a program: its log file, its screenshots and its refusals.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Starts the real runner program through the shell and judges it by its exit code, its printed
// output and the files it leaves. Each test gets a new temporary folder that holds the scripts,
// the data folder and the captured output, and TearDown deletes it. Port 1 on the local machine is
// used as a server that does not answer, so only what the runner does by itself is tested.
class RunnerProcessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/zarnovi-runner-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Runs the runner headless against a closed port; returns its exit code, output in `output`.
    int run(const std::string& arguments) {
        // The test's arguments follow the fixed ones, and 2>&1 after the redirection sends errors
        // to the same file, so `output` holds both streams.
        const std::string command = std::string(ZARNOVI_RUNNER) +
                                    " --headless --server 127.0.0.1:1 --data-dir " + folder +
                                    "/data " + arguments + " > " + folder + "/out.txt 2>&1";
        int status = std::system(command.c_str());
        output = read(folder + "/out.txt");
        // The status from system() is packed and has to be unpacked. When there was no normal exit
        // the result is -1, which matches neither the 0 nor the 2 the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string folder;
    std::string output;
};

TEST_F(RunnerProcessTest, ARunLogsToTheDataFolderAndPhotographsEachScreen) {
    // "shot early" and "dump early" share a name but not a file: one gives early.png, the other
    // early.txt.
    std::ofstream(folder + "/steps.txt") << "wait 0.2\nshot early\nawait scene 0\ndump early\n";
    ASSERT_EQ(run("--screenshots " + folder + "/shots --script " + folder +
                  "/steps.txt --exit-after 1.6"),
              0)
        << output;
    const std::string log = read(folder + "/data/zarnovi.log");
    EXPECT_NE(log.find("createScene 0\n"), std::string::npos) << log;
    // The same line must reach both the log file and the printed output.
    EXPECT_NE(output.find("createScene 0\n"), std::string::npos);
    for (const char* shot : {"001-screen0.png", "001-screen0-1s.png", "early.png"})
        EXPECT_TRUE(std::filesystem::exists(folder + "/shots/" + shot)) << shot;
    // The splash's dump names its pictures; the frame figures of the one screen shown end the log.
    const std::string dump = read(folder + "/shots/early.txt");
    EXPECT_NE(dump.find(" pic=pelloranLogo.png"), std::string::npos) << dump;
    EXPECT_NE(log.find("frames scene=0 count="), std::string::npos) << log;
    // The space after the 1 ends the number, so only a line for scene 1 itself would match.
    EXPECT_EQ(log.find("frames scene=1 "), std::string::npos);
    // None of these strings may turn up in the log; a new log line that prints settings or tokens
    // would fail here.
    for (const char* secret :
         {"k5rw8qm4td6yb7ne", "Qp3z", "7vKm", "zarnovi-app-1", "desktop-token"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

TEST_F(RunnerProcessTest, BadCommandLinesAndScriptsStopBeforeTheGameStarts) {
    // The first line is valid and the second is not, so the refusal shows that the whole script is
    // read before any step runs.
    std::ofstream(folder + "/bad.txt") << "wait 1\nfly away\n";
    struct Case {
        std::string arguments;
        const char* says;
    };
    // Each case must exit with 2, name its reason, and never reach createScene, so a typing
    // mistake is reported before the game starts.
    for (const Case& c : {Case{"--script " + folder + "/bad.txt", "line 2: unknown step \"fly\""},
                          Case{"--script " + folder + "/none.txt", "not found"},
                          Case{"--config " + folder + "/none.json", "not found"},
                          Case{"--exit-after never", "--exit-after needs a positive number"},
                          Case{"--colour red", "unknown option --colour"}}) {
        EXPECT_EQ(run(c.arguments), 2) << c.arguments;
        EXPECT_NE(output.find(c.says), std::string::npos) << output;
        EXPECT_EQ(output.find("createScene"), std::string::npos) << c.arguments;
    }
}

}  // namespace
