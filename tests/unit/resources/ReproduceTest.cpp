// Running the generator on the committed manifest gives the committed files, byte for byte.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "ResourceFiles.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Relative path -> bytes of every file under `root`.
std::map<std::string, std::vector<uint8_t>> tree(const fs::path& root) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).string()] = readBytes(entry.path().string());
    return files;
}

// With `complete`, the committed folder may hold nothing the generator does not make.
void expectSameTree(const fs::path& made, const fs::path& committed, bool complete) {
    const auto a = tree(made), b = tree(committed);
    for (const auto& [name, bytes] : a) {
        auto it = b.find(name);
        if (it == b.end())
            ADD_FAILURE() << name << " is generated but not committed";
        else
            EXPECT_TRUE(it->second == bytes) << name << " differs: run tools/artgen/run";
    }
    if (!complete) return;
    for (const auto& entry : b)
        EXPECT_TRUE(a.count(entry.first)) << entry.first << " is committed but not generated";
}

TEST(ReproduceTest, GeneratorRebuildsTheCommittedFiles) {
    char dir[] = "/tmp/artgen-test-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const fs::path out = dir;
    std::vector<std::string> args = {ARTGEN_EXE,
                                     "--manifest",
                                     sourceDir() + "/tools/artgen/assets.txt",
                                     "--resources",
                                     (out / "resources").string(),
                                     "--devserver",
                                     (out / "devserver").string()};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    ASSERT_EQ(posix_spawn(&pid, ARTGEN_EXE, nullptr, nullptr, argv.data(), environ), 0);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    expectSameTree(out / "resources", resourcesDir(), true);
    // The server's folder may also hold files of its own.
    expectSameTree(out / "devserver", sourceDir() + "/devserver/assets", false);
    fs::remove_all(out);
}

}  // namespace
