/*
 * Reads a material from a node and gives access to some of its fields by property name. A scalar
 * node is the address of a shared asset, which is copied; a map sets fields one by one. Unknown
 * property names end in FailOn.
 */
#include "engine/render/Material.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/content/Type.h"

namespace ossmark {
namespace {

[[noreturn]] void FailOn(std::string_view property) {
    throw std::invalid_argument(fmt::format("A material has no such property: {}", property));
}

// A pointer to member lets SetFloat and GetFloat share this one list of names.
float Material::*FloatProperty(std::string_view property) {
    if (property == "_Rim") return &Material::rim;
    if (property == "_Arc") return &Material::arc;
    if (property == "_GlowIntensity") return &Material::glow;
    if (property == "_GlitchIntensity") return &Material::glitch;
    FailOn(property);
}

}  // namespace

void Material::Read(const Node& node, Reader& reader) {
    if (node.IsScalar()) {
        *this = *reader.content.Load<Material>(node.Text(), &node);
        return;
    }
    node.AllowKeys({"base", "blend", "color", "glow", "rim", "arc", "glitch", "scanLines"});
    const auto read = [&]<class T>(std::string_view key, T& field) {
        if (const Node* value = node.Find(key)) Codec<T>::Read(*value, field, reader);
    };
    // The base replaces the whole material, so it must come before the keys that override it: a
    // base with glow 2 and a glow of 0.5 here end at 0.5.
    read("base", *this);
    read("blend", blend);
    read("color", color);
    read("glow", glow);
    read("rim", rim);
    read("arc", arc);
    read("glitch", glitch);
    read("scanLines", scanLines);
    // Comes after the base, whose name it replaces.
    name = node.Place();
}

void Material::SetFloat(std::string_view property, float value) {
    this->*FloatProperty(property) = value;
}

float Material::GetFloat(std::string_view property) const {
    return this->*FloatProperty(property);
}

void Material::SetTextureOffset(std::string_view property, const Vec2& offset) {
    if (property != "_MainTex") FailOn(property);
    textureOffset = offset;
}

}  // namespace ossmark
