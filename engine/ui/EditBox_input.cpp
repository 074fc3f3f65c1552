// Focus, typing and the keys of the edit box.
#include "engine/ui/EditBox.h"

#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Layer.h"
#include "engine/base/Touch.h"
#include "engine/ui/detail/TextEditing.h"
#include "engine/ui/detail/Utf8.h"

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

// Takes an edit box from the tap that focuses it to the last key typed. createListeners builds
// four listeners: one turns a tap into beginEditing, one ends editing on a touch elsewhere, and
// the keyboard and text listeners act only while _editing is set. An edit works out a new string
// and caret and hands both to replaceText, which stores them, refreshes the box and tells the
// delegate of a change. The caret counts characters, not bytes, and s_editing points to the box
// being edited.
constexpr const char* kBlinkKey = "editBoxCursorBlink";

// A plain pointer that holds no reference: beginEditing sets it and endEditing clears it.
EditBox* s_editing = nullptr;

textedit::CaseRule caseRuleFor(EditBox::InputFlag flag) {
    switch (flag) {
        case EditBox::InputFlag::INITIAL_CAPS_WORD:
            return textedit::CaseRule::Word;
        case EditBox::InputFlag::INITIAL_CAPS_SENTENCE:
            return textedit::CaseRule::Sentence;
        case EditBox::InputFlag::INITIAL_CAPS_ALL_CHARACTERS:
            return textedit::CaseRule::AllCharacters;
        default:
            return textedit::CaseRule::None;
    }
}

textedit::Accept acceptFor(EditBox::InputMode mode) {
    switch (mode) {
        case EditBox::InputMode::NUMERIC:
            return textedit::Accept::Digits;
        case EditBox::InputMode::DECIMAL:
            return textedit::Accept::Decimal;
        case EditBox::InputMode::PHONE_NUMBER:
            return textedit::Accept::Phone;
        default:
            return textedit::Accept::Any;
    }
}

bool isBackKey(EventKeyboard::KeyCode code) {
    return code == EventKeyboard::KeyCode::KEY_BACK || code == EventKeyboard::KeyCode::KEY_ESCAPE;
}

// `text` with `typed` put in at character `caret`; the maximum length counts what follows.
std::string insertAt(const std::string& text, std::size_t& caret, std::string_view typed,
                     textedit::CaseRule rule, int maxLength, bool singleLine,
                     textedit::Accept accept) {
    const std::string before = utf8::truncate(text, caret);
    // The caret is a character count but substr needs bytes, so the split point is the byte size
    // of the truncated front part.
    const std::string after = text.substr(before.size());
    const std::size_t following = utf8::length(after);
    // What follows the caret already fills the limit. Returning here also keeps room from reaching
    // 0, the value that is passed when there is no limit.
    if (maxLength > 0 && following >= static_cast<std::size_t>(maxLength)) return text;
    // With a maximum of 10 and 3 characters after the caret, append gets a limit of 7.
    const int room = maxLength > 0 ? maxLength - static_cast<int>(following) : 0;
    const std::string grown = textedit::append(before, typed, rule, room, singleLine, accept);
    // Counted from the result rather than from `typed`, since the rules given to append decide how
    // much of the typed text ends up in it.
    caret = utf8::length(grown);
    return grown + after;
}

// `text` without its character number `index` (none when it has no such character).
std::string eraseAt(const std::string& text, std::size_t index) {
    // For "abc" and index 1, `before` is "a" and `through` is "ab", which leaves "a" + "c". For
    // index 3 both are the whole text, so nothing is lost.
    const std::string before = utf8::truncate(text, index);
    const std::string through = utf8::truncate(text, index + 1);
    return before + text.substr(through.size());
}

}  // namespace

EditBox* EditBox::getEditing() {
    return s_editing;
}

void EditBox::createListeners() {
    _touchListener = EventListenerTouchOneByOne::create();
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](Touch* touch, Event*) {
        // While _touchId holds one finger, a second is refused, so _tap follows a single touch.
        if (!_enabled || _touchId != -1 || !touchLandsOn(this, touch->getLocation())) return false;
        _touchId = touch->getId();
        _tap.begin(this, touch);
        return true;
    };
    _touchListener->onTouchMoved = [this](Touch* touch, Event*) {
        if (touch->getId() == _touchId) _tap.moved(touch);
    };
    auto finish = [this](Touch* touch, bool cancelled) {
        if (touch->getId() != _touchId) return;
        // Freed for ended and cancelled touches alike; otherwise the box would refuse every later
        // touch.
        _touchId = -1;
        const bool tap = _tap.end(touch, cancelled);
        if (tap && touchLandsOn(this, touch->getLocation())) beginEditing();
    };
    _touchListener->onTouchEnded = [finish](Touch* touch, Event*) { finish(touch, false); };
    _touchListener->onTouchCancelled = [finish](Touch* touch, Event*) { finish(touch, true); };

    // Sees every touch first while editing and ends editing when one lands elsewhere; it
    // never claims, so the touch goes on to whatever is there.
    _outsideListener = EventListenerTouchOneByOne::create();
    _outsideListener->retain();
    _outsideListener->onTouchBegan = [this](Touch* touch, Event*) {
        if (_editing && !hitsContent(this, touch->getLocation())) endEditing(true);
        return false;
    };

    _keyListener = EventListenerKeyboard::create();
    _keyListener->retain();
    // Backspace is only stopped here, as the deletion comes with the BACKSPACE text event, and the
    // back keys act on release. The caret keys and Delete do their work inside onEditingKey, which
    // runs as part of this test.
    _keyListener->onKeyPressed = [this](EventKeyboard::KeyCode code, Event* event) {
        if (!_editing) return;
        if (code == EventKeyboard::KeyCode::KEY_BACKSPACE || isBackKey(code) ||
            onEditingKey(static_cast<int>(code)))
            event->stopPropagation();
    };
    _keyListener->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* event) {
        if (!_editing) return;
        if (code == EventKeyboard::KeyCode::KEY_BACKSPACE) event->stopPropagation();
        if (isBackKey(code)) {
            // Like a phone's back key, it first closes the keyboard.
            event->stopPropagation();
            endEditing(true);
        }
    };

    _textListener = EventListenerTextInput::create();
    _textListener->retain();
    _textListener->onTextInput = [this](EventTextInput* event) { onTextInput(event); };
}

// The caret keys and Delete; false for any other key.
bool EditBox::onEditingKey(int keyCode) {
    using Key = EventKeyboard::KeyCode;
    const std::size_t length = utf8::length(_text);
    switch (static_cast<Key>(keyCode)) {
        case Key::KEY_LEFT_ARROW:
            // The caret is unsigned, so subtracting from 0 would wrap to a huge position.
            setCaret(_caret > 0 ? _caret - 1 : 0);
            return true;
        case Key::KEY_RIGHT_ARROW:
            setCaret(std::min(_caret + 1, length));
            return true;
        case Key::KEY_HOME:
            setCaret(0);
            return true;
        case Key::KEY_END:
            setCaret(length);
            return true;
        case Key::KEY_DELETE:
            // The caret stays where it is because the character after it goes. At the end of the
            // text nothing is erased, yet the key still counts as handled.
            if (_caret < length) replaceText(eraseAt(_text, _caret), _caret);
            return true;
        default:
            return false;
    }
}

// Makes no range check: callers pass a value from 0 to the character count of _text. The cursor is
// shown at once, so a move during the dark half of a blink is still seen.
void EditBox::setCaret(std::size_t caret) {
    _caret = caret;
    _cursor->setVisible(true);
    refresh();
}

void EditBox::openKeyboard() {
    if (isRunning()) beginEditing();
}

void EditBox::closeKeyboard() {
    if (_editing) endEditing(true);
}

void EditBox::beginEditing() {
    if (!_enabled || _editing) return;
    // The box edited until now closes, and its delegate hears of it, before this one takes over
    // s_editing.
    if (s_editing) s_editing->endEditing(true);
    RefPtr<EditBox> keep(this);
    s_editing = this;
    _editing = true;
    _caret = utf8::length(_text);
    if (!_outsideListener->isRegistered())
        getEventDispatcher()->addEventListenerWithFixedPriority(_outsideListener, -1);
    _cursor->setVisible(true);
    // Each call flips the cursor, so it is shown for half a second and hidden for half a second.
    schedule([this](float dt) { blink(dt); }, 0.5f, kBlinkKey);
    refresh();
    // Told last, when all the editing state is in place, so the handler may already call
    // closeKeyboard. `keep` holds the box if the handler lets go of it.
    if (_delegate) _delegate->editBoxEditingDidBegin(this);
}

// Clears _editing before it calls out, so a nested call from the delegate returns at the first
// test. With `notify` false the box closes without telling the delegate.
void EditBox::endEditing(bool notify) {
    if (!_editing) return;
    RefPtr<EditBox> keep(this);
    _editing = false;
    if (s_editing == this) s_editing = nullptr;
    if (_outsideListener->isRegistered())
        getEventDispatcher()->removeEventListener(_outsideListener);
    unschedule(kBlinkKey);
    _cursor->setVisible(false);
    refresh();
    if (notify && _delegate) _delegate->editBoxEditingDidEnd(this);
}

void EditBox::blink(float) {
    _cursor->setVisible(_editing && !_cursor->isVisible());
}

void EditBox::replaceText(const std::string& text, std::size_t caret) {
    const bool changed = text != _text;
    _text = text;
    // _text must be stored first, because setCaret refreshes the box. The caret moves even when
    // the text is unchanged, but the delegate hears only of real changes.
    setCaret(caret);
    if (changed && _delegate) _delegate->editBoxTextChanged(this, _text);
}

void EditBox::onTextInput(EventTextInput* event) {
    if (!_editing) return;
    RefPtr<EditBox> keep(this);
    const bool singleLine = _inputMode != InputMode::ANY;
    switch (event->getKind()) {
        case EventTextInput::Kind::TEXT: {
            std::size_t caret = _caret;
            const std::string text =
                insertAt(_text, caret, event->getText(), caseRuleFor(_inputFlag), _maxLength,
                         singleLine, acceptFor(_inputMode));
            replaceText(text, caret);
            break;
        }
        case EventTextInput::Kind::BACKSPACE:
            // With "abc" and the caret at 2, index 1 is erased: the text becomes "ac" and the
            // caret 1.
            if (_caret > 0) replaceText(eraseAt(_text, _caret - 1), _caret - 1);
            break;
        case EventTextInput::Kind::RETURN:
            if (!singleLine) {
                std::size_t caret = _caret;
                // The line break goes through insertAt like typed text, so it counts towards the
                // maximum length.
                const std::string text = insertAt(_text, caret, "\n", textedit::CaseRule::None,
                                                  _maxLength, false, textedit::Accept::Any);
                replaceText(text, caret);
                break;
            }
            // Editing ends first, so the delegate gets editBoxEditingDidEnd before editBoxReturn.
            endEditing(true);
            if (_delegate) _delegate->editBoxReturn(this);
            break;
    }
    event->stopPropagation();
}

}  // namespace engine
