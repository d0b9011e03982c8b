/*
 * Shows two clocks of the HUD: the time left before a loss, and the countdown to the next main
 * wave. The first redraws whenever its condition reports a change. The second runs a routine from
 * the moment a wave is prepared until it starts, then shows a start text for a while and hides.
 */
#include "interface/hud/Timers.h"

#include "enemies/waves/SpawnManagerWaves.h"
#include "engine/content/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "foundation/audio/Countdown.h"
#include "objectives/LooseConditions.h"

namespace ossmark {

void UILooseContainer::Describe(Type<UILooseContainer>& type) {
    type.Field("timeText", &UILooseContainer::timeText)
        .Field("timeBg", &UILooseContainer::timeBg)
        .Field("blinkTimeStart", &UILooseContainer::blinkTimeStart);
}

void UILooseContainer::OnEnable() {
    ListenWhileEnabled(LooseTime::OnValueChange, &UILooseContainer::Show);
}

void UILooseContainer::Show(const LooseTime& condition) {
    timeText->SetText(condition.ToString());
    const float left = condition.GetTimeLeft();
    if (left >= blinkTimeStart) return;
    // At 3.0 seconds left calm is 1, which gives normal size and black; at 2.5 it is 0, which
    // gives one and a half times the size and red. Each whole second starts the throb again.
    const float calm = std::cos(pi * (left - std::ceil(left)));
    timeText->GetObject().SetLocalScale(Vec3(Lerp(1.5f, 1.0f, calm)));
    timeBg->color = Lerp(Color{1, 0, 0, 1}, Color{0, 0, 0, 1}, calm);
}

void UIWaveCountTimer::Describe(Type<UIWaveCountTimer>& type) {
    type.Field("waveCounter", &UIWaveCountTimer::waveCounter)
        .Field("textField", &UIWaveCountTimer::textField)
        .Field("localizedWaveTimer", &UIWaveCountTimer::localizedWaveTimer)
        .Field("localizedWavStart", &UIWaveCountTimer::localizedWavStart)
        .Field("waveStartTimeVisible", &UIWaveCountTimer::waveStartTimeVisible)
        .Field("audio", &UIWaveCountTimer::audio);
}

void UIWaveCountTimer::OnCreate() {
    Listen(SpawnManagerWaves::OnWavePrepared, &UIWaveCountTimer::OnWavePrepared);
    Listen(SpawnManagerWaves::OnWaveStarted, &UIWaveCountTimer::OnWaveStarted);
    waveCounter->SetActive(false);
}

void UIWaveCountTimer::OnWavePrepared(int wave, float seconds, bool isMain) {
    if (!isMain) return;
    waveCounter->SetActive(true);
    prepareTimer = StartRoutine(CountDown(wave, seconds));
}

Routine UIWaveCountTimer::CountDown(int wave, float seconds) {
    for (int printed = -1; seconds > 0; seconds -= Time::physicsStep) {
        // Rounds up, so 2.4 seconds show as 3 and the count ends on 1, not 0. The text and sound
        // change only with the whole number, not on every physics step; -1 can't match a count, so
        // the first step prints.
        if (const int whole = static_cast<int>(std::ceil(seconds)); std::exchange(printed, whole) != whole) {
            if (wave >= 1) audio->PlayCountdown(whole);
            textField->SetText(localizedWaveTimer.Format(whole));
        }
        co_await PhysicsStep{};
    }
}

void UIWaveCountTimer::OnWaveStarted(int, bool isMain) {
    if (!isMain) return;
    // Stopped first, or a countdown with time left would write over the start text.
    StopRoutine(prepareTimer);
    waveCounter->SetActive(true);
    textField->SetText(localizedWavStart.text);
    audio->PlayNewWave();
    Delay(waveStartTimeVisible, [this] {
        // The next main wave may have been prepared during the delay, and its countdown needs the
        // counter to stay visible.
        if (!IsRunning(prepareTimer)) waveCounter->SetActive(false);
    });
}

}  // namespace ossmark
