// Focus, typing and the keys of the edit box.
#include "engine/ui/EditBox.h"

#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Layer.h"
#include "engine/base/Touch.h"
#include "engine/ui/detail/TextEditing.h"
#include "engine/ui/detail/Utf8.h"

namespace engine {
namespace {

constexpr const char* kBlinkKey = "editBoxCursorBlink";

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

}  // namespace

EditBox* EditBox::getEditing() {
    return s_editing;
}

void EditBox::createListeners() {
    _touchListener = EventListenerTouchOneByOne::create();
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](Touch* touch, Event*) {
        if (!_enabled || _touchId != -1 || !touchReaches(this, touch->getLocation()) ||
            !hitsContent(this, touch->getLocation()))
            return false;
        _touchId = touch->getId();
        _tap.begin(this, touch);
        return true;
    };
    _touchListener->onTouchMoved = [this](Touch* touch, Event*) {
        if (touch->getId() == _touchId) _tap.moved(touch);
    };
    auto finish = [this](Touch* touch, bool cancelled) {
        if (touch->getId() != _touchId) return;
        _touchId = -1;
        const bool tap = _tap.end(touch, cancelled);
        if (tap && touchReaches(this, touch->getLocation()) &&
            hitsContent(this, touch->getLocation()))
            beginEditing();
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
    _keyListener->onKeyPressed = [this](EventKeyboard::KeyCode code, Event* event) {
        if (_editing && (code == EventKeyboard::KeyCode::KEY_BACKSPACE || isBackKey(code)))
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

void EditBox::openKeyboard() {
    if (isRunning()) beginEditing();
}

void EditBox::closeKeyboard() {
    if (_editing) endEditing(true);
}

void EditBox::beginEditing() {
    if (!_enabled || _editing) return;
    if (s_editing) s_editing->endEditing(true);
    RefPtr<EditBox> keep(this);
    s_editing = this;
    _editing = true;
    if (!_outsideListener->isRegistered())
        getEventDispatcher()->addEventListenerWithFixedPriority(_outsideListener, -1);
    _cursor->setVisible(true);
    schedule([this](float dt) { blink(dt); }, 0.5f, kBlinkKey);
    refresh();
    if (_delegate) _delegate->editBoxEditingDidBegin(this);
}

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

void EditBox::replaceText(const std::string& text) {
    if (text == _text) return;
    _text = text;
    _cursor->setVisible(true);
    refresh();
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
}

void EditBox::onTextInput(EventTextInput* event) {
    if (!_editing) return;
    RefPtr<EditBox> keep(this);
    const bool singleLine = _inputMode != InputMode::ANY;
    switch (event->getKind()) {
        case EventTextInput::Kind::TEXT:
            replaceText(textedit::append(_text, event->getText(), caseRuleFor(_inputFlag),
                                         _maxLength, singleLine, acceptFor(_inputMode)));
            break;
        case EventTextInput::Kind::BACKSPACE: {
            std::string shorter = _text;
            utf8::popBack(shorter);
            replaceText(shorter);
            break;
        }
        case EventTextInput::Kind::RETURN:
            if (!singleLine) {
                replaceText(
                    textedit::append(_text, "\n", textedit::CaseRule::None, _maxLength, false));
                break;
            }
            endEditing(true);
            if (_delegate) _delegate->editBoxReturn(this);
            break;
    }
    event->stopPropagation();
}

}  // namespace engine
