/*
 * Builds lobbies for the friend, invitation and stake tests and plays the server's side by writing
 * replies as JSON text. The openers finish in the same way: the loading layer is taken away, the
 * opening animation runs out and the record of sent requests is cleared, so `lastSent` sees only
 * what a test causes. The readers at the end turn the invitation list back into names and buttons.
 */
#include "tests/screens/lobby/FriendsFixture.h"

#include <algorithm>

#include "app/SettingsKeys.h"
#include "engine/render/Label.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "lobby/overlays/NotificationListView.h"
#include "net/SEngineIO.h"

namespace {
// The header and the top menu slide and grow in; their buttons can be tapped after this.
constexpr double kLayoutOpening = 1.0;
}  // namespace

MenuMain* FriendsLobbyTest::openStakesLobby(int ownChips, std::vector<int> privateBuyIns,
                                            std::vector<int> tableBuyIns,
                                            const std::string& connectAs) {
    // Opens a first lobby only to get a logged-in session. The lists and chips are set after it,
    // and the lobby is then built a second time so that it starts from them.
    if (!openLobby(connectAs)) return nullptr;
    gc()->privateBuyIns = std::move(privateBuyIns);
    gc()->tableBuyIns = std::move(tableBuyIns);
    SEngineIO::getInstance()->setMyChips(ownChips);
    // Emptied after the first lobby has run, so whatever stands here later was written by the
    // second one.
    gc()->setStringForKey(SettingsKey::kPrivateTableBoot, "");
    gc()->setStringForKey(SettingsKey::kTournamentBuyIn, "");
    gc()->createScene(GameController::kLobby, 0);
    harness.step();
    MenuMain* lobby = screen<MenuMain>();
    if (!lobby) return nullptr;
    lobby->hideLoadingLayer();
    harness.advance(kLayoutOpening);
    socket()->clearEmitted();
    return lobby;
}

MenuMain* FriendsLobbyTest::openLobbyWithFriends(const std::vector<Buddy>& friends, bool loggedIn) {
    auto plugin = std::make_unique<TestFacebook>(loggedIn);
    // Ownership moves to `FacebookPlugin` on the next line, so the plain pointer is taken first
    // for the tests to use.
    facebook = plugin.get();
    FacebookPlugin::install(std::move(plugin));
    gc()->friendIds.clear();
    gc()->friendsData.clear();
    MenuMain* lobby = openLobby("Fb");
    if (!lobby) return nullptr;
    lobby->hideLoadingLayer();
    harness.advance(kLayoutOpening);
    std::vector<std::string> ids;
    for (const Buddy& buddy : friends)
        ids.push_back(buddy.id);
    // The ids must come before the user information, which answers for friends the lobby already
    // knows.
    replyFriendIds(ids);
    for (const Buddy& buddy : friends)
        replyUserInfo(buddy);
    harness.step();
    socket()->clearEmitted();
    return lobby;
}

void FriendsLobbyTest::replyFriendIds(const std::vector<std::string>& ids) {
    std::string data;
    for (const std::string& id : ids)
        data += (data.empty() ? "" : ",") + std::string(R"({"_id":")") + id + "\"}";
    reply(R"({"en":"GFI","data":[)" + data + "]}");
}

void FriendsLobbyTest::replyUserInfo(const Buddy& buddy) {
    reply(R"({"en":"GUI","data":{"_id":")" + buddy.id + R"(","uname":")" + buddy.name +
          R"(","chips":)" + std::to_string(buddy.chips) + R"(,"pushid":"push-)" + buddy.id +
          "\"}}");
}

void FriendsLobbyTest::replyNotifications(const std::vector<Invite>& invites) {
    std::string data;
    for (const Invite& invite : invites) {
        // The message is itself JSON held in a string, so its quotes carry a backslash. In a raw
        // string that backslash reaches the reply as it is, and the parser of the outer JSON
        // removes it.
        const std::string message =
            invite.room.empty() ? R"({\"msg\":\"come\"})"
                                : R"({\"msg\":\"come\",\"room_id\":\")" + invite.room + R"(\"})";
        data += (data.empty() ? "" : ",") + std::string(R"({"nid":")") + invite.nid +
                R"(","senderId":")" + invite.sender + R"(","receiverId":"me","property":{"msg":")" +
                message + "\"}}";
    }
    reply(R"({"en":"GN","data":[)" + data + "]}");
}

rapidjson::Document FriendsLobbyTest::lastSent(const std::string& code) const {
    rapidjson::Document found;
    // Goes on to the end without a break, so a later match replaces an earlier one. With no match
    // the document stays null, which a test must check before reading members.
    for (const SentRequest& request : sentRequests())
        if (request.code == code && !request.data.empty()) found.Parse(request.data.c_str());
    return found;
}

std::vector<std::string> FriendsLobbyTest::listedNames(MenuMain* lobby) const {
    std::vector<std::pair<float, std::string>> rows;
    if (!lobby->notificationView) return {};
    for (engine::Node* child : lobby->notificationView->list->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        // The names stand from the left; the row numbers are centred.
        if (label && label->getAnchorPoint().x == 0)
            rows.emplace_back(label->getPositionY(), label->getString());
    }
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> names;
    for (const auto& row : rows)
        names.push_back(row.second);
    return names;
}

engine::MenuItemSprite* FriendsLobbyTest::rowButton(const std::string& name, int row) const {
    for (engine::Node* node : harness.findAll(name)) {
        auto* button = dynamic_cast<engine::MenuItemSprite*>(node);
        // Each row's button has the same name, so the tag tells the rows apart. Hidden buttons are
        // passed over, and null means that the row shows no such button.
        if (button && button->getTag() == row && harness::Harness::isShown(button)) return button;
    }
    return nullptr;
}
