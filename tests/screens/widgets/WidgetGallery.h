#pragma once

namespace engine {
class Scene;
}

// Every widget of engine/ui on one screen, built from the game's own pictures, for people to
// look at (and for the gallery test's screenshot). Named nodes: "menu", "pressedButton",
// "disabledButton", "policyLink", "toggle", "list", "avatarStrip", "nameBox", "chatBox",
// "checkOn", "checkOff", "slider", "ring", "meter", "levelBar", "bubble", "webView".
engine::Scene* createWidgetGallery();
