/*
 * Types into an edit box through simulated taps and keys and checks its text, its caret, its focus
 * and the calls its delegate receives. The fixture places one box on the layer with a recorder as
 * its delegate; the recorder turns calls into strings, so both their order and the text at that
 * moment can be compared. A box takes typing only after a tap has given it focus, so the tests tap
 * before they type. Which box is editing is shared by all boxes and is read through
 * EditBox::getEditing.
 */
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/ui/EditBox.h"
#include "tests/unit/engine-ui/WidgetFixture.h"

#include <string>
#include <vector>

namespace {

using engine::EditBox;
using engine::Size;
using engine::Vec2;
using widgets_test::WidgetTest;

// Writes down what the box reports, in order.
struct Recorder : engine::EditBoxDelegate {
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("begin"); }
    // The text is read from the box during the call, so the entry also proves that the final text
    // is in place before the end is reported.
    void editBoxEditingDidEnd(EditBox* box) override { calls.push_back("end:" + box->getText()); }
    void editBoxTextChanged(EditBox*, const std::string& text) override {
        calls.push_back("changed:" + text);
    }
    void editBoxReturn(EditBox* box) override { calls.push_back("return:" + box->getText()); }
    std::vector<std::string> calls;
};

class EditBoxTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        widgets_test::addPicture("field.png", 30, 30, {255, 255, 255, 255}, {90, 90, 90, 255}, 4);
        box = EditBox::create(Size(205, 53), "field.png");
        box->setPosition(640, 360);
        box->setFont("ARJULIAN.ttf", 30);
        box->setPlaceHolder("Username");
        box->setDelegate(&recorder);
        layer->addChild(box);
    }

    EditBox* box = nullptr;
    Recorder recorder;
};

TEST_F(EditBoxTest, StopsAtItsMaximumLengthInCharactersNotBytes) {
    box->setMaxLength(14);
    // Nothing has focus yet, so these letters must be dropped and not kept for later.
    h.typeText("ignored before focus");
    EXPECT_EQ(box->getText(), "");
    ASSERT_TRUE(h.tap(box));
    ASSERT_TRUE(box->isEditing());
    // Twelve letters of two bytes each, then more than fits in one piece.
    h.typeText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
    h.typeText("\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1");
    // Twelve characters are in and the limit is 14, so only the first two of these four three-byte
    // letters fit. A piece that is too long is cut, not refused as a whole.
    h.typeText("\xE0\xA4\xB9\xE0\xA4\xB9\xE0\xA4\xB9\xE0\xA4\xB9");
    EXPECT_EQ(box->getText(),
              "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1"
              "\xC3\xB1\xC3\xB1\xE0\xA4\xB9\xE0\xA4\xB9");
    h.typeText("x");
    EXPECT_EQ(box->getText().size(), 12u * 2 + 2 * 3) << "a fifteenth character never lands";

    // Backspace takes whole characters, and then there is room again.
    h.pressBackspace();
    h.pressBackspace();
    h.pressBackspace();
    h.typeText("ab");
    EXPECT_EQ(box->getText(),
              "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1"
              "\xC3\xB1"
              "ab");

    // Code may set a longer text; it is cut to the limit too.
    box->setText("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(box->getText(), "abcdefghijklmn");
}

TEST_F(EditBoxTest, TheCaretKeysMoveWhereTypingAndErasingHappen) {
    using Key = engine::EventKeyboard::KeyCode;
    box->setMaxLength(5);
    h.tap(box);
    h.typeText(
        "ab\xC3\xA9"
        "d");
    // From the end of the four letters, two steps left put the caret between b and the accented
    // letter. A caret that moved by bytes would stop inside that letter.
    h.pressKey(Key::KEY_LEFT_ARROW);
    h.pressKey(Key::KEY_LEFT_ARROW);
    h.typeText("X");
    EXPECT_EQ(box->getText(),
              "abX\xC3\xA9"
              "d");
    // The text already holds five characters, two of them after the caret, so there is no room for
    // another.
    h.typeText("Y");
    EXPECT_EQ(box->getText(),
              "abX\xC3\xA9"
              "d")
        << "the limit counts what follows the caret";
    h.pressBackspace();
    h.pressBackspace();
    EXPECT_EQ(box->getText(),
              "a\xC3\xA9"
              "d");
    // Backspace took X and b from before the caret; delete takes the accented letter after it,
    // both of its bytes at once.
    h.pressKey(Key::KEY_DELETE);
    EXPECT_EQ(box->getText(), "ad");
    h.pressKey(Key::KEY_HOME);
    // The caret is already at the start, so this step must do nothing and "<" still lands first.
    h.pressKey(Key::KEY_LEFT_ARROW);
    h.typeText("<");
    h.pressKey(Key::KEY_END);
    // At the end, neither a step right nor delete has anything to act on; the text and the caret
    // stay as they are.
    h.pressKey(Key::KEY_RIGHT_ARROW);
    h.pressKey(Key::KEY_DELETE);
    h.typeText(">");
    EXPECT_EQ(box->getText(), "<ad>");
    EXPECT_TRUE(box->isEditing()) << "the caret keys do not end editing";
}

TEST_F(EditBoxTest, InputFlagsCaseTheTypedLetters) {
    // Texts come in pieces because the casing has to look at what the box already holds. In the
    // sentence case "here! " ends one piece and "ok" begins the next, yet the o must become a
    // capital.
    const struct {
        EditBox::InputFlag flag;
        std::vector<std::string> typed;
        const char* expected;
    } cases[] = {
        {EditBox::InputFlag::INITIAL_CAPS_ALL_CHARACTERS,
         {"hello ", "w\xC3\xB6rld"},
         "HELLO W\xC3\x96RLD"},
        {EditBox::InputFlag::INITIAL_CAPS_SENTENCE, {"h", "i. t", "here! ", "ok"}, "Hi. There! Ok"},
        {EditBox::InputFlag::NONE, {"plain Text"}, "plain Text"},
    };
    for (const auto& c : cases) {
        box->setText("");
        box->setInputFlag(c.flag);
        h.tap(box);
        for (const std::string& piece : c.typed)
            h.typeText(piece);
        EXPECT_EQ(box->getText(), c.expected);
        // Return ends editing, so the tap in the next round focuses the box afresh under the new
        // flag.
        h.pressReturn();
    }
}

TEST_F(EditBoxTest, FocusTypingAndReturnReachTheDelegateInOrder) {
    h.tap(box);
    h.typeText("ab");
    h.pressReturn();
    EXPECT_FALSE(box->isEditing());
    // Typed after editing has ended; if it still arrived, the list below would hold one more
    // change.
    h.typeText("c");
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin",
                                                        "changed:a"
                                                        "b",
                                                        "end:ab", "return:ab"}));

    // A tap elsewhere ends editing too.
    recorder.calls.clear();
    h.tap(box);
    h.tapAt(Vec2(100, 100));
    EXPECT_FALSE(box->isEditing());
    // There is no change entry because nothing was typed, and no return entry because only the
    // return key causes one. The text is still "ab" from before.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin", "end:ab"}));

    // One box edits at a time: focusing another ends this one.
    auto* other = EditBox::create(Size(205, 53), "field.png");
    other->setPosition(640, 200);
    layer->addChild(other);
    h.tap(box);
    h.tap(other);
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(other->isEditing());
    EXPECT_EQ(EditBox::getEditing(), other);

    // A disabled box cannot be focused.
    other->setEnabled(false);
    EXPECT_FALSE(other->isEditing());
    h.tap(other);
    EXPECT_FALSE(other->isEditing());
}

TEST_F(EditBoxTest, BackspaceAndBackStayWithTheBoxWhileItEdits) {
    std::vector<engine::EventKeyboard::KeyCode> screenHeard;
    auto* keys = engine::EventListenerKeyboard::create();
    // Stands in for a screen's own key handling: it hears whatever key releases the box does not
    // keep for itself.
    keys->onKeyReleased = [&](engine::EventKeyboard::KeyCode code, engine::Event*) {
        screenHeard.push_back(code);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        keys, layer);

    h.tap(box);
    h.typeText("abc");
    h.pressBackspace();
    EXPECT_EQ(box->getText(), "ab");
    h.pressBack();
    EXPECT_FALSE(box->isEditing()) << "back closes the keyboard first";
    EXPECT_TRUE(screenHeard.empty()) << "the screen must not leave while the player types";

    // The same two keys as before, now without focus: the text stays and the layer's listener
    // hears both.
    h.pressBackspace();
    h.pressBack();
    EXPECT_EQ(box->getText(), "ab");
    EXPECT_EQ(screenHeard.size(), 2u) << "not editing, the keys are the screen's again";
}

TEST_F(EditBoxTest, LeavingTheSceneWhileEditingLeavesNoFocusBehind) {
    h.tap(box);
    ASSERT_EQ(EditBox::getEditing(), box);
    // The pointer is only compared before this line. Afterwards the test goes by getEditing and
    // the recorder, since removal may end the box's life.
    box->removeFromParent();
    EXPECT_EQ(EditBox::getEditing(), nullptr);
    h.advance(0.1);
    h.typeText("x");
    h.tapAt(Vec2(10, 10));
    // Removal drops the focus without an end call, and the later typing and tap reach nobody.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin"}));
}

}  // namespace
