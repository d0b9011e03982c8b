#pragma once

#include "engine/ui/Widget.h"

// The two walks over an object of the interface and all below it. `frame` is the object's own.
namespace ossmark {

void PaintTree(Painter& painter, const SceneObject& object, Look look);

/// The topmost object that takes or blocks a pointer.
SceneObject* HitTree(SceneObject& object, const Frame& frame, Vec2 pixel);

}  // namespace ossmark
