/*
 * Turns float samples into an MP3 by writing them to a temporary 16-bit WAV, running the lame
 * program on it and waiting for it to end. The encoder writes to a ".part" name beside the target,
 * which is renamed into place only after a clean exit. Each failure path deletes the files made so
 * far and sets the error text.
 */
#include "Mp3.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Synth.h"

extern char** environ;

namespace artgen {
namespace {

void put16(std::ofstream& out, uint16_t v) {
    char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void put32(std::ofstream& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

bool writeWav(const std::vector<float>& samples, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36. One sample gives 38.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kSampleRate);
    // Bytes per second, then bytes per sample frame and bits per sample; all three follow from
    // mono 16-bit.
    put32(out, kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    for (float s : samples) {
        float clamped = std::max(-1.0f, std::min(1.0f, s));
        // Goes through int16_t so negatives keep their two's complement bits: -1.0 becomes -32767,
        // stored as 0x8001.
        put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767))));
    }
    return static_cast<bool>(out);
}

}  // namespace

bool encodeMp3(const std::vector<float>& samples, const std::string& path, std::string& error) {
    std::string pattern = (std::filesystem::temp_directory_path() / "artgen-XXXXXX").string();
    std::vector<char> wavName(pattern.begin(), pattern.end());
    // mkstemp replaces the X's in place, so it needs a writable, null-terminated buffer.
    wavName.push_back('\0');
    int fd = mkstemp(wavName.data());
    if (fd < 0) {
        error = "cannot make a temporary file";
        return false;
    }
    close(fd);
    const std::string wav = wavName.data(), partial = path + ".part";
    if (!writeWav(samples, wav)) {
        std::remove(wav.c_str());
        error = "cannot write " + wav;
        return false;
    }
    // An argument vector, never a shell: the paths may hold any character.
    std::vector<std::string> args = {"lame", "--silent",       "-m", "m",    "-b", "112", "-q",
                                     "2",    "--noreplaygain", wav,  partial};
    // These pointers borrow the strings in args, which must not change until the spawn returns.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    int spawned = posix_spawnp(&pid, "lame", nullptr, nullptr, argv.data(), environ);
    if (spawned == 0) waitpid(pid, &status, 0);
    // The WAV may go only now, after the wait, because the encoder reads it while it runs.
    std::remove(wav.c_str());
    // status means something only if the spawn succeeded, hence the order of the tests.
    if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::remove(partial.c_str());
        error = spawned != 0 ? "lame is not installed (Debian package lame)" : "lame failed";
        return false;
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        error = "cannot move the encoded file to " + path;
        return false;
    }
    return true;
}

}  // namespace artgen
