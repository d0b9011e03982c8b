/*
 * Registers the render components and ties the .model, .material and .skin extensions to the asset
 * types that read them.
 */
#include "engine/render/RenderTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outfit.h"

namespace ossmark {

void AddRenderTypes(TypeRegistry& types) {
    types.Add<Camera, Halo, Lighting, MeshRenderer, Outfit, PointLight>();
    types.AddAsset<Model>(".model");
    types.AddAsset<Material>(".material");
    types.AddAsset<Skin>(".skin");
}

}  // namespace ossmark
