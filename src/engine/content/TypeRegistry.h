#pragma once

#include "engine/content/Type.h"

namespace ossmark {

/// The component types and the kinds of asset file that content can name. Each folder adds its own in its *Types.cpp.
class TypeRegistry {
public:
    template <std::derived_from<Component>... T>
    void Add() {
        (Add(TypeOf<T>()), ...);
    }

    /// `extension` as in ".model".
    template <class T>
    void AddAsset(std::string_view extension) {
        AddAsset(extension, AssetKindOf<T>());
    }

    [[nodiscard]] const TypeInfo* FindComponent(std::string_view name) const;
    [[nodiscard]] const AssetKind* FindAsset(std::string_view extension) const;

private:
    void Add(const TypeInfo& type);
    void AddAsset(std::string_view extension, const AssetKind& kind);

    std::map<std::string_view, const TypeInfo*> components;
    std::map<std::string_view, const AssetKind*> assets;
};

}  // namespace ossmark
