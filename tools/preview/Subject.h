#pragma once

#include <optional>
#include <string>

#include "engine/render/DrawList.h"

namespace ossmark {

class Content;
class SceneObject;

/// What a model, a template or a scene looks like as it is written. Nothing in it runs.
struct Subject {
    Subject(Content& content, const std::string& address);

    /// Adds all that `other` draws, moved.
    void Add(const Subject& other, const Pose& pose);

    /// Leaves out what is see-through, unless there is nothing else.
    [[nodiscard]] Bounds Measure() const;
    [[nodiscard]] size_t TriangleCount(Model::Layer layer) const;

    DrawList list;
    std::optional<View> camera;

private:
    void Collect(const SceneObject& object);
};

}  // namespace ossmark
