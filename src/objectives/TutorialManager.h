#pragma once

namespace ossmark {

class Career;
class TutorialSave;
class UIFactory;

/// Explains perks, once, at the start of the first mission that has them.
class TutorialManager {
public:
    TutorialManager(Career& career, const TutorialSave& tutorialSave, UIFactory& uiFactory)
        : career(career), tutorialSave(tutorialSave), uiFactory(uiFactory) {}

    void InitMission();

private:
    Career& career;
    const TutorialSave& tutorialSave;
    UIFactory& uiFactory;
};

}  // namespace ossmark
