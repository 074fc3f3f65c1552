#pragma once

#include <string>

namespace engine {
class Node;
}

// The visible nodes under `root` (it included) in drawing order, one line each (a node scaled
// to nothing counts as hidden, with its children):
//   name=NAME pic=PICTURE [text="TEXT"] x=X y=Y opacity=O [enabled=0|1]
// NAME and PICTURE are "-" when empty; text only for labels (quotes, backslashes and line
// breaks escaped); x, y the centre in design points; opacity as displayed (0..255); enabled
// only for widgets that can be switched off.
std::string dumpScene(engine::Node* root);
