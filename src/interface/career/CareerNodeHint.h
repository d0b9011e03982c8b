#pragma once

#include "engine/scene/Component.h"

namespace ossmark {

class Text;

/// Says for a moment why a node is locked, on the side that has room for it.
class CareerNodeHint final : public Component {
public:
    static void Describe(Type<CareerNodeHint>& type);

    /// While a hint is up this changes its text, but not its time.
    void Show(const std::string& hint);

private:
    Routine HideLater();

    Ref<SceneObject> hintUp;
    Ref<SceneObject> hintDown;
    Ref<Text> hintUpText;
    Ref<Text> hintDownText;
    float timeout = 1;
    RoutineId hiding = 0;
};

}  // namespace ossmark
