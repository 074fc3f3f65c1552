/*
 * Shows the table type and four rows of name and value on the folding panel, with one button that
 * runs `onClose`. The type and the amounts set at creation are placeholders, which the owner
 * replaces through setTableType and setValue. A row's enum value is at once its index in the names
 * and the value labels and its place from the top.
 */
#include "table/overlays/TableInfoOverlay.h"

#include "engine/base/Sprite.h"
#include "engine/render/Label.h"

namespace {
const char* const kRowNames[TableInfoOverlay::kRows] = {"BOOT VALUE", "MAXIMUM BLINDS",
                                                        "CHAAL LIMIT", "POT LIMIT"};
}

TableInfoOverlay* TableInfoOverlay::create(const ButtonCallback& onClose) {
    auto* overlay = new TableInfoOverlay(onClose);
    overlay->autorelease();
    return overlay;
}

TableInfoOverlay::TableInfoOverlay(const ButtonCallback& onClose) {
    const engine::Size size = panelSize();
    _type = engine::Label::createWithTTF("PUBLIC TABLE", "ARJULIAN.ttf", 25);
    _type->setPosition(size.width / 2, size.height - 40);
    panel()->addChild(_type, 1);
    for (int i = 0; i < kRows; ++i) {
        engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName("buyPanel.png");
        // On a panel 600 high the rows stand at 490, 390, 290 and 190.
        plate->setPosition(size.width / 2, size.height - 110 - 100 * i);
        panel()->addChild(plate, 1);
        const float mid = plate->getContentSize().width / 2;
        const float y = plate->getContentSize().height / 2;
        engine::Label* name = engine::Label::createWithTTF(kRowNames[i], "ARJULIAN.ttf", 25);
        name->setAnchorPoint(engine::Vec2(0, 0.5f));
        name->setPosition(mid - 340, y);
        plate->addChild(name);
        _values[i] = engine::Label::createWithSystemFont("₹10,000", "arial", 25);
        // Anchored at the right edge, so amounts of different length end in line, 680 from where
        // the names begin.
        _values[i]->setAnchorPoint(engine::Vec2(1, 0.5f));
        _values[i]->setPosition(mid + 340, y);
        plate->addChild(_values[i]);
    }
    _ok = addButton("back", "ok_button.png", engine::Vec2(size.width / 2, 50), onClose);
}

void TableInfoOverlay::setTableType(const std::string& text) {
    _type->setString(text);
}

// `row` must be one of the four named rows; kRows is their count and lies past the end of
// `_values`.
void TableInfoOverlay::setValue(Row row, const std::string& text) {
    _values[row]->setString(text);
}
