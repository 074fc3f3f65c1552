/*
 * Lists the font faces that the entry screens and the lobby use, so that they can be loaded ahead.
 * display() and system() fill in the font name and the last flag, which leaves size and boldness
 * to each entry.
 */
#include "screens/common/ScreenFaces.h"

namespace screenFaces {

namespace {
const char* const kDisplay = "ARJULIAN.ttf";
// Every system font maps to the same sans faces; one name warms them all.
const char* const kSystem = "arial";

engine::FontFace display(float size, bool bold = false) {
    return {kDisplay, size, bold, false};
}
engine::FontFace system(float size, bool bold = false) {
    return {kSystem, size, bold, true};
}
}  // namespace

const std::vector<engine::FontFace>& entry() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::vector<engine::FontFace> faces = {display(28), display(23), display(30),
                                                        display(32), system(32)};
    return faces;
}

const std::vector<engine::FontFace>& lobby() {
    static const std::vector<engine::FontFace> faces = {
        display(20),       display(40),      display(38),      display(36),
        display(25),       display(35),      display(15),      display(35, true),
        display(40, true), system(30),       system(25),       system(35),
        system(36),        system(36, true), system(25, true), system(35, true)};
    return faces;
}

}  // namespace screenFaces
