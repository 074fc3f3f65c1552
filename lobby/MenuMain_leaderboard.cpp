// The top players: the server's list kept by the controller, the overlay built from it, and
// the trophy button that opens it.

#include "app/BuildSettings.h"
#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/services/Log.h"
#include "engine/ui/MenuItem.h"
#include "lobby/MenuMain.h"
#include "lobby/TopUsers.h"
#include "net/detail/JsonRead.h"
#include "screens/common/Buttons.h"

namespace {

constexpr int kLeaderBoardZ = 5;

// Row i of the controller's four lists; a list that fell short reads as empty or 0.
std::vector<LeaderBoardEntry> leaderBoardEntries(const GameController& gc) {
    std::vector<LeaderBoardEntry> entries(gc.topUserIds.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].userId = gc.topUserIds[i];
        if (i < gc.topUserNames.size()) entries[i].name = gc.topUserNames[i];
        if (i < gc.topUserChips.size()) entries[i].chips = gc.topUserChips[i];
        if (i < gc.topUserRanks.size()) entries[i].rank = gc.topUserRanks[i];
    }
    return entries;
}

}  // namespace

void MenuMain::onTopUserInfo(int error, SEngineIO::Document& document) {
    const json::Value* data = json::member(document, "data");
    if (error != 0 || !data) return;
    GameController* gc = GameController::getInstance();
    TopUserLists lists = readTopUsers(*data, gc->getStringForKey(SettingsKey::kUserId, ""));
    gc->topUserIds = std::move(lists.ids);
    gc->topUserNames = std::move(lists.names);
    gc->topUserChips = std::move(lists.chips);
    gc->topUserRanks = std::move(lists.ranks);
    engine::log("lobby: %zu top players", gc->topUserIds.size());
    createLeaderBoard();
}

// A new list replaces the overlay of an earlier one, so that only one leaderboard is ever in
// the lobby; an open one shows the new list at once.
void MenuMain::createLeaderBoard() {
    showButton(leaderBoardButton, true);
    LeaderBoardOverlay* earlier = leaderBoardLayer;
    leaderBoardLayer = LeaderBoardOverlay::create(
        leaderBoardEntries(*GameController::getInstance()), BuildSettings::gameServerHttpAddress(),
        [this](engine::Ref* sender) { backBtnCallBack(sender); });
    addChild(leaderBoardLayer, kLeaderBoardZ);
    if (earlier) {
        earlier->removeFromParent();
        if (state.isLeaderBoardOpen) leaderBoardLayer->open();
    }
}

void MenuMain::leaderBoardCallBack(engine::Ref*) {
    if (!acceptsLobbyButton() || !leaderBoardLayer) return;
    GameController* gc = GameController::getInstance();
    gc->playSFX("sfx_btn_press.mp3");
    gc->setAnalyticsOperation("Leader_Board");
    openOverlay(leaderBoardLayer, state.isLeaderBoardOpen);
}
