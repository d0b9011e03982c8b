#pragma once

#include <map>

#include "engine/content/Asset.h"
#include "engine/content/Node.h"
#include "engine/scene/Component.h"

namespace ossmark {

class Reader;
struct Model;

/// A ".skin" file: a model for each kind of bone of a figure, in one palette. See docs/enemies.md.
struct Skin {
    void Read(const Node& node, Reader& reader);

    std::map<std::string, Asset<Model>, std::less<>> models;

private:
    // Kept for the skins that start from this one.
    std::vector<Node> palettes;
    std::map<std::string, std::vector<Node>> parts;
};

/// Gives the MeshRenderers below it the models of a skin. The objects "Leg", "Leg_L" and "Leg_R" all get "Leg".
class Outfit final : public Component {
public:
    static void Describe(Type<Outfit>& type);

private:
    void OnCreate() override;

    Asset<Skin> skin;
};

}  // namespace ossmark
