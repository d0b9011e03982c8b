/*
 * Implements independent components that share no state with one another. Each acts through an
 * engine hook: on being enabled or disabled, on the first frame, on every frame or in a routine.
 * Those with settings expose them to content through Describe.
 */
#include "foundation/utilities/SceneScripts.h"

#include "base/Log.h"
#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace ossmark {

void ActivateDebugger::OnEnable() {
    LogInfo("Enable {}", GetObject().name);
}

void ActivateDebugger::OnDisable() {
    LogInfo("Disable {}", GetObject().name);
}

void GlitchControl::Describe(Type<GlitchControl>& type) {
    type.Field("glitchChance", &GlitchControl::glitchChance);
}

Routine GlitchControl::Glitch() {
    Material& hologram = GetObject().Require<MeshRenderer>().material;
    Random& random = GetRandom();
    while (true) {
        if (random.Value() <= glitchChance) {
            // Read before the change so that it can be put back below; otherwise each glitch would
            // dim the glow further.
            const float glow = hologram.GetFloat("_GlowIntensity");
            hologram.SetFloat("_GlitchIntensity", random.Range(0.07f, 0.1f));
            hologram.SetFloat("_GlowIntensity", glow * random.Range(0.14f, 0.44f));
            co_await Seconds{random.Range(0.05f, 0.1f)};
            hologram.SetFloat("_GlitchIntensity", 0);
            hologram.SetFloat("_GlowIntensity", glow);
        }
        // Runs after a glitch too, so two never follow without a pause. Without this wait a failed
        // draw would loop without ever yielding.
        co_await Seconds{0.1f};
    }
}

void PlayerController::Describe(Type<PlayerController>& type) {
    type.Field("Speed", &PlayerController::Speed);
}

void PlayerController::OnFrame(float seconds) {
    const auto held = [this](std::string_view key, std::string_view other) {
        // The larger of the two, not the sum, so holding both keys for one direction pushes no
        // harder than one.
        return std::max(input->Control(key).x, input->Control(other).x);
    };
    // Opposite keys cancel out: right and left held together give 0.
    const float horizontal = held("Keyboard/Right", "Keyboard/D") - held("Keyboard/Left", "Keyboard/A");
    const float vertical = held("Keyboard/Up", "Keyboard/W") - held("Keyboard/Down", "Keyboard/S");
    GetObject().Require<Rigidbody>().AddTorque(Vec3(horizontal, 0, vertical) * Speed * seconds);
}

void Quit::OnEnable() {
    // Tied to the enabled state, so a disabled component does not react to the key.
    ListenWhileEnabled(GetWorld().Get<Input>().backPressed, [this] { GetWorld().Quit(); });
}

void screen_scrool_001::Describe(Type<screen_scrool_001>& type) {
    type.Field("scrollSpeed", &screen_scrool_001::scrollSpeed);
}

void screen_scrool_001::OnFirstFrame() {
    rend = &GetObject().Require<MeshRenderer>();
}

void screen_scrool_001::OnFrame(float) {
    // Computed from the current time rather than added up per frame, so the frame length is not
    // needed: at speed 0.25 the offset is 2 after 8 seconds.
    rend->material.SetTextureOffset("_MainTex", {static_cast<float>(GetTime().now * scrollSpeed), 0});
}

}  // namespace ossmark
