// Our cipher against the independent xxtea-node package: a cipher text made by one side
// must decrypt in the other, both ways, for random texts of every length up to 2 KB.
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/detail/Xxtea.h"

namespace {

// Random bytes may include blanks and line breaks, which would break the line format; hex avoids
// that. The loop variable is unsigned so that bytes from 0x80 up don't give a negative index: 0xab
// becomes "ab".
std::string toHex(const std::string& bytes) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (const unsigned char c : bytes) {
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 15]);
    }
    return out;
}

// Takes two digits at a time and ignores a lone last one; stoi throws if a pair doesn't start with
// a hex digit.
std::string fromHex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(char(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

const unsigned char* raw(const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

std::string crypt(bool encrypt, const std::string& input, const std::string& key) {
    uint32_t length = 0;
    auto fn = encrypt ? xxtea_encrypt : xxtea_decrypt;
    std::unique_ptr<unsigned char[]> out(
        fn(raw(input), uint32_t(input.size()), raw(key), uint32_t(key.size()), &length));
    // A refused text comes back as a visible marker, so the comparison fails with a readable
    // message.
    if (!out) return "<rejected>";
    return std::string(reinterpret_cast<char*>(out.get()), length);
}

TEST(XxteaCrossCheck, AgreesWithXxteaNodeBothWays) {
    const std::string helper = std::string(ZARNOVI_NET_NODE_DIR) + "/crosscheck.js";
    ASSERT_TRUE(
        std::ifstream(std::string(ZARNOVI_NET_NODE_DIR) + "/node_modules/xxtea-node/package.json"))
        << "xxtea-node is not installed: run tools/setup/npm-deps";

    std::mt19937 random(2024);
    // One key of sixteen bytes, one shorter and one longer, so both sides must also agree on
    // padding and cutting keys.
    const std::string keys[] = {"k5rw8qm4td6yb7ne", "short", "a key longer than sixteen bytes"};
    std::vector<std::string> plains;
    std::ostringstream lines;
    // Starts at 1 because the cipher text of an empty input is never accepted for decryption.
    for (size_t length = 1; length <= 2048; ++length) {
        std::string plain(length, '\0');
        for (auto& c : plain)
            c = char(random());
        const std::string& key = keys[length % 3];
        lines << toHex(key) << ' ' << toHex(plain) << ' ' << toHex(crypt(true, plain, key)) << '\n';
        plains.push_back(std::move(plain));
    }
    const std::string inputPath = ::testing::TempDir() + "net_crosscheck_input.txt";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // node reads it.
    std::ofstream(inputPath) << lines.str();

    const std::string command = "node '" + helper + "' < '" + inputPath + "'";
    // pclose as the deleter ends the process if an assertion leaves the test early.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::string output;
    char buffer[65536];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        output.append(buffer, n);
    // release() hands the pipe over so that it is closed once, here, where the exit status can be
    // checked.
    ASSERT_EQ(pclose(pipe.release()), 0) << "xxtea-node could not decrypt one of our texts";

    std::istringstream theirs(output);
    std::string line;
    for (size_t i = 0; i < plains.size(); ++i) {
        ASSERT_TRUE(std::getline(theirs, line)) << "missing answer " << i;
        // plains[i] has length i + 1, so this picks the key the loop above chose with length % 3.
        const std::string& key = keys[(i + 1) % 3];
        EXPECT_EQ(crypt(false, fromHex(line), key), plains[i]) << "length " << i + 1;
        // Same algorithm, same padding: the texts agree byte for byte.
        EXPECT_EQ(fromHex(line), crypt(true, plains[i], key)) << "length " << i + 1;
    }
}

}  // namespace
