#pragma once

#include <deque>
#include <string>
#include <vector>

#include "table/overlays/TableOverlay.h"
#include "table/overlays/TextBoxes.h"

namespace engine {
class EditBox;
class ScrollView;
}  // namespace engine

// Overlay 14 (state 5): the table chat on "chatPanel.png": on the right the ready-made lines
// under the box "addPublicChat" that adds one, on the left the history of bubbles (own ones to
// the right) over the box "publicChat". The history is kept by the table; this view holds
// its bubbles only while the chat is open (the table may keep talking for hours while it is
// closed), and while open only adds a bubble, drops the oldest and moves the others. Opening
// builds the newest bubbles at once and the older ones a few a frame, so that a full history
// does not hold up the frame that opens it.
class ChatOverlay : public TableOverlay {
  public:
    struct Handlers {
        ButtonCallback onClose;
        ButtonCallback onQuickMessage;  // the sender's tag is the line's index
        TextBoxEvents boxes;
    };

    static ChatOverlay* create(Handlers handlers);

    // Rebuilds the ready-made lines, scrolled to the first.
    void showQuickMessages(const std::vector<std::string>& lines);
    // The bubbles of the whole history (`own` 0 for the local user's texts), showing its end;
    // the older ones follow in the next frames.
    void showHistory(const std::vector<std::string>& texts, const std::vector<int>& own);
    // No bubbles, until the next showHistory.
    void clearHistory();
    // One more bubble at the end of the history, which then shows its end.
    void appendHistory(const std::string& text, bool own);
    void dropOldestHistory();
    // The lines the history shows, bubbles built or still to build.
    size_t historySize() const { return _unbuilt.size() + _bubbles.size(); }
    static constexpr size_t kBubblesAFrame = 8;

    engine::EditBox* chatBox() const { return _chatBox; }
    engine::EditBox* addBox() const { return _addBox; }
    engine::Sprite* addCover() const { return _addCover; }
    engine::ScrollView* quickList() const { return _quickList; }
    engine::ScrollView* history() const { return _history; }

  private:
    explicit ChatOverlay(Handlers handlers);
    void buildQuickColumn();
    void buildHistoryColumn();
    engine::Node* makeBubble(const std::string& text, bool own);
    void buildOlderBubbles();
    void placeBubbles();

    Handlers _handlers;
    engine::Sprite* _border = nullptr;
    engine::ScrollView* _quickList = nullptr;
    engine::EditBox* _addBox = nullptr;
    engine::Sprite* _addCover = nullptr;
    engine::ScrollView* _history = nullptr;
    engine::EditBox* _chatBox = nullptr;
    struct Line {
        std::string text;
        bool own;
    };
    std::deque<Line> _unbuilt;  // the oldest lines, whose bubbles are still to build
    std::deque<engine::Node*> _bubbles;
};
