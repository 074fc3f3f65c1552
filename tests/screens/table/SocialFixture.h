#pragma once

// The table with a robot beside the player (seat 0 is mine, seat 1 the robot's), a gift
// catalogue and two friends, in state 1; plus what the social tests read back.

#include <memory>
#include <string>
#include <vector>

#include "app/PushPlugin.h"
#include "tests/screens/table/TableFixture.h"

namespace engine {
class EditBox;
class Label;
}  // namespace engine

// Keeps every push notification the game posts.
class RecordingPush : public PushImpl {
  public:
    void init() override {}
    void idsAvailable() override {}
    void postNotification(const std::string& payload) override { posted->push_back(payload); }
    std::shared_ptr<std::vector<std::string>> posted = std::make_shared<std::vector<std::string>>();
};

class SocialTest : public TableTest {
  protected:
    static constexpr const char* kRobot = "robot-1";

    void SetUp() override;
    void TearDown() override;
    // Sets the table up again, as a new visit would (settings kept).
    void reopenTable();

    // Focuses the box, types the text and presses return.
    void typeInto(engine::EditBox* box, const std::string& text);
    // The data texts of every request with `code`, in order.
    std::vector<std::string> allSent(const std::string& code) const;
    // The text of the banner on top, "" when none shows.
    std::string noticeText() const;

    std::shared_ptr<std::vector<std::string>> pushes;
};
