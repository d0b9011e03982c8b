/*
 * Maps component names to types and file extensions to asset kinds. It keeps just pointers and
 * string views, so whatever is registered has to outlive the registry.
 */
#include "engine/content/TypeRegistry.h"

namespace ossmark {

void TypeRegistry::Add(const TypeInfo& type) {
    // emplace leaves an existing entry as it is, so adding the same TypeInfo again passes.
    if (components.emplace(type.name, &type).first->second != &type) {
        throw std::logic_error(fmt::format("Two component types are named {}", type.name));
    }
}

void TypeRegistry::AddAsset(std::string_view extension, const AssetKind& kind) {
    assets[extension] = &kind;
}

const TypeInfo* TypeRegistry::FindComponent(std::string_view name) const {
    const auto found = components.find(name);
    return found == components.end() ? nullptr : found->second;
}

const AssetKind* TypeRegistry::FindAsset(std::string_view extension) const {
    const auto found = assets.find(extension);
    return found == assets.end() ? nullptr : found->second;
}

}  // namespace ossmark
