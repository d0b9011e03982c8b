/*
 * Builds the objects of a template in two passes. Apply walks the node and what lies below it,
 * makes objects and components, and queues the maps with their fields in `pending`. Load then
 * publishes the root and reads the queue, when every object that a field can name exists. The
 * queue points into the node, which must therefore outlive Load. Nothing resets `pending` or
 * `made`, so both count for as long as the loader lives.
 */
#include "engine/content/TemplateLoader.h"

#include <map>

#include "engine/content/TypeRegistry.h"

namespace ossmark {
namespace {

/// The components of one object by type, in their order, so that each of many is found without a search.
class ComponentsByType {
public:
    explicit ComponentsByType(const SceneObject& object) : object(object) {}

    /// The same as Reader::FindComponent, with what was added to the object since the last call.
    Component* Find(std::string_view name) {
        const auto components = object.Components();
        // Goes on where the last call stopped, so components may be appended between calls.
        // Removing one would shift the rest and leave a dangling pointer here, which is why Apply
        // makes this index after its removals.
        for (; seen < components.size(); ++seen) {
            byType[components[seen]->GetType().name].push_back(components[seen].get());
        }
        const auto [type, number] = Reader::ComponentKey(name);
        const auto found = byType.find(type);
        if (number < 1 || found == byType.end() || std::ssize(found->second) < number) return nullptr;
        return found->second[number - 1];
    }

private:
    const SceneObject& object;
    size_t seen = 0;
    std::map<std::string_view, std::vector<Component*>> byType;
};

/// Objects in a tree, its root counted.
size_t CountObjects(const SceneObject& object) {
    size_t count = 1;
    for (const auto& child : object.Children()) count += CountObjects(*child);
    return count;
}

}  // namespace

void TemplateLoader::Load(const Node& node, const std::string& address, Content::LoadedTemplate& loaded) {
    std::unique_ptr<SceneObject> root = Start(node);
    // "Enemies/Hound.prefab" gives "Hound". This comes before Apply so that a "name" in the file
    // wins.
    root->name = Path(address).stem();
    Apply(node, *root);
    // From here on other templates can refer to this one, even those that its own fields load.
    loaded.root = std::move(root);
    // Read in the order of queueing, so a field under "set" overrides the same one under
    // "components". A "remove" inside "set" can take away a component queued earlier; such entries
    // are skipped.
    for (const auto& [component, fields] : pending) {
        if (component) ReadFields(*fields, *component, *loaded.root);
    }
    loaded.complete = true;
}

void TemplateLoader::Unload(const std::string& address) {
    content.templates.erase(address);
    // A count of 1 means that the cache alone holds the asset. The template is erased first, so
    // that its own hold no longer counts.
    std::erase_if(content.assets, [](const auto& entry) { return entry.second.asset.use_count() == 1; });
}

std::unique_ptr<SceneObject> TemplateLoader::Start(const Node& node) {
    std::unique_ptr<SceneObject> object = StartFromBase(node);
    // The whole clone of a base counts. Where a root without a base has children that each use a
    // base of 300 objects, the 66th brings the sum to 19,801 and the 67th fails.
    made += CountObjects(*object);
    if (made > maxTemplateObjects)
        node.Fail(fmt::format("its template makes more than {} objects", maxTemplateObjects));
    return object;
}

std::unique_ptr<SceneObject> TemplateLoader::StartFromBase(const Node& node) {
    const Node* base = node.Find("base");
    if (!base) return std::make_unique<SceneObject>(content.world, "Object");
    const auto known = content.templates.find(base->Text());
    // A template that is still loading may already be in the map. A clone of it would lack objects
    // or fields, so a circle of bases fails here.
    if (known != content.templates.end() && !known->second.complete) {
        base->Fail(fmt::format("the base \"{}\" itself needs this file", base->Text()));
    }
    return content.LoadTemplate(base->Text(), base).Clone();
}

void TemplateLoader::Apply(const Node& node, SceneObject& object) {
    node.AllowKeys({"name", "base", "active", "tag", "layer", "position", "rotation", "scale", "remove", "components",
                    "children", "set"});
    if (const Node* name = node.Find("name")) object.name = name->Text();
    if (const Node* active = node.Find("active")) object.activeSelf = active->Bool();
    if (const Node* tag = node.Find("tag")) object.tag = tag->Text();
    if (const Node* layer = node.Find("layer")) object.layer = content.LayerNamed(layer->Text(), layer);
    if (const Node* position = node.Find("position")) object.SetLocalPosition(position->AsVec3());
    if (const Node* rotation = node.Find("rotation")) object.SetLocalRotation(rotation->AsRotation());
    if (const Node* scale = node.Find("scale")) object.SetLocalScale(scale->AsVec3());

    // Stands in for a key that is not given: a null node has no items and no entries, so the loops
    // below do nothing. It is static because `part` returns a reference.
    static const Node nothing;
    const auto part = [&](std::string_view key) -> const Node& { return node.Find(key) ? node[key] : nothing; };
    // The order matters. Removals come first, so numbers count what is left: with the first of
    // three BoxColliders removed, "BoxCollider#2" is the former third. "set" comes last, so its
    // paths reach the components and children made here.
    for (const Node& path : part("remove").Items()) Remove(path, object);
    ComponentsByType components(object);
    for (const Node& entry : part("components").Entries()) ApplyComponent(entry, object, components.Find(entry.Key()));
    // Each entry makes a new child, even where the base has one of that name; changing an existing
    // child is the work of "set". The child is adopted before its node is applied, so that ".." in
    // its paths finds this object.
    for (const Node& child : part("children").Items()) Apply(child, object.Adopt(Start(child)));
    for (const Node& entry : part("set").Entries()) ApplySetting(entry, object);
}

void TemplateLoader::ApplyComponent(const Node& entry, SceneObject& object, Component* component) {
    if (!component) {
        // The number served the search alone: a "BoxCollider#2" that was not found adds one
        // BoxCollider.
        const std::string typeName = entry.Key().substr(0, entry.Key().find('#'));
        const TypeInfo* type = content.types.FindComponent(typeName);
        if (!type) entry.Fail(fmt::format("unknown component type \"{}\"", typeName));
        component = &object.AddComponent(*type);
    }
    pending.push_back({component, &entry});
}

void TemplateLoader::ApplySetting(const Node& entry, SceneObject& object) {
    const Reader::Target target = Reader::Walk(entry, object, entry.Key());
    if (target.component) {
        pending.push_back({target.component, &entry});
    } else if (entry.Find("base")) {
        entry.Fail("an object that exists cannot be given another base");
    } else {
        Apply(entry, *target.object);
    }
}

void TemplateLoader::Remove(const Node& path, SceneObject& object) {
    const Reader::Target target = Reader::Walk(path, object, path.Text());
    if (target.component) {
        // Refuses paths that go up as well, such as "..", since an ancestor would take this object
        // with it.
        target.object->Remove(*target.component);
    } else if (object.IsBelow(*target.object)) {
        path.Fail("an object cannot remove itself");
    } else {
        target.object->Detach();
    }
}

void TemplateLoader::ReadFields(const Node& fields, Component& component, SceneObject& root) {
    // "@" in a field starts from the component's own object, and "@/" from the root of this
    // template.
    Reader reader(content, &root, &component.GetObject());
    for (const Node& entry : fields.Entries()) {
        if (entry.Key() == "enabled") {
            component.SetEnabled(entry.Bool());
        } else {
            // The cast to void* gives the start of the whole object, from which field offsets
            // count. A Component pointer may lie further in.
            component.GetType().ReadField(entry, dynamic_cast<void*>(&component), reader);
        }
    }
}

}  // namespace ossmark
