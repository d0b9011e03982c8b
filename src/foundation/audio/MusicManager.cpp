/*
 * Raises music events as interface layers are shown. The phase flag keeps a second action or menu
 * layer in a row from starting the same music again.
 */
#include "foundation/audio/MusicManager.h"

#include "engine/content/Type.h"
#include "interface/framework/UILayerComponent.h"

namespace ossmark {

void MusicManager::Describe(Type<MusicManager>& type) {
    type.Field("enterAP", &MusicManager::enterAP).Field("enterMenu", &MusicManager::enterMenu);
    type.Field("endWin", &MusicManager::endWin).Field("endLoose", &MusicManager::endLoose);
}

void MusicManager::OnFirstFrame() {
    Listen(UILayerComponent::OnUILayerShown, &MusicManager::OnLayerShown);
    // Raised directly, because the flag starts out false and the first menu layer would raise
    // nothing.
    enterMenu.Raise();
}

void MusicManager::OnLayerShown(const UILayerComponent& layer) {
    switch (layer.Music()) {
        case LayerMusic::Action:
            if (!std::exchange(isInActionPhase, true)) enterAP.Raise();
            break;
        case LayerMusic::Menu:
            if (std::exchange(isInActionPhase, false)) enterMenu.Raise();
            break;
        // A result is not checked against the flag, so each such layer raises its cue.
        case LayerMusic::Win: endWin.Raise(); break;
        case LayerMusic::Lose: endLoose.Raise(); break;
        case LayerMusic::Unchanged: break;
    }
}

}  // namespace ossmark
