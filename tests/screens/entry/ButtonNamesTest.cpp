// Tools and tests outside the code find the entry screens' buttons by name: the name the
// screen's description gives, or else the button picture's file name without ".png".

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/MenuItem.h"
#include "tests/screens/entry/EntryFixture.h"

namespace {

// Collects the names of all menu items in the tree below the given root, then sorts them, so the
// result doesn't depend on the order in which a screen adds its buttons. Duplicates stay: a screen
// with two buttons called "ok" yields "ok" twice, and the expected list must do the same.
std::vector<std::string> buttonNames(const engine::Node* root) {
    std::vector<std::string> names;
    // A std::function rather than auto, because the lambda calls itself by name.
    std::function<void(const engine::Node*)> walk = [&](const engine::Node* node) {
        if (dynamic_cast<const engine::MenuItem*>(node)) names.push_back(node->getName());
        for (const engine::Node* child : node->getChildren())
            walk(child);
    };
    walk(root);
    std::sort(names.begin(), names.end());
    return names;
}

class ButtonNamesTest : public EntryScreenTest {};

TEST_F(ButtonNamesTest, EveryButtonOfTheEntryScreensCarriesItsName) {
    using Names = std::vector<std::string>;
    struct Case {
        GameController::Scene screen;
        Names names;
    };
    const Names update = {"ok", "cancle", "ban"};
    // Takes the first list by value and sorts the merged copy, so the lists below can be written
    // in reading order and still equal the sorted result of buttonNames.
    auto with = [](Names names, const Names& more) {
        names.insert(names.end(), more.begin(), more.end());
        std::sort(names.begin(), names.end());
        return names;
    };
    // The same value the login screen's guest path has stored by the time the profile screen
    // opens.
    gc()->setStringForKey("connectMode", "GuestBtn");
    const Case cases[] = {
        {GameController::kLoginMode,
         with({"playAsFb", "playAsGuest", "ok", "cancle", "ok"}, update)},
        {GameController::kGuestProfile,
         with({"back_button", "camera-icon", "gallery-icon", "login-button", "avatarButton",
               "profile1", "profile2", "profile3", "profile4", "profile5", "profile6"},
              update)},
        {GameController::kConsent,
         with({"acceptBtn", "notNowBtn", "checkbox2", "checkbox2", "privacyPolicy"}, {})},
    };
    for (const Case& c : cases) {
        gc()->createScene(c.screen, 0);
        // One frame runs between asking for the screen and reading the scene.
        harness.step();
        EXPECT_EQ(buttonNames(harness.scene()), c.names) << "screen " << c.screen;
    }
}

}  // namespace
