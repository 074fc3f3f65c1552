#pragma once

#include <string>
#include <vector>

#include "lobby/overlays/LobbyOverlay.h"
#include "screens/common/Buttons.h"

namespace engine {
class Label;
class MenuItemSprite;
class ScrollView;
class Sprite;
}  // namespace engine
class RemoteSprite;

struct LeaderBoardEntry {
    std::string userId;
    std::string name;
    int chips = 0;
    int rank = 0;
};

// The top players in the server's order: rank, photo, name and chips on a row each; the first
// three on gold, silver and bronze panels with their medals.
class LeaderBoardOverlay : public LobbyOverlay {
  public:
    // The photo of row `number` (1-based) is kept as "leaderBoard<number>.png"; once that copy
    // exists it is asked for under its own name, so the copy is shown without a download.
    static std::string cacheName(int number);
    static std::string photoUrl(const std::string& serverAddress, const std::string& userId,
                                int number);

    // `serverAddress`: "http://host:port" of the game server's web side.
    static LeaderBoardOverlay* create(const std::vector<LeaderBoardEntry>& entries,
                                      const std::string& serverAddress,
                                      const ButtonCallback& onClose);

    struct Row {
        engine::Sprite* panel = nullptr;  // "goldPanel", "silvarPanel", "bronzePanel", "buyPanel"
        engine::Label* rank = nullptr;
        RemoteSprite* photo = nullptr;
        engine::Label* name = nullptr;
        engine::Label* chips = nullptr;
        engine::Sprite* medal = nullptr;  // the first three rows only
    };
    std::vector<Row> rows;
    engine::ScrollView* list = nullptr;
    engine::MenuItemSprite* closeButton = nullptr;  // "close_icon"

  protected:
    LeaderBoardOverlay(const std::vector<LeaderBoardEntry>& entries,
                       const std::string& serverAddress, const ButtonCallback& onClose);

  private:
    Row createRow(const LeaderBoardEntry& entry, int index, float y,
                  const std::string& serverAddress);
};
