/*
 * Turns a type name or an address into a template, and the template into an injected layer
 * component. The Create calls end in CreateAt and give null when there is no template, while
 * OpenNamed treats that as an error and throws.
 */
#include "interface/framework/UIFactory.h"

#include "engine/content/Content.h"
#include "engine/content/Node.h"
#include "engine/scene/World.h"

namespace ossmark {
namespace {

std::string AddressOf(std::string_view typeName) {
    // "PopupCarClaim" gives "Screens/PopupCarClaim.prefab".
    return fmt::format("Screens/{}.prefab", typeName);
}

}  // namespace

UILayerComponent* UIFactory::Create(const UILayerComponent& like) {
    return CreateNamed(like.GetType().name);
}

UILayerComponent* UIFactory::Create(const AssetRef& address) {
    return CreateAt(address.address);
}

SceneObject* UIFactory::LoadAsset(std::string_view typeName) const {
    return LoadAt(AddressOf(typeName));
}

SceneObject* UIFactory::LoadAt(const std::string& address) const {
    // Asks first, so that a missing template comes back as null and the caller can decide.
    return world.GetContent().Exists(address) ? &world.GetContent().LoadTemplate(address) : nullptr;
}

UILayerComponent* UIFactory::CreateAt(const std::string& address) {
    const SceneObject* source = LoadAt(address);
    // The template's root has to carry a UILayerComponent, as Require counts on it.
    return source ? &diContainer.Instantiate(*source).Require<UILayerComponent>() : nullptr;
}

UILayerComponent* UIFactory::CreateNamed(std::string_view typeName) {
    return CreateAt(AddressOf(typeName));
}

UILayerComponent& UIFactory::OpenNamed(std::string_view typeName) {
    UILayerComponent* created = CreateNamed(typeName);
    if (!created) throw ContentError(fmt::format("There is no file \"{}\"", AddressOf(typeName)));
    created->Show();
    return *created;
}

}  // namespace ossmark
