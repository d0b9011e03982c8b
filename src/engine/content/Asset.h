#pragma once

#include <memory>
#include <string>

namespace ossmark {

/// Data that is read once and shared. In content it is a file's address, or the data itself in place.
template <class T>
using Asset = std::shared_ptr<const T>;

/// The address of a template that is loaded only when it is needed, with Content::LoadTemplate.
struct AssetRef {
    explicit operator bool() const { return !address.empty(); }
    auto operator<=>(const AssetRef&) const = default;

    std::string address;
};

/// An AssetRef whose template carries a T on its root. That is checked when it is read, and nothing is loaded for it.
template <class T>
struct AssetRefTo : AssetRef {};

/// The address of a scene, for World::LoadScene.
struct SceneRef {
    explicit operator bool() const { return !address.empty(); }

    std::string address;
};

}  // namespace ossmark
