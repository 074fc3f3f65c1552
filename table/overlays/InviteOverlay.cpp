/*
 * Lists the controller's friends as they are at construction, one row with number, name and check
 * box each. The rows are not refreshed later, so a changed friend list needs a new overlay. The
 * ticks are kept by the boxes alone: checkedCount counts them afresh, and a caller that wants the
 * chosen friends matches boxes() with the friend list by index.
 */
#include "table/overlays/InviteOverlay.h"

#include <algorithm>

#include "app/GameController.h"
#include "engine/render/Label.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"

namespace {
constexpr float kRowHeight = 80;

// Up to 15 characters stay whole; from 16 on the first 15 are kept and dots added, so a cut name
// is 18 long.
std::string shortName(const std::string& name) {
    return name.size() >= 16 ? name.substr(0, 15) + "..." : name;
}
}  // namespace

InviteOverlay* InviteOverlay::create(const ButtonCallback& onOption) {
    auto* overlay = new InviteOverlay(onOption);
    overlay->autorelease();
    return overlay;
}

InviteOverlay::InviteOverlay(const ButtonCallback& onOption) {
    addTitle("INVITEFRIENDS_title.png", engine::Vec2(_window.width / 2, _window.height - 40));
    addCloseButton("back", onOption);
    const engine::Size size = panelSize();
    _send =
        addButton("sendReq", "send_request_button.png", engine::Vec2(size.width / 2, 60), onOption);

    const std::vector<Friends>& friends = GameController::getInstance()->friendsData;
    // The send button already exists at this point, so setSendEnabled works without friends too;
    // _boxes stays empty and checkedCount gives 0.
    if (friends.empty()) {
        engine::Label* none = engine::Label::createWithTTF("no friends found!", "ARJULIAN.ttf", 35);
        none->setPosition(size.width / 2, size.height / 2);
        panel()->addChild(none, 1);
        return;
    }
    const engine::Size window(size.width, size.height - 110);
    // At least the visible height, so that a short list starts at the top and not at the bottom.
    const float inner = std::max(window.height, kRowHeight * friends.size());
    engine::ScrollView* list = engine::ScrollView::create();
    list->setDirection(engine::ScrollView::Direction::VERTICAL);
    list->setContentSize(window);
    list->setInnerContainerSize(engine::Size(500, inner));
    list->setPosition(0, 100);
    panel()->addChild(list, 1);
    for (size_t i = 0; i < friends.size(); ++i) {
        // The middle of row i, counted from the top. Ten friends in a lower window give an inner
        // height of 800, with the first row at 760 and the last at 40.
        const float y = inner - kRowHeight * (i + 0.5f);
        engine::Label* number =
            engine::Label::createWithTTF(std::to_string(i + 1) + ".", "ARJULIAN.ttf", 25);
        number->setPosition(153, y);
        list->addChild(number);
        engine::Label* name =
            engine::Label::createWithTTF(shortName(friends[i].name), "ARJULIAN.ttf", 25);
        // Anchored at the left edge so that names of different lengths begin in one column.
        name->setAnchorPoint(engine::Vec2(0, 0.5f));
        name->setPosition(153 + 53, y);
        list->addChild(name);
        engine::CheckBox* box = engine::CheckBox::create("checkbox2.png", "checkbox1.png");
        box->setPosition(153 + 53 + 380, y);
        list->addChild(box);
        _boxes.push_back(box);
    }
    list->jumpToTop();
}

int InviteOverlay::checkedCount() const {
    return static_cast<int>(std::count_if(_boxes.begin(), _boxes.end(),
                                          [](engine::CheckBox* box) { return box->isSelected(); }));
}

void InviteOverlay::setSendEnabled(bool enabled) {
    _send->setEnabled(enabled);
    _send->setOpacity(enabled ? 255 : 150);
}
