#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Layer.h"

namespace engine {
class MenuItemSprite;
class Ref;
class Scene;
class WebView;
}  // namespace engine

// Screen 5: the terms page in a web view and two confirmations, the age and the acceptance of
// the terms. Only with both ticked and the page shown can the player accept; accepting records
// the consent and goes on to the login-mode screen, "not now" and the back key end the game.
class EURules : public engine::Layer {
  public:
    static engine::Scene* scene();
    static EURules* create();

    // A check box's state is its opacity.
    static constexpr uint8_t kTicked = 255;
    static constexpr uint8_t kUnticked = 254;

    void btnCheckSelectCallback(engine::Ref* sender);
    // Shared by accept (tag 1), not now (tag 2) and the privacy-policy link (tag 3).
    void btnAcceptCallback(engine::Ref* sender);
    void onWebViewDidFinishLoading(engine::WebView* view, const std::string& url);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event);

    engine::MenuItemSprite* acceptButton = nullptr;  // "acceptBtn"
    engine::MenuItemSprite* ageBox = nullptr;        // "checkbox2", the first of two
    engine::MenuItemSprite* termsBox = nullptr;      // "checkbox2", the second
    engine::WebView* webView = nullptr;

  protected:
    EURules();
};
