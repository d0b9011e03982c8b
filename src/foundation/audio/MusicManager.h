#pragma once

#include "engine/content/BoundEvent.h"
#include "engine/scene/Component.h"

namespace ossmark {

class UILayerComponent;

/// Switches the music by the screens and popups that are shown.
class MusicManager final : public Component {
public:
    static void Describe(Type<MusicManager>& type);

    BoundEvent<> enterAP;
    BoundEvent<> enterMenu;
    BoundEvent<> endWin;
    BoundEvent<> endLoose;

private:
    void OnFirstFrame() override;
    void OnLayerShown(const UILayerComponent& layer);

    /// Stays set through a mission's result and a restart, until a menu is shown.
    bool isInActionPhase = false;
};

}  // namespace ossmark
