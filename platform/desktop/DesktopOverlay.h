#pragma once

#include "engine/base/Node.h"
#include "engine/base/Ref.h"
#include "platform/desktop/HostOverlay.h"

namespace engine {
class Label;
class Scene;
}  // namespace engine

// The host's toasts and video countdown, drawn above every screen: one node that the runner
// moves onto each new running scene.
class DesktopOverlay : public HostOverlay {
  public:
    static constexpr int kZOrder = 1 << 20;
    static constexpr float kToastSeconds = 2.0f;
    static constexpr float kToastFadeSeconds = 0.3f;

    DesktopOverlay();
    ~DesktopOverlay() override;

    // Moves the overlay onto `scene` (nothing when it is there already or `scene` is null).
    void attachTo(engine::Scene* scene);
    // The runner's clock. The toast keeps its own time rather than running actions, because a
    // scene that is replaced drops the actions of everything in it, the overlay included.
    void update(float seconds);

    void showToast(const std::string& text) override;
    void showCountdown(const std::string& text) override;

    engine::Node* root() const { return rootNode.get(); }

  private:
    engine::RefPtr<engine::Node> rootNode;
    engine::Node* toast = nullptr;  // owned by rootNode
    float toastAge = 0;
    engine::Node* videoShade = nullptr;  // owned by rootNode
    engine::Label* countdown = nullptr;  // owned by videoShade
};
