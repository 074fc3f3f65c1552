#include "platform/desktop/StableId.h"

#include <cctype>
#include <map>
#include <mutex>
#include <random>

#include "engine/services/FileUtils.h"
#include "engine/services/Log.h"

namespace {
std::mutex idMutex;
// Ids made this run, by path: one id per folder and run, whatever happens to the file.
std::map<std::string, std::string> madeThisRun;

bool isUsable(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
    return true;
}
}  // namespace

std::string stableId(const std::string& fileName, const std::string& prefix) {
    std::lock_guard<std::mutex> lock(idMutex);
    auto& files = engine::FileUtils::getInstance();
    const std::string path = files.getWritablePath() + fileName;
    std::string kept = files.isFileExist(path) ? files.getStringFromFile(path) : std::string();
    while (!kept.empty() && (kept.back() == '\n' || kept.back() == '\r'))
        kept.pop_back();
    if (isUsable(kept)) return kept;
    if (!kept.empty()) engine::log("%s is damaged; writing it again", fileName.c_str());

    // The id of this run stays the same even when the file went missing or bad meanwhile.
    std::string id;
    auto made = madeThisRun.find(path);
    if (made != madeThisRun.end()) {
        id = made->second;
    } else {
        std::random_device device;
        std::uniform_int_distribution<unsigned> digit(0, 15);
        id = prefix;
        for (int i = 0; i < 16; ++i)
            id += "0123456789ABCDEF"[digit(device)];
        madeThisRun[path] = id;
    }
    if (!files.writeStringAtomically(path, id + "\n"))
        engine::log("cannot keep %s; the id lasts for this run only", fileName.c_str());
    return id;
}
