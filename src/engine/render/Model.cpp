/*
 * Reads a model by loading the shared palette and handing ReadModel a function that fetches the
 * files it includes.
 */
#include "engine/render/Model.h"

#include "engine/content/Type.h"
#include "engine/render/model/ModelReader.h"

namespace ossmark {
namespace {

/// The shared colour names, kept by the content like any asset.
struct PaletteFile {
    void Read(const Node& node, Reader&) { colors = node; }

    Node colors;
};

}  // namespace

void Model::Read(const Node& node, Reader& reader) {
    // Parses each address once per read. A std::map does not move its nodes, so references already
    // given out survive later insertions.
    std::map<std::string, Node> included;
    const ModelFiles files = [&](const Node& address) -> const Node& {
        const auto [entry, isNew] = included.try_emplace(address.Text());
        if (isNew) entry->second = reader.content.Parse(address.Text(), &address);
        return entry->second;
    };
    *this = ReadModel(node, reader.content.Load<PaletteFile>("Palette.yaml", &node)->colors, files);
}

}  // namespace ossmark
