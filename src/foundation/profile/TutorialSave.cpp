/*
 * Keeps the tutorial chunk and marks it for saving whenever a career node's state changes.
 */
#include "foundation/profile/TutorialSave.h"

#include "foundation/save/SaveManager.h"
#include "interface/career/CareerNode.h"

namespace ossmark {

void TutorialSave::Construct(SaveManager& saveManager) {
    this->saveManager = &saveManager;
    // The pointer is set first because registering can run FirstLaunch at once, which marks
    // through it.
    saveManager.RegisterChunk(*this);
    nodeStateChanged = CareerNode::OnNodeStateChanged.Subscribe([this] { MarkToSave(); });
}

void TutorialSave::MarkToSave() {
    saveManager->MarkToSave(Chunks::TUTORIAL_SAVE);
}

void TutorialSave::FirstLaunch() {
    tutorialData = {};
    MarkToSave();
}

}  // namespace ossmark
