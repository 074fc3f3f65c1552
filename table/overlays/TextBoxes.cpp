/*
 * Builds a text box from a style and returns it without a parent; the caller places and adds it.
 */
#include "table/overlays/TextBoxes.h"

engine::EditBox* createTextBox(const TextBoxStyle& style, TextBoxEvents* events) {
    engine::EditBox* box = engine::EditBox::create(style.size, style.background);
    box->setName(style.name);
    box->setFont("ARJULIAN.ttf", 30);
    box->setFontColor(engine::Color3B::BLACK);
    box->setPlaceHolder(style.placeholder);
    box->setPlaceholderFont("ARJULIAN.ttf", 30);
    box->setPlaceholderFontColor(engine::Color3B::BLACK);
    box->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    box->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_ALL_CHARACTERS);
    box->setMaxLength(style.maxLength);
    box->setReturnType(style.returnType);
    // `events` must live as long as the box can report to it; one object may serve several boxes.
    box->setDelegate(events);
    return box;
}
