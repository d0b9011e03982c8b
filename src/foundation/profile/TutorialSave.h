/*
 * Declares the tutorial chunk, whose data the save manager loads and other code reads as a public
 * field.
 */
#pragma once

#include "base/Event.h"
#include "foundation/save/ISaveable.h"

namespace ossmark {

class SaveManager;

/// Which tutorials the player has seen.
class TutorialSave final : public ISaveable {
public:
    struct TutorialData {
        bool isPerkTutorialShown = false;
    };

    void Construct(SaveManager& saveManager);
    void MarkToSave();

    [[nodiscard]] Chunks Type() const override { return Chunks::TUTORIAL_SAVE; }
    void Write(SaveObject& writer) const override;
    void Read(const SaveObject& reader, int version) override;
    void FirstLaunch() override;

    // A change made here marks nothing by itself, so MarkToSave has to follow it.
    TutorialData tutorialData;

private:
    // Null until Construct, which must therefore run before MarkToSave or FirstLaunch.
    SaveManager* saveManager = nullptr;
    Subscription nodeStateChanged;
};

}  // namespace ossmark
