/*
 * Builds a skin's models from palettes and lists of parts for each bone, then hands them to the
 * MeshRenderers below an Outfit by object name.
 */
#include "engine/render/Outfit.h"

#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"

namespace ossmark {

void Skin::Read(const Node& node, Reader& reader) {
    node.AllowKeys({"base", "palette", "bones"});
    // Brings the base's palettes and parts along, so it must precede the additions below.
    if (const Node* base = node.Find("base")) *this = *reader.content.Load<Skin>(base->Text(), base);
    // Goes in front, since an earlier palette wins.
    if (const Node* palette = node.Find("palette")) palettes.insert(palettes.begin(), *palette);
    if (const Node* bones = node.Find("bones")) {
        for (const Node& bone : bones->Entries())
            std::ranges::copy(bone.Items(), std::back_inserter(parts[bone.Key()]));
    }
    // Inherited bones are assembled again too, because a new palette may recolour them.
    for (const auto& [bone, list] : parts) {
        models[bone] = std::make_shared<Model>(Model::Assemble(list, palettes, reader.content));
    }
}

void Outfit::Describe(Type<Outfit>& type) {
    type.Field("skin", &Outfit::skin);
}

void Outfit::OnCreate() {
    if (!skin) return;
    for (MeshRenderer* renderer : GetObject().GetComponentsInChildren<MeshRenderer>(true)) {
        const std::string_view name = renderer->GetObject().name;
        // Without an underscore, find gives npos and substr keeps the whole name.
        const auto found = skin->models.find(name.substr(0, name.find('_')));
        if (found != skin->models.end()) renderer->model = found->second;
    }
}

}  // namespace ossmark
