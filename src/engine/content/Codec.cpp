/*
 * Reads the plain kinds of field from nodes, and does the untemplated work behind the codecs for
 * references, assets, enums and calls. Problems are reported through the node at fault, so that
 * the error points into the content. Files with a "base" are followed recursively, the furthest
 * base first, and a chain of the files passed on the way stops a circle. Whether a template's root
 * carries a type is worked out from parsed files alone, without loading the template.
 */
#include "engine/content/Codec.h"

#include <fmt/format.h>

#include <map>

#include "base/Strings.h"
#include "engine/content/TypeRegistry.h"

namespace ossmark {
namespace {

// The extension is used only for the check. For a scene, "Menu" needs a file "Menu.scene", but the
// address handed back is still "Menu". The result refers to the node's own text, so it must be
// copied before the node goes.
const std::string& ExistingAddress(const Node& node, std::string_view extension, const Reader& reader) {
    const std::string file = node.Text() + std::string(extension);
    if (!reader.content.Exists(file)) node.Fail(fmt::format("there is no file \"{}\"", file));
    return node.Text();
}

// `chain` holds the files on the way to `base`, which must not be one of them.
void AddToChain(const Node& base, std::vector<std::string>& chain) {
    if (std::ranges::find(chain, base.Text()) != chain.end()) {
        base.Fail(fmt::format("the base \"{}\" itself needs this file", base.Text()));
    }
    chain.push_back(base.Text());
}

// How many components of each type the loader puts on a template's root, found from its file and its bases' without
// making anything: the template may be the one that is being read, or one that refers back to it. `chain` holds the
// files on the way.
void AddRootTypes(const Node& file, Reader& reader, std::vector<std::string>& chain,
                  std::map<const TypeInfo*, int>& types) {
    // Bases are counted first because the file's own "remove" and "components" change what they
    // gave.
    if (const Node* base = file.Find("base")) {
        AddToChain(*base, chain);
        AddRootTypes(reader.content.Parse(base->Text(), base), reader, chain, types);
    }
    const TypeRegistry& registry = reader.content.Types();
    for (const Node& path : file.Find("remove") ? file["remove"].Items() : std::span<const Node>()) {
        const auto [name, number] = Reader::ComponentKey(path.Text());
        const TypeInfo* type = registry.FindComponent(name);
        // A number above the count removes nothing, which keeps the count from going below zero.
        if (type && number > 0 && types[type] >= number) --types[type];
    }
    for (const Node& entry : file.Find("components") ? file["components"].Entries() : std::span<const Node>()) {
        const auto [name, number] = Reader::ComponentKey(entry.Key());
        const TypeInfo* type = registry.FindComponent(name);
        if (!type) entry.Fail(fmt::format("unknown component type \"{}\"", name));
        // A numbered key that the count already covers means a component that is there, so it adds
        // none. With two from the base, number 2 leaves two and number 3 makes three; a number of
        // zero or less adds one every time.
        if (number <= 0 || types[type] < number) ++types[type];
    }
}

void ReadDerivedFields(const Node& node, const TypeInfo& type, void* asset, Reader& reader,
                       std::vector<std::string>& chain) {
    // The base is read into the same asset before this node's entries, so the nearer file wins. If
    // A is based on B and B on C, the order is C, B, A.
    if (const Node* base = node.Find("base")) {
        AddToChain(*base, chain);
        ReadDerivedFields(reader.content.Parse(base->Text(), base), type, asset, reader, chain);
    }
    for (const Node& entry : node.Entries()) {
        // "base" is skipped as it is not a field of the type.
        if (entry.Key() != "base") type.ReadField(entry, asset, reader);
    }
}

}  // namespace

void ReadValue(const Node& node, bool& value, Reader&) {
    value = node.Bool();
}

void ReadValue(const Node& node, int& value, Reader&) {
    value = node.Int();
}

void ReadValue(const Node& node, float& value, Reader&) {
    value = node.Float();
}

void ReadValue(const Node& node, double& value, Reader&) {
    // Parsing as a double keeps digits that a float would lose. The fallback is an argument of
    // value_or, so node.Float() runs even when the parse succeeds.
    value = ParseNumber<double>(node.Text()).value_or(node.Float());
}

void ReadValue(const Node& node, std::string& value, Reader&) {
    value = node.IsNull() ? "" : node.Text();
}

void ReadValue(const Node& node, Vec2& value, Reader&) {
    value = node.AsVec2();
}

void ReadValue(const Node& node, Vec3& value, Reader&) {
    value = node.AsVec3();
}

void ReadValue(const Node& node, Vec4& value, Reader&) {
    value = node.AsVec4();
}

void ReadValue(const Node& node, Quat& value, Reader&) {
    value = node.AsRotation();
}

void ReadValue(const Node& node, Layer& value, Reader& reader) {
    value = reader.content.LayerNamed(node.Text(), &node);
}

void ReadValue(const Node& node, LayerMask& value, Reader& reader) {
    // Starts from an empty mask, so the names replace an earlier value and do not add to it.
    value = {};
    // A single name is treated as a list of one.
    for (const Node& name : node.IsScalar() ? std::span(&node, 1) : node.Items()) {
        value = value | ReadAs<Layer>(name, reader);
    }
}

void ReadValue(const Node& node, AssetRef& value, Reader& reader) {
    value.address = node.IsNull() ? "" : ExistingAddress(node, "", reader);
}

void ReadValue(const Node& node, SceneRef& value, Reader& reader) {
    value.address = node.IsNull() ? "" : ExistingAddress(node, ".scene", reader);
}

void ReadValue(const Node& node, LocalizedString& value, Reader& reader) {
    value = {};
    if (node.IsNull()) return;
    const LocalizedString* found = reader.content.GetLocalization().Find(node.Text());
    if (!found) node.Fail(fmt::format("unknown string key \"{}\"", node.Text()));
    value = *found;
}

void ReadValue(const Node& node, Color& value, Reader& reader) {
    if (node.IsList()) {
        // Three channels get an alpha of 1.
        const Vec4 channels = node.Items().size() == 3 ? Vec4(node.AsVec3(), 1) : node.AsVec4();
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const std::string_view text = node.Text();
    const std::string_view name = text.substr(0, text.find(' '));
    // Palette names come before hex digits, so a palette colour called "ff8800" would hide the
    // literal one.
    const Color* named = reader.content.FindColor(name);
    const std::optional<Color> color = named ? *named : ParseColor(name);
    if (!color) node.Fail(fmt::format("unknown colour \"{}\"", name));
    // For "rust 0.5" the name is "rust" and the rest, trimmed, is "0.5", which replaces the
    // colour's own alpha. Without a space the name is the whole text and the alpha stays.
    value = name == text ? *color : color->WithAlpha(node.WithText(Trim(text.substr(name.size()))).Float());
}

size_t ReadEnumIndex(const Node& node, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, std::string_view(node.Text()));
    if (found == names.end()) node.Fail(fmt::format("\"{}\" is not one of {}", node.Text(), fmt::join(names, ", ")));
    return found - names.begin();
}

void CheckRootCarries(const Node& node, std::string_view type, Reader& reader) {
    // The chain begins with the template itself, so a base that leads back to it fails at once.
    std::vector<std::string> chain{node.Text()};
    std::map<const TypeInfo*, int> types;
    AddRootTypes(reader.content.Parse(node.Text(), &node), reader, chain, types);
    const auto isOne = [&](const auto& counted) {
        const auto& [found, count] = counted;
        // The count is tested because looking a type up in the map adds an entry of zero, and a
        // removed component leaves one as well.
        return count > 0 && (found->name == type || std::ranges::find(found->bases, type) != found->bases.end());
    };
    if (std::ranges::none_of(types, isOne))
        node.Fail(fmt::format("there is no {} on the root of \"{}\"", type, node.Text()));
}

// Returns exactly the pointer that `cast` gave, for the first component it accepts. The caller
// must turn it back into that same pointer type, since it may differ in address from the Component
// pointer.
void* ReadReference(const Node& node, Reader& reader, std::string_view type, void* (*cast)(Component*)) {
    const Reader::Target target = reader.Resolve(node, node.Text());
    for (const auto& component : target.object->Components()) {
        if (target.component && target.component != component.get()) continue;
        if (void* found = cast(component.get())) return found;
    }
    node.Fail(fmt::format("there is no {} at \"{}\"", type, node.Text()));
}

void ReadDerivedFields(const Node& node, const TypeInfo& type, void* asset, Reader& reader) {
    // The chain starts empty as the node's own address is not known here. A file based on itself
    // is therefore caught one step later, when its name comes up for the second time.
    std::vector<std::string> chain;
    ReadDerivedFields(node, type, asset, reader, chain);
}

std::shared_ptr<const void> ReadAsset(const Node& node, const AssetKind& kind, Reader& reader) {
    if (node.IsNull()) return nullptr;
    // Text is an address, and goes through Content so that all users of the file share one asset.
    if (node.IsScalar()) return reader.content.Load(node.Text(), kind, &node);
    std::shared_ptr<void> asset = kind.create();
    // Data in place makes a new asset for each node. It gets a Reader made from the content alone,
    // as Content::Load does for a file, so the enclosing template plays no part in it.
    Reader outsideTemplate(reader.content);
    kind.read(node, asset.get(), outsideTemplate);
    return asset;
}

void ReadCalls(const Node& node, std::vector<BoundCall>& calls, Reader& reader, const std::type_info& passed) {
    // The calls replace those from a base; an empty list is the way to drop them.
    calls.clear();
    for (const Node& call : node.IsScalar() ? std::span(&node, 1) : node.Items()) {
        calls.push_back(BoundCall::Read(call, reader, passed));
    }
}

}  // namespace ossmark
