#pragma once

#include <functional>
#include <string>

#include "engine/ui/EditBox.h"

// What the table hears from the text boxes of its overlays; each view owns one and sets it
// as the delegate of its boxes, so the table's handlers see every box by its name.
struct TextBoxEvents : public engine::EditBoxDelegate {
    using Handler = std::function<void(engine::EditBox*)>;
    Handler began;
    Handler changed;
    Handler returned;

    void editBoxEditingDidBegin(engine::EditBox* box) override {
        if (began) began(box);
    }
    void editBoxTextChanged(engine::EditBox* box, const std::string&) override {
        if (changed) changed(box);
    }
    void editBoxReturn(engine::EditBox* box) override {
        if (returned) returned(box);
    }
};

// The chat's boxes: "ARJULIAN.ttf" 30 in black, one line, all capitals.
struct TextBoxStyle {
    std::string name;
    engine::Size size;
    std::string background;
    std::string placeholder;
    int maxLength = 0;
    engine::EditBox::KeyboardReturnType returnType = engine::EditBox::KeyboardReturnType::DONE;
};
engine::EditBox* createTextBox(const TextBoxStyle& style, TextBoxEvents* events);
