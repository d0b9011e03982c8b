#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Files.h"
#include "engine/content/Asset.h"
#include "engine/content/Localization.h"
#include "engine/content/TypeInfo.h"
#include "engine/math/Color.h"
#include "engine/scene/Layer.h"

namespace ossmark {

class SceneObject;
class TypeRegistry;
class World;

/// How an asset type is made and read.
struct AssetKind {
    std::shared_ptr<void> (*create)();
    void (*read)(const Node& node, void* asset, Reader& reader);
};

/// Defined in Codec.h.
template <class T>
const AssetKind& AssetKindOf();

/// The most bytes that one content file holds: the largest shipped is some 20 KB.
inline constexpr uint64_t maxContentFileSize = 1 << 20;

/// The files of the content folder, each read once, when it is first asked for. An address is a path below the folder.
/// Whatever is wrong with a file is a ContentError.
class Content {
public:
    Content(World& world, const TypeRegistry& types, Path folder);
    ~Content();

    /// A ".prefab" or ".scene" file. `from` is the place that errors about the address point to.
    SceneObject& LoadTemplate(const std::string& address, const Node* from = nullptr);
    SceneObject& LoadTemplate(const AssetRef& reference) { return LoadTemplate(reference.address); }

    /// A template that is in no file.
    SceneObject& AddTemplate(const std::string& text);

    /// The caller includes Type.h.
    template <class T>
    Asset<T> Load(const std::string& address, const Node* from = nullptr) {
        return std::static_pointer_cast<const T>(Load(address, AssetKindOf<T>(), from));
    }
    std::shared_ptr<const void> Load(const std::string& address, const AssetKind& kind, const Node* from = nullptr);

    /// The file's text as a tree; not kept.
    [[nodiscard]] Node Parse(const std::string& address, const Node* from = nullptr) const;
    [[nodiscard]] bool Exists(const std::string& address) const;

    /// The addresses of all files below a folder, sorted.
    [[nodiscard]] std::vector<std::string> List(const std::string& subfolder = "") const;

    /// Loads a file as whatever its extension is registered for.
    void Check(const std::string& address);

    [[nodiscard]] Layer LayerNamed(std::string_view name, const Node* from = nullptr) const;

    /// A colour of the palettes: every file in content/Colors, each a map from name to "rrggbb".
    [[nodiscard]] const Color* FindColor(std::string_view name) const;

    [[nodiscard]] Localization& GetLocalization() { return localization; }
    [[nodiscard]] const TypeRegistry& Types() const { return types; }
    [[nodiscard]] const Path& Folder() const { return folder; }

private:
    friend class TemplateLoader;

    struct LoadedTemplate {
        std::unique_ptr<SceneObject> root;
        bool complete = false;
    };

    struct LoadedAsset {
        std::shared_ptr<const void> asset;
        const AssetKind* kind;
    };

    void AddPalette(const Node& palette);
    SceneObject& ReadTemplate(const Node& node, const std::string& address);

    World& world;
    const TypeRegistry& types;
    Path folder;
    std::vector<std::string> layers;
    std::map<std::string, Color, std::less<>> colors;
    Localization localization;
    std::map<std::string, LoadedAsset> assets;
    std::map<std::string, LoadedTemplate> templates;
};

}  // namespace ossmark
