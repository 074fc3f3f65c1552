#include "platform/desktop/StableId.h"

#include <cctype>
#include <map>
#include <mutex>
#include <random>

#include "engine/services/FileUtils.h"
#include "engine/services/Log.h"

namespace {
std::mutex idMutex;
// Ids made this run, by path, so a folder that refuses the write still gives one id per run.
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
    auto made = madeThisRun.find(path);
    if (made != madeThisRun.end()) return made->second;
    if (!kept.empty()) engine::log("%s is damaged; making a new id", fileName.c_str());

    std::random_device device;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    std::string id = prefix;
    for (int i = 0; i < 16; ++i)
        id += "0123456789ABCDEF"[digit(device)];
    if (!files.writeStringAtomically(path, id + "\n"))
        engine::log("cannot keep %s; the id lasts for this run only", fileName.c_str());
    madeThisRun[path] = id;
    return id;
}
