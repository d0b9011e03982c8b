#pragma once

#include "engine/scene/Component.h"

namespace ossmark {

class Text;
class UIImage;

/// One statistic of a car, with what an upgrade would add to it.
class GarageDualStatBar final : public Component {
public:
    static void Describe(Type<GarageDualStatBar>& type);

    /// An `upgrade` of 0 shows no preview.
    void Setup(float current, float upgrade);

    Ref<Text> statValue;
    Ref<UIImage> valueBar;
    /// Optional.
    Ref<UIImage> upgradeBar;
    float maxStatValue = 1;
    /// Exaggerates the gain.
    float upgradeMultiplier = 1;
};

}  // namespace ossmark
