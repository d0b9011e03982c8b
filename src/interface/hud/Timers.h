#pragma once

#include "engine/content/Localization.h"
#include "engine/scene/Component.h"

namespace ossmark {

class Countdown;
class LooseTime;
class Text;
class UIImage;

/// The time that is left, which throbs in the last seconds.
class UILooseContainer final : public Component {
public:
    static void Describe(Type<UILooseContainer>& type);

private:
    void OnEnable() override;
    void Show(const LooseTime& condition);

    Ref<Text> timeText;
    Ref<UIImage> timeBg;
    float blinkTimeStart = 15;
};

/// Counts down to each main wave and announces it.
class UIWaveCountTimer final : public Component {
public:
    static void Describe(Type<UIWaveCountTimer>& type);

private:
    void OnCreate() override;
    void OnWavePrepared(int wave, float seconds, bool isMain);
    void OnWaveStarted(int wave, bool isMain);
    Routine CountDown(int wave, float seconds);

    Ref<SceneObject> waveCounter;
    Ref<Text> textField;
    LocalizedString localizedWaveTimer;
    LocalizedString localizedWavStart;
    float waveStartTimeVisible = 1;
    Ref<Countdown> audio;
    RoutineId prepareTimer = 0;
};

}  // namespace ossmark
