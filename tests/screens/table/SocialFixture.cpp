/*
 * Prepares a two-player table with a gift catalogue, two friends and plenty of chips, and replaces
 * the push service with one that records what is posted. The data is set before the table opens,
 * so the overlays are built from it. Tests then read the outcome through the recorded pushes, the
 * sent requests and the text of the notice banner. TearDown removes the recorder and the catalogue
 * before the base fixture closes down.
 */
#include "tests/screens/table/SocialFixture.h"

#include "engine/base/Scene.h"
#include "engine/render/Label.h"
#include "engine/ui/EditBox.h"

void SocialTest::SetUp() {
    TableTest::SetUp();
    auto push = std::make_unique<RecordingPush>();
    // Taken before the move, because push is null afterwards.
    pushes = push->posted;
    PushPlugin::install(std::move(push));
    // Names, prices and picture paths match by position, and a gift's id is its position plus one:
    // gift 3 is Cake at 200.
    gc()->giftNames = {"Rose",    "Tea",   "Cake",  "Sweets", "Ice cream", "Drink",
                       "Bouquet", "Teddy", "Watch", "Ring",   "Car",       "Crown"};
    gc()->giftPrices = {100, 150, 200, 300, 400, 500, 750, 1000, 2000, 5000, 10000, 25000};
    gc()->giftImageUrls.clear();
    for (int i = 1; i <= 12; ++i)
        gc()->giftImageUrls.push_back("/gifts/giftc1/gift" + std::to_string(i) + ".png");
    Friends asha("f1", "Asha Friend"), ravi("f2", "Ravi Friend");
    asha.pushId = "push-1";
    ravi.pushId = "push-2";
    gc()->friendsData = {asha, ravi};
    io()->setMyChips(50000);
    reopenTable();
}

void SocialTest::TearDown() {
    PushPlugin::install(nullptr);
    gc()->giftNames.clear();
    gc()->giftPrices.clear();
    gc()->giftImageUrls.clear();
    TableTest::TearDown();
}

void SocialTest::reopenTable() {
    openTable();
    seatAtTable(0, {1});
}

void SocialTest::typeInto(engine::EditBox* box, const std::string& text) {
    box->openKeyboard();
    harness.typeText(text);
    harness.pressReturn();
    harness.step();
}

// Keeps the order of sending, and gives an empty list when nothing with this code was sent.
std::vector<std::string> SocialTest::allSent(const std::string& code) const {
    std::vector<std::string> found;
    for (const SentRequest& request : sentRequests())
        if (request.code == code) found.push_back(request.data);
    return found;
}

// An empty string means that no banner is up, or that it has no label. With several labels the
// first child wins.
std::string SocialTest::noticeText() const {
    engine::Node* banner = harness.find("notice");
    if (!banner) return "";
    for (engine::Node* child : banner->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
    }
    return "";
}
