/*
 * Turns elapsed time into whole seconds and refreshes the text, the sound and the two shadows when
 * that number drops. The first frame shows the starting number and the level's main goal. Later
 * frames go through SetTime on each drop, raise OnDone at zero and then deactivate the object.
 */
#include "interface/hud/CountDownText.h"

#include "engine/content/Type.h"
#include "engine/ui/Text.h"
#include "foundation/audio/Countdown.h"
#include "foundation/catalogue/VisualDatabase.h"
#include "foundation/profile/Career.h"

namespace ossmark {

void CountDownText::CountdownShadow::Describe(Type<CountdownShadow>& type) {
    type.Field("shadowText", &CountdownShadow::shadowText)
        .Field("shadowScale", &CountdownShadow::shadowScale)
        .Field("shadowAlpha", &CountdownShadow::shadowAlpha);
}

void CountDownText::CountdownShadow::Update(float seconds) {
    timeFromChange += seconds;
    shadowText->GetObject().SetLocalScale(initialScale * shadowScale.Evaluate(timeFromChange));
    shadowText->color.a = shadowAlpha.Evaluate(timeFromChange);
}

void CountDownText::Describe(Type<CountDownText>& type) {
    type.Field("winConditionText", &CountDownText::winConditionText)
        .Field("mainText", &CountDownText::mainText)
        .Field("shadow1", &CountDownText::shadow1)
        .Field("shadow2", &CountDownText::shadow2)
        .Field("audio", &CountDownText::audio)
        .Field("graphics", &CountDownText::graphics)
        .Field("timerSeconds", &CountDownText::timerSeconds)
        .Field("goText", &CountDownText::goText);
}

void CountDownText::Construct(VisualDatabase& catalogue, Career& progress) {
    visualDB = &catalogue;
    career = &progress;
}

void CountDownText::OnFirstFrame() {
    for (CountdownShadow* shadow : {&shadow1, &shadow2}) {
        // Kept because Update overwrites the local scale; multiplying the current scale by the
        // curve instead would compound from frame to frame.
        shadow->initialScale = shadow->shadowText->GetObject().LocalScale();
    }
    SetTime(timerSeconds);
    if (const LevelData* level = visualDB->FindLevel(career->GetCurrentSeasonState().currentNodeId)) {
        winConditionText->SetText(level->GetVisual(level->GetGoal(CAREER_DATA::Params::MAIN_GOAL))->countDownText.text);
    }
}

void CountDownText::OnFrame(float seconds) {
    timePassed += seconds;
    // Rounding up holds each number for a full second: with 3 seconds, 0.4 passed gives 3, 1.0
    // gives 2 and 3.0 gives 0.
    const int left = static_cast<int>(std::ceil(static_cast<float>(timerSeconds) - timePassed));
    // Once lastSeconds is 0 this branch is closed, so OnDone is raised a single time. A long frame
    // may skip numbers or go below zero, hence the clamp.
    if (left < lastSeconds && lastSeconds > 0) {
        SetTime(std::max(left, 0));
        if (left <= 0) OnDone.Raise();
    }
    // Negative from one second after zero, so the final text stays up for that second.
    if (left < 0) return GetObject().SetActive(false);
    shadow1.Update(seconds);
    shadow2.Update(seconds);
}

void CountDownText::SetTime(int seconds) {
    lastSeconds = seconds;
    // Without a goText the zero is treated like any other number, in both text and sound.
    const bool go = seconds == 0 && goText;
    if (go) {
        for (const Ref<Graphic>& graphic : graphics) graphic->SetEnabled(false);
        audio->PlayStart();
    } else {
        audio->PlayCountdown(seconds);
    }
    mainText->SetText(go ? goText.text : std::to_string(seconds));
    for (CountdownShadow* shadow : {&shadow1, &shadow2}) {
        shadow->shadowText->SetText(mainText->GetText());
        // Restarts both curves, so the shadows replay for the new number.
        shadow->timeFromChange = 0;
    }
}

}  // namespace ossmark
