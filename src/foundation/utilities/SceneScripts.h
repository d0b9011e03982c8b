#pragma once

#include "engine/scene/Component.h"

// Small behaviours that a scene can use by themselves.
namespace ossmark {

class Input;
class MeshRenderer;

/// Logs when its object is enabled and disabled.
class ActivateDebugger final : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

/// Makes a hologram flicker now and then.
class GlitchControl final : public Component {
public:
    static void Describe(Type<GlitchControl>& type);

private:
    void OnFirstFrame() override { StartRoutine(Glitch()); }
    Routine Glitch();

    /// For every tenth of a second.
    float glitchChance = 0.1f;
};

/// Rolls its body with the arrow keys or WASD.
class PlayerController final : public Component {
public:
    static void Describe(Type<PlayerController>& type);
    void Construct(Input& input) { this->input = &input; }

private:
    void OnFrame(float seconds) override;

    float Speed = 0;
    const Input* input = nullptr;
};

/// Quits on the back key.
class Quit final : public Component {
    void OnEnable() override;
};

/// Scrolls the texture of its renderer.
class screen_scrool_001 final : public Component {
public:
    static void Describe(Type<screen_scrool_001>& type);

private:
    void OnFirstFrame() override;
    void OnFrame(float seconds) override;

    float scrollSpeed = 0.25f;
    Ref<MeshRenderer> rend;
};

}  // namespace ossmark
