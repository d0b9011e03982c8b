/*
 * Finds the object or component that a path names. A path without "@" loads a template; the others
 * are walked name by name from the file's root or from the object itself. A path that leads
 * nowhere fails at the place where it was written.
 */
#include "engine/content/Reader.h"

#include "base/Strings.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"

namespace ossmark {

Reader::Target Reader::Resolve(const Node& place, std::string_view path) const {
    if (!path.starts_with('@')) return {&content.LoadTemplate(std::string(path), &place)};
    if (!root) place.Fail("only a template can refer to its objects with \"@\"");
    // The "/" left at the front of "@/Turret" gives an empty first name, which Walk skips. A bare
    // "@" leaves an empty path and so names the object itself.
    return Walk(place, path.starts_with("@/") ? *root : *self, path.substr(1));
}

Reader::Target Reader::Walk(const Node& place, SceneObject& start, std::string_view path) {
    Target target{&start};
    for (const std::string_view name : Split(path, '/')) {
        if (name.empty() || name == ".") continue;
        if (target.component) place.Fail(fmt::format("nothing lies below a component, as in \"{}\"", path));
        // A child comes before a component of the same name.
        if (SceneObject* next = name == ".." ? target.object->Parent() : target.object->Find(name)) {
            target.object = next;
        } else if (!(target.component = FindComponent(*target.object, name))) {
            place.Fail(fmt::format("{} has no child or component \"{}\"", target.object->FullName(), name));
        }
    }
    return target;
}

Component* Reader::FindComponent(const SceneObject& object, std::string_view name) {
    auto [type, remaining] = ComponentKey(name);
    // The number falls with each component of the type. From 0, as "#0" or "#x" give, it goes to
    // -1 and beyond, so nothing is found.
    for (const auto& component : object.Components()) {
        if (component->GetType().name == type && --remaining == 0) return component.get();
    }
    return nullptr;
}

std::pair<std::string_view, int> Reader::ComponentKey(std::string_view name) {
    const size_t mark = name.find('#');
    return {name.substr(0, mark), mark == name.npos ? 1 : ParseNumber<int>(name.substr(mark + 1)).value_or(0)};
}

}  // namespace ossmark
