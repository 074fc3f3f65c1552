// Construction, properties and the look of the edit box; input is in EditBox_input.cpp.
#include "engine/ui/EditBox.h"

#include "engine/base/ClippingRectangleNode.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Layer.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/detail/TextEditing.h"
#include "engine/ui/detail/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

// Space left of and right of the text. A box 200 wide has text from 8 to 192, while the clip
// region, inset by half as much, runs from 4 to 196.
constexpr float kPadding = 8;

// A name that exists as a file is loaded as a font file, and otherwise it is taken as a system
// font. An empty name keeps the current font.
void applyFontName(Label* label, const std::string& name) {
    if (name.empty()) return;
    if (FileUtils::getInstance().isFileExist(name)) {
        label->setFontFile(name);
    } else {
        label->setSystemFontName(name);
    }
}

// Gives one bullet per character, not per byte, so a caret counted in characters fits the masked
// text as well.
std::string masked(const std::string& text) {
    std::string out;
    for (std::size_t i = utf8::length(text); i > 0; --i)
        out += "\u2022";
    return out;
}

}  // namespace

EditBox* EditBox::create(const Size& size, const std::string& backgroundPicture) {
    return create(size, Scale9Sprite::create(backgroundPicture));
}

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
    return makeAutoreleased(new EditBox(),
                            [&](EditBox* box) { return box->init(size, background); });
}

EditBox::~EditBox() {
    if (getEditing() == this) endEditing(false);
    // The list type is spelled out because the listeners have different pointer types, from which
    // no common element type can be deduced.
    for (EventListener* l : std::initializer_list<EventListener*>{_touchListener, _outsideListener,
                                                                  _keyListener, _textListener}) {
        if (l) l->release();
    }
    if (_measure) _measure->release();
}

bool EditBox::init(const Size& size, Scale9Sprite* background) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    // A null background is replaced by an empty sprite, so _background is set from here on.
    _background = background ? background : Scale9Sprite::create();
    _background->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    Node::addChild(_background, -1);

    _clip = ClippingRectangleNode::create();
    Node::addChild(_clip, 0);
    // The font follows the height within limits: 50 gives 30, 10 gives 12 and 100 gives 40.
    const float fontSize = std::clamp(size.height * 0.6f, 12.0f, 40.0f);
    _textLabel = Label::createWithSystemFont("", "arial", fontSize);
    _placeholderLabel = Label::createWithSystemFont("", "arial", fontSize);
    _placeholderLabel->setTextColor(Color4B(166, 166, 166, 255));
    _measure = Label::createWithSystemFont("", "arial", fontSize);
    // This label is never added to a parent, so the box holds its own reference until the
    // destructor.
    _measure->retain();
    _clip->addChild(_textLabel);
    _clip->addChild(_placeholderLabel);
    _cursor = LayerColor::create(Color4B(0, 0, 0, 255), 2, fontSize);
    _cursor->setVisible(false);
    _clip->addChild(_cursor, 1);

    createListeners();
    // Must come after the children are made, since it sizes the background and the clip and then
    // calls refresh, which uses the labels and the cursor.
    setContentSize(size);
    return true;
}

void EditBox::setContentSize(const Size& size) {
    Node::setContentSize(size);
    // Before init has made the background there is nothing to lay out, and only the node's size is
    // stored.
    if (!_background) return;
    _background->setContentSize(size);
    static_cast<ClippingRectangleNode*>(_clip)->setClippingRegion(
        Rect(kPadding / 2, 0, std::max(size.width - kPadding, 0.0f), size.height));
    refresh();
}

void EditBox::onEnter() {
    Node::onEnter();
    EventDispatcher* dispatcher = getEventDispatcher();
    // _outsideListener is not registered here with the other three.
    for (EventListener* l :
         std::initializer_list<EventListener*>{_touchListener, _keyListener, _textListener}) {
        if (!l->isRegistered()) dispatcher->addEventListenerWithSceneGraphPriority(l, this);
    }
}

void EditBox::onExit() {
    // Leaving the scene (a screen change) ends editing without calling back into the owner.
    if (_editing) endEditing(false);
    _touchId = -1;
    _tap.abandon();
    Node::onExit();
}

// Builds the text from an empty start, and the last argument is true for every mode but ANY. The
// caret goes to the end of what was kept: "hello" with a limit of 3 becomes "hel" with the caret
// at 3.
void EditBox::setText(const std::string& text) {
    _text = textedit::append("", text, textedit::CaseRule::None, _maxLength,
                             _inputMode != InputMode::ANY);
    _caret = utf8::length(_text);
    refresh();
}

void EditBox::setPlaceHolder(const std::string& text) {
    _placeholder = utf8::sanitize(text);
    refresh();
}

void EditBox::setFont(const std::string& name, float size) {
    setFontName(name);
    setFontSize(size);
}

// The measuring label must have the same font as the visible text, or the cursor would drift away
// from the letters. setFontSize keeps the two sizes equal for the same reason.
void EditBox::setFontName(const std::string& name) {
    applyFontName(_textLabel, name);
    applyFontName(_measure, name);
    refresh();
}

void EditBox::setFontSize(float size) {
    // Written as a negation so that NaN is turned away along with zero and negative sizes.
    if (!(size > 0)) return;
    _textLabel->setFontSize(size);
    _measure->setFontSize(size);
    _cursor->setContentSize(Size(2, size));
    refresh();
}

void EditBox::setFontColor(const Color3B& color) {
    setFontColor(Color4B(color, 255));
}

void EditBox::setFontColor(const Color4B& color) {
    _textLabel->setTextColor(color);
    _cursor->setColor(Color3B(color.r, color.g, color.b));
}

void EditBox::setPlaceholderFont(const std::string& name, float size) {
    setPlaceholderFontName(name);
    setPlaceholderFontSize(size);
}

void EditBox::setPlaceholderFontName(const std::string& name) {
    applyFontName(_placeholderLabel, name);
    refresh();
}

void EditBox::setPlaceholderFontSize(float size) {
    if (!(size > 0)) return;
    _placeholderLabel->setFontSize(size);
    refresh();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    setPlaceholderFontColor(Color4B(color, 255));
}

void EditBox::setPlaceholderFontColor(const Color4B& color) {
    _placeholderLabel->setTextColor(color);
}

void EditBox::setTextHorizontalAlignment(TextHAlignment alignment) {
    _alignment = alignment;
    refresh();
}

// Only a limit below the present length changes the text. With 10 characters and the caret at 9, a
// limit of 4 cuts the text and pulls the caret back to 4, since it may not lie past the end.
void EditBox::setMaxLength(int maxLength) {
    _maxLength = maxLength;
    if (maxLength > 0 && utf8::length(_text) > static_cast<std::size_t>(maxLength)) {
        _text = utf8::truncate(_text, static_cast<std::size_t>(maxLength));
        _caret = std::min(_caret, utf8::length(_text));
        refresh();
    }
}

void EditBox::setInputFlag(InputFlag flag) {
    _inputFlag = flag;
    refresh();
}

void EditBox::setEnabled(bool enabled) {
    _enabled = enabled;
    // Passes true for notify, unlike onExit and the destructor.
    if (!enabled && _editing) endEditing(true);
}

// Places the text (or the placeholder) and the cursor. Text wider than the box is shown from
// its start, and while editing it slides so that the caret stays in sight.
void EditBox::refresh() {
    if (!_textLabel) return;
    const Size& size = getContentSize();
    const bool empty = _text.empty();
    const bool password = _inputFlag == InputFlag::PASSWORD;
    const std::string shown = password ? masked(_text) : _text;
    // refresh runs after many kinds of change, so a label is given its string only when that
    // differs.
    if (_textLabel->getString() != shown) _textLabel->setString(shown);
    if (_placeholderLabel->getString() != _placeholder) _placeholderLabel->setString(_placeholder);
    _textLabel->setVisible(!empty);
    _placeholderLabel->setVisible(empty);

    const float inner = std::max(size.width - 2 * kPadding, 0.0f);
    // Gives the left edge for a text of this width. In a box 200 wide, a text of 60 starts at 8,
    // 70 or 132 for left, centre and right. Text wider than the inner 184 starts at 8 whatever the
    // alignment.
    auto alignedLeft = [&](float width) {
        if (width > inner || _alignment == TextHAlignment::LEFT) return kPadding;
        return _alignment == TextHAlignment::CENTER ? (size.width - width) / 2
                                                    : size.width - kPadding - width;
    };
    const float width = _textLabel->getContentSize().width;
    float beforeCaret = width;
    // With the caret at the end, the full width is already the answer. Otherwise the part before
    // the caret is measured in the hidden label, masked like the visible text: caret 2 in a
    // password measures two bullets.
    if (_caret < utf8::length(_text)) {
        const std::string head = utf8::truncate(_text, _caret);
        _measure->setString(password ? masked(head) : head);
        beforeCaret = _measure->getContentSize().width;
    }
    float left = alignedLeft(width);
    // In a box 200 wide with text of 300, a caret at the end gives min(8, 192 - 300) = -108, which
    // puts the caret at 192, the right edge of the text area. A caret 50 into the text gives
    // min(8, 142) = 8, so the text isn't shifted.
    if (_editing && width > inner) left = std::min(kPadding, size.width - kPadding - beforeCaret);
    _textLabel->setAnchorPoint(Vec2(0, 0.5f));
    _textLabel->setPosition(left, size.height / 2);
    _placeholderLabel->setAnchorPoint(Vec2(0, 0.5f));
    _placeholderLabel->setPosition(alignedLeft(_placeholderLabel->getContentSize().width),
                                   size.height / 2);

    // In an empty box the cursor stands where a text of no width would start: at 8, 100 or 192 in
    // a box 200 wide, by alignment.
    const float cursorX = empty ? alignedLeft(0) : left + beforeCaret;
    _cursor->setPosition(cursorX, (size.height - _cursor->getContentSize().height) / 2);
}

}  // namespace engine
