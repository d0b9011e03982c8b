#pragma once

#include "engine/content/Content.h"
#include "engine/content/Node.h"
#include "engine/scene/Ref.h"

namespace ossmark {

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

    std::unique_ptr<SceneObject> Start(const Node& node);
    void Apply(const Node& node, SceneObject& object);
    /// Fills in `component`, or a new one where it is null.
    void ApplyComponent(const Node& entry, SceneObject& object, Component* component);
    void ApplySetting(const Node& entry, SceneObject& object);
    static void Remove(const Node& path, SceneObject& object);
    void ReadFields(const Node& fields, Component& component, SceneObject& root);

    Content& content;
    std::vector<PendingFields> pending;
};

}  // namespace ossmark
