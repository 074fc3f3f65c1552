#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Node.h"
#include "engine/render/Label.h"
#include "engine/ui/detail/TouchRouting.h"

namespace engine {

class EditBox;
class EventListenerKeyboard;
class EventListenerTextInput;
class EventListenerTouchOneByOne;
class EventTextInput;
class LayerColor;
class Scale9Sprite;

// What an edit box tells its owner. Only editBoxReturn must be written.
class EditBoxDelegate {
  public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    // The return key in a single-line box; editing has just ended.
    virtual void editBoxReturn(EditBox* editBox) = 0;
};

// A text field on a nine-slice background. A tap focuses it; the window's text input then
// types into it (UTF-8) at the caret (moved with the arrow keys, Home and End), backspace and
// Delete erase a character before or after it, and return ends editing. Boxes
// are single-line unless set to ANY, where return starts a new line. A tap elsewhere or the
// back key ends editing, and while editing, backspace and the back key reach no one else.
// The maximum length counts characters, not bytes. The input flags case the typed letters
// the way a phone keyboard's shift does. NUMERIC, DECIMAL and PHONE_NUMBER boxes take only
// what such a number holds. Only one box edits at a time.
class EditBox : public Node {
  public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        NONE,
        PASSWORD,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS,
    };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };

    // The background is a sprite frame name or a picture file, drawn at `size`.
    static EditBox* create(const Size& size, const std::string& backgroundPicture);
    static EditBox* create(const Size& size, Scale9Sprite* background);
    ~EditBox() override;

    // Programmatic text: cut to the maximum length, malformed UTF-8 dropped, no flags applied.
    void setText(const std::string& text);
    const std::string& getText() const { return _text; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return _placeholder; }

    // A font file of the resources ("ARJULIAN.ttf") or a system font name ("arial").
    void setFont(const std::string& name, float size);
    void setFontName(const std::string& name);
    void setFontSize(float size);
    void setFontColor(const Color3B& color);
    void setFontColor(const Color4B& color);
    void setPlaceholderFont(const std::string& name, float size);
    void setPlaceholderFontName(const std::string& name);
    void setPlaceholderFontSize(float size);
    void setPlaceholderFontColor(const Color3B& color);
    void setPlaceholderFontColor(const Color4B& color);
    void setTextHorizontalAlignment(TextHAlignment alignment);

    // 0 or less: no limit.
    void setMaxLength(int maxLength);
    int getMaxLength() const { return _maxLength; }
    void setInputMode(InputMode mode) { _inputMode = mode; }
    InputMode getInputMode() const { return _inputMode; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return _inputFlag; }
    // Kept for the platform keyboard; on the desktop every kind ends a single-line edit.
    void setReturnType(KeyboardReturnType type) { _returnType = type; }
    KeyboardReturnType getReturnType() const { return _returnType; }

    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return _delegate; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }

    // Focus from code, as a tap would; closeKeyboard ends editing.
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return _editing; }
    // The box that is editing now, or nullptr.
    static EditBox* getEditing();

    void setContentSize(const Size& size) override;
    void onEnter() override;
    void onExit() override;

  private:
    EditBox() = default;
    bool init(const Size& size, Scale9Sprite* background);
    void createListeners();
    void refresh();
    void beginEditing();
    void endEditing(bool notify);
    void onTextInput(EventTextInput* event);
    bool onEditingKey(int keyCode);
    void replaceText(const std::string& text, std::size_t caret);
    void setCaret(std::size_t caret);
    void blink(float);

    Scale9Sprite* _background = nullptr;
    Node* _clip = nullptr;
    Label* _textLabel = nullptr;
    Label* _placeholderLabel = nullptr;
    Label* _measure = nullptr;  // not shown: measures the text before the caret
    LayerColor* _cursor = nullptr;

    std::string _text, _placeholder;
    std::size_t _caret = 0;  // in characters from the start
    int _maxLength = 0;
    InputMode _inputMode = InputMode::SINGLE_LINE;
    InputFlag _inputFlag = InputFlag::NONE;
    KeyboardReturnType _returnType = KeyboardReturnType::DEFAULT;
    TextHAlignment _alignment = TextHAlignment::LEFT;
    EditBoxDelegate* _delegate = nullptr;
    bool _enabled = true;
    bool _editing = false;

    int _touchId = -1;
    TapTracker _tap;
    EventListenerTouchOneByOne* _touchListener = nullptr;
    EventListenerTouchOneByOne* _outsideListener = nullptr;
    EventListenerKeyboard* _keyListener = nullptr;
    EventListenerTextInput* _textListener = nullptr;
};

}  // namespace engine
