#pragma once

#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundEngine.h"
#include "engine/scene/Component.h"

namespace ossmark {

/// Plays sound events on its object. A loop stops when the emitter is disabled; any other sound rings out.
class SoundEmitter final : public Component {
public:
    static void Describe(Type<SoundEmitter>& type);

    /// Plays `event`; a loop that is playing just goes on.
    void Play();
    void Stop();

    /// Plays another event, which nothing stops: "@/SoundEmitter.Post(ui_click)".
    void Post(const SoundName& other);

    SoundName event;
    bool playOnEnable = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<VoiceId> voice;
};

/// Sounds are heard from the object that has this.
class SoundListener final : public Component {
    void OnEnable() override;
};

}  // namespace ossmark
