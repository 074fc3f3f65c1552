/*
 * Prepares a lobby for the overlay tests with known player data, a recorded sound output and no
 * pictures left from earlier tests. SetUp must run before openReadyLobby, which keeps the opened
 * lobby in a member for the test to use. The remaining helpers look at what came of it: the
 * requests sent, the sounds made and the texts in a node tree.
 */
#include "tests/screens/lobby/OverlayFixture.h"

#include <memory>

#include "engine/render/Label.h"
#include "engine/render/PictureFiles.h"
#include "engine/services/FileUtils.h"
#include "net/SEngineIO.h"

void OverlayLobbyTest::SetUp() {
    // The base fixture comes first, because the lines below already use what it sets up.
    LobbyTest::SetUp();
    // The player's picture must be on offer before a lobby opens and asks for it.
    probe.answer("/me.png", 200, photoBytes());
    engine::Audio::getInstance().setBackend(std::make_unique<engine::RecordingAudioBackend>());
    gc()->setBGMEnabled(true);
    gc()->setSFXEnabled(true);
    gc()->isDeleteOn = 0;
    gc()->userKey = "ZV12345678";
    gc()->pushUserId = "push-1";
    gc()->countryCode = "IN";
    // gc() can still hold the top players of an earlier test, so all four lists are emptied
    // together.
    gc()->topUserIds.clear();
    gc()->topUserNames.clear();
    gc()->topUserChips.clear();
    gc()->topUserRanks.clear();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    engine::PictureFiles::instance().waitUntilWritten();  // an earlier test's pictures
    for (const char* file : {"downLoadScreen.png", "captureScreen.png"})
        files.removeFile(file);
    for (int n = 1; n <= 11; ++n)
        files.removeFile("leaderBoard" + std::to_string(n) + ".png");
}

void OverlayLobbyTest::TearDown() {
    // Takes the recorder out before the base fixture is torn down; audio() must not be used after
    // this.
    engine::Audio::getInstance().setBackend(nullptr);
    LobbyTest::TearDown();
}

MenuMain* OverlayLobbyTest::openReadyLobby(const std::string& connectAs) {
    lobby = openLobby(connectAs);
    // Waits at most 10 seconds and ignores the outcome, so a lobby still loading is returned too.
    // A null lobby skips the wait.
    if (lobby) advanceUntil([this] { return !lobby->state.isLoadingShown; }, 10);
    // The header and the play options have slid in.
    harness.advance(0.5);
    return lobby;
}

// Data of the last request with this code that carried any; an empty string when there was none.
std::string OverlayLobbyTest::sentData(const std::string& code) const {
    std::string data;
    for (const SentRequest& request : sentRequests())
        if (request.code == code && !request.data.empty()) data = request.data;
    return data;
}

engine::RecordingAudioBackend& OverlayLobbyTest::audio() const {
    // The cast is unchecked and holds only while the recorder installed by SetUp is in place.
    return static_cast<engine::RecordingAudioBackend&>(engine::Audio::getInstance().backend());
}

std::string OverlayLobbyTest::photoBytes() {
    const std::vector<uint8_t> bytes =
        engine::FileUtils::getInstance().getDataFromFile("profile2.png");
    return std::string(bytes.begin(), bytes.end());
}

// Searches the tree depth first for a label with exactly this text. Hidden labels count as well,
// since visibility is not looked at.
bool OverlayLobbyTest::showsText(const engine::Node* root, const std::string& text) {
    if (auto* label = dynamic_cast<const engine::Label*>(root))
        if (label->getString() == text) return true;
    for (const engine::Node* child : root->getChildren())
        if (showsText(child, text)) return true;
    return false;
}
