#include "interface/framework/UIFactory.h"

#include "engine/content/Content.h"
#include "engine/content/Node.h"
#include "engine/scene/World.h"

namespace ossmark {

UILayerComponent* UIFactory::Create(const UILayerComponent& like) {
    return CreateNamed(like.GetType().name);
}

UILayerComponent* UIFactory::Create(const AssetRef& address) {
    return CreateNamed(Path(address.address).stem().string());
}

SceneObject* UIFactory::LoadAsset(std::string_view typeName) const {
    const std::string address = fmt::format("Screens/{}.prefab", typeName);
    return world.GetContent().Exists(address) ? &world.GetContent().LoadTemplate(address) : nullptr;
}

UILayerComponent* UIFactory::CreateNamed(std::string_view typeName) {
    const SceneObject* source = LoadAsset(typeName);
    return source ? &diContainer.Instantiate(*source).Require<UILayerComponent>() : nullptr;
}

UILayerComponent& UIFactory::OpenNamed(std::string_view typeName) {
    UILayerComponent* created = CreateNamed(typeName);
    if (!created) throw ContentError(fmt::format("There is no file \"Screens/{}.prefab\"", typeName));
    created->Show();
    return *created;
}

}  // namespace ossmark
