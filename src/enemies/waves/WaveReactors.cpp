/*
 * Three components that subscribe to OnWaveStarted when created and compare the wave's index with
 * their own. An index of 2 lets waves 0 and 1 pass and reacts to wave 2 or any later one.
 */
#include "enemies/waves/WaveReactors.h"

#include "enemies/waves/SpawnManagerWaves.h"
#include "engine/content/Type.h"

namespace ossmark {

void OnWaveActivateChanger::Describe(Type<OnWaveActivateChanger>& type) {
    type.Field("waveIndex", &OnWaveActivateChanger::waveIndex)
        .Field("associatedBehaviour", &OnWaveActivateChanger::associatedBehaviour)
        .Field("newEnableState", &OnWaveActivateChanger::newEnableState);
}

void OnWaveActivateChanger::OnCreate() {
    Listen(SpawnManagerWaves::OnWaveStarted, [this](int wave, bool) {
        // Applied again at each later wave, so a state changed by others in between is
        // overwritten.
        if (wave >= waveIndex && associatedBehaviour) associatedBehaviour->SetEnabled(newEnableState);
    });
}

void OnWaveDeactivator::Describe(Type<OnWaveDeactivator>& type) {
    type.Field("deactivateMinWaveIndex", &OnWaveDeactivator::deactivateMinWaveIndex);
}

void OnWaveDeactivator::OnCreate() {
    waveStarted = SpawnManagerWaves::OnWaveStarted.Subscribe([this](int wave, bool) {
        if (wave < deactivateMinWaveIndex) return;
        // Dropping the subscription first makes this happen once: an object that is switched on
        // again later stays on through the following waves.
        waveStarted.Reset();
        GetObject().SetActive(false);
    });
}

void OnWaveRemovable::Describe(Type<OnWaveRemovable>& type) {
    type.Field("deactivateMinWaveIndex", &OnWaveRemovable::deactivateMinWaveIndex);
}

void OnWaveRemovable::OnCreate() {
    Listen(SpawnManagerWaves::OnWaveStarted, [this](int wave, bool) {
        if (wave >= deactivateMinWaveIndex) GetObject().Destroy();
    });
}

}  // namespace ossmark
