#pragma once

#include "engine/content/Node.h"

namespace ossmark {

class Component;
class Content;
class SceneObject;

/// What a value is read against: the content, and in a template the objects that "@" paths start from.
class Reader {
public:
    /// What a path names: an object, or one of its components.
    struct Target {
        SceneObject* object = nullptr;
        Component* component = nullptr;
    };

    explicit Reader(Content& content, SceneObject* root = nullptr, SceneObject* self = nullptr)
        : content(content), root(root), self(self) {}

    /// "@" is this object, "@./Barrel" lies below it, "@.." above it, "@/" is the file's root and "@/Turret/Barrel"
    /// lies below that. The last name may be a component's type. Without "@" it is a template's address.
    [[nodiscard]] Target Resolve(const Node& place, std::string_view path) const;

    /// The same for a path without "@" that starts at `start`.
    static Target Walk(const Node& place, SceneObject& start, std::string_view path);

    /// "BoxCollider" is the first of that type, "BoxCollider#2" the second.
    static Component* FindComponent(const SceneObject& object, std::string_view name);

    /// The type and the number of such a name: {"BoxCollider", 2}. A number that is not one is 0.
    static std::pair<std::string_view, int> ComponentKey(std::string_view name);

    Content& content;

private:
    SceneObject* root;
    SceneObject* self;
};

}  // namespace ossmark
