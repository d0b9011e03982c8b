#pragma once

#include "engine/content/Content.h"
#include "engine/content/Node.h"
#include "engine/scene/Ref.h"

namespace ossmark {

/// The objects that one template makes, those of its bases and of theirs counted: a file can use another many times,
/// so a few small files could otherwise make more than any memory holds.
inline constexpr size_t maxTemplateObjects = 20'000;

/// Reads one template: first its objects and components, then their fields, which can so refer to any of them.
class TemplateLoader {
public:
    explicit TemplateLoader(Content& content) : content(content) {}

    void Load(const Node& node, const std::string& address, Content::LoadedTemplate& loaded);

    /// Frees a template, and every asset that nothing holds any longer. They are read again when asked for.
    void Unload(const std::string& address);

private:
    struct PendingFields {
        Ref<Component> component;
        const Node* fields;
    };

    /// An object for the node, from its base where it has one: with what else the template made, no more than
    /// maxTemplateObjects.
    std::unique_ptr<SceneObject> Start(const Node& node);
    std::unique_ptr<SceneObject> StartFromBase(const Node& node);
    void Apply(const Node& node, SceneObject& object);
    /// Fills in `component`, or a new one where it is null.
    void ApplyComponent(const Node& entry, SceneObject& object, Component* component);
    void ApplySetting(const Node& entry, SceneObject& object);
    static void Remove(const Node& path, SceneObject& object);
    void ReadFields(const Node& fields, Component& component, SceneObject& root);

    Content& content;
    std::vector<PendingFields> pending;
    size_t made = 0;
};

}  // namespace ossmark
