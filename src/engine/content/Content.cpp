/*
 * Finds, parses and keeps the data of the content folder. Layers, palettes and strings are read on
 * construction; templates and assets wait until they are asked for and then stay in maps by
 * address. Each of those maps gets its entry before the reading starts, so an unfinished entry
 * found again means that a file needs itself. If reading fails the entry is erased, and a later
 * request starts afresh.
 */
#include "engine/content/Content.h"

#include "engine/content/TemplateLoader.h"
#include "engine/content/TypeRegistry.h"

namespace ossmark {
namespace {

const std::string layersAddress = "Layers.yaml";

// With a node the error points to the place that asked; without one it is the bare problem.
[[noreturn]] void Fail(const Node* from, const std::string& problem) {
    if (from) from->Fail(problem);
    throw ContentError(problem);
}

}  // namespace

Content::Content(World& world, const TypeRegistry& types, Path folder)
    : world(world), types(types), folder(std::move(folder)) {
    const Node layerList = Parse(layersAddress);
    if (layerList.Items().size() > 32) layerList.Fail("there can be 32 layers at most");
    // A layer's number is its place in this list, so moving a name changes the number.
    for (const Node& name : layerList.Items()) layers.push_back(name.Text());
    // Palettes are added in sorted order. A colour may be given by the name of one added before
    // it, but not of one that comes later.
    for (const std::string& address : List("Colors")) AddPalette(Parse(address));
    for (const std::string& address : List("Strings")) localization.AddTable(Parse(address));
}

// Defined here because the header only declares SceneObject, and the owning pointers need the
// whole type to delete it.
Content::~Content() = default;

void Content::AddPalette(const Node& palette) {
    Reader reader(*this);
    for (const Node& entry : palette.Entries()) {
        // emplace leaves an existing colour alone and reports it, so a repeated name fails and
        // does not depend on file order.
        if (!colors.emplace(entry.Key(), ReadAs<Color>(entry, reader)).second) {
            entry.Fail(fmt::format("\"{}\" is in another palette too", entry.Key()));
        }
    }
}

SceneObject& Content::LoadTemplate(const std::string& address, const Node* from) {
    // Comes before the extension test, so a template from AddTemplate is found by its made-up
    // address. Only the root is looked at, not `complete`: a template still being read can be had
    // as soon as its root exists.
    if (const auto found = templates.find(address); found != templates.end()) {
        if (!found->second.root) Fail(from, fmt::format("\"{}\" is needed by one of its own bases", address));
        return *found->second.root;
    }
    if (!address.ends_with(".prefab") && !address.ends_with(".scene")) {
        Fail(from, fmt::format("\"{}\" is not a template's address", address));
    }
    return ReadTemplate(Parse(address, from), address);
}

SceneObject& Content::AddTemplate(const std::string& text) {
    std::string address;
    // Counting starts at the number of templates and goes on past names in use: with three loaded
    // it tries "Text3", then "Text4".
    for (size_t number = templates.size(); address.empty() || templates.contains(address); ++number) {
        address = fmt::format("Text{}", number);
    }
    return ReadTemplate(Node::Parse(text, address), address);
}

SceneObject& Content::ReadTemplate(const Node& node, const std::string& address) {
    try {
        // templates[address] makes the empty entry that LoadTemplate recognises as being read.
        // Passing a reference to it is sound while other templates load, because adding to a
        // std::map moves no entries.
        TemplateLoader(*this).Load(node, address, templates[address]);
    } catch (...) {
        templates.erase(address);
        throw;
    }
    return *templates[address].root;
}

std::shared_ptr<const void> Content::Load(const std::string& address, const AssetKind& kind, const Node* from) {
    if (const auto found = assets.find(address); found != assets.end()) {
        // Kinds are compared by address. This also guards the cast to T in the typed Load.
        if (found->second.kind != &kind) Fail(from, fmt::format("\"{}\" is another kind of asset", address));
        if (!found->second.asset) Fail(from, fmt::format("\"{}\" needs itself", address));
        return found->second.asset;
    }
    const Node node = Parse(address, from);
    const std::shared_ptr<void> asset = kind.create();
    // Must come before kind.read: an asset that asks for itself then finds an entry without an
    // asset and fails, where it would otherwise recurse without end.
    assets[address].kind = &kind;
    try {
        Reader reader(*this);
        kind.read(node, asset.get(), reader);
    } catch (...) {
        assets.erase(address);
        throw;
    }
    // The asset is stored only once it is fully read, so no one is given a half-read one.
    return assets[address].asset = asset;
}

Node Content::Parse(const std::string& address, const Node* from) const {
    if (!Exists(address)) Fail(from, fmt::format("there is no file \"{}\" in {}", address, folder.string()));
    return Node::Parse(ReadTextFile(folder / address, maxContentFileSize), address);
}

bool Content::Exists(const std::string& address) const {
    std::error_code unreadable;
    // With an error code, a path that cannot be examined counts as absent and does not throw.
    return std::filesystem::is_regular_file(folder / address, unreadable);
}

std::vector<std::string> Content::List(const std::string& subfolder) const {
    std::vector<std::string> addresses;
    std::error_code missing;
    // A folder that cannot be opened gives an empty range, so content may do without Colors or
    // Strings.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / subfolder, missing)) {
        if (entry.is_regular_file()) addresses.push_back(entry.path().lexically_relative(folder));
    }
    // Directory order is unspecified; sorting makes the palettes and tables load in the same order
    // everywhere.
    std::ranges::sort(addresses);
    return addresses;
}

void Content::Check(const std::string& address) {
    const std::string extension = Path(address).extension();
    if (extension == ".prefab" || extension == ".scene") {
        LoadTemplate(address);
    } else if (const AssetKind* kind = types.FindAsset(extension)) {
        // A registered extension decides before the rule for plain files below, which are accepted
        // here without being read.
        Load(address, *kind);
    } else if (extension != ".yaml" && !address.starts_with("Colors/") && !address.starts_with("Strings/")) {
        throw ContentError(fmt::format("{}: unknown kind of file", address));
    }
}

Layer Content::LayerNamed(std::string_view name, const Node* from) const {
    const auto found = std::ranges::find(layers, name);
    if (found == layers.end()) Fail(from, fmt::format("there is no layer \"{}\" in {}", name, layersAddress));
    return {static_cast<int>(found - layers.begin())};
}

const Color* Content::FindColor(std::string_view name) const {
    const auto found = colors.find(name);
    // Null means there is no such colour, which leaves the caller free to try another form. The
    // pointer is into the map and stays good as more colours are added.
    return found == colors.end() ? nullptr : &found->second;
}

}  // namespace ossmark
