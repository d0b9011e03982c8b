#pragma once

#include "engine/content/Localization.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace ossmark {

class Career;
class Countdown;
class Graphic;
class Text;
class VisualDatabase;

/// Counts down to the start of a mission below its main goal, and then switches itself off.
class CountDownText final : public Component {
public:
    /// An echo of the number that swells and fades after each change.
    struct CountdownShadow {
        static void Describe(Type<CountdownShadow>& type);
        void Update(float seconds);

        Ref<Text> shadowText;
        Curve shadowScale;
        Curve shadowAlpha;
        float timeFromChange = 0;
        Vec3 initialScale{1};
    };

    static void Describe(Type<CountDownText>& type);
    void Construct(VisualDatabase& catalogue, Career& progress);

    [[nodiscard]] bool IsDone() const { return timePassed >= static_cast<float>(timerSeconds); }

    Event<> OnDone;

private:
    void OnFirstFrame() override;
    void OnFrame(float seconds) override;
    void SetTime(int seconds);

    Ref<Text> winConditionText;
    Ref<Text> mainText;
    CountdownShadow shadow1, shadow2;
    Ref<Countdown> audio;

    /// Hidden when the count reaches 0.
    std::vector<Ref<Graphic>> graphics;
    int timerSeconds = 3;
    LocalizedString goText;
    float timePassed = 0;
    int lastSeconds = 0;
    const VisualDatabase* visualDB = nullptr;
    Career* career = nullptr;
};

}  // namespace ossmark
