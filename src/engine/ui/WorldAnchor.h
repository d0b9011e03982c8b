#pragma once

#include "engine/ui/Widget.h"

namespace ossmark {

/// Centres the Canvas beside it on the spot of the screen where the main camera sees their object.
class WorldAnchor final : public Widget {
public:
    void Restyle(Look& look) const override;
};

}  // namespace ossmark
