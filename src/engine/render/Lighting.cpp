/*
 * Registers the fields of the scene's lights and puts the lights into a DrawList. Lighting fills
 * the list's one atmosphere, while PointLight and Halo add an entry at their object's drawn
 * position. The values are read at each draw, so a changed field shows in the next list.
 */
#include "engine/render/Lighting.h"

#include "engine/content/Type.h"
#include "engine/render/DrawList.h"

namespace ossmark {

void Lighting::Describe(Type<Lighting>& type) {
    type.Field("sunColor", &Lighting::sunColor)
        .Field("sunIntensity", &Lighting::sunIntensity)
        .Field("sunElevation", &Lighting::sunElevation)
        .Field("sunAzimuth", &Lighting::sunAzimuth)
        .Field("skyColor", &Lighting::skyColor)
        .Field("bounceColor", &Lighting::bounceColor)
        .Field("hazeColor", &Lighting::hazeColor)
        .Field("hazeRange", &Lighting::hazeRange)
        .Field("exposure", &Lighting::exposure)
        .Field("vignette", &Lighting::vignette)
        .Field("shadowDistance", &Lighting::shadowDistance)
        .Field("grain", &Lighting::grain);
}

void Lighting::Draw(DrawList& list) const {
    // Copies only the Atmosphere part. Of several, the last to draw wins.
    list.atmosphere = *this;
}

void PointLight::Describe(Type<PointLight>& type) {
    type.Field("color", &PointLight::color)
        .Field("intensity", &PointLight::intensity)
        .Field("range", &PointLight::range);
}

void PointLight::Draw(DrawList& list) const {
    list.Add(DrawList::Light{GetObject().DrawnPose().position, range, color, intensity});
}

void Halo::Describe(Type<Halo>& type) {
    type.Field("color", &Halo::color).Field("radius", &Halo::radius);
}

void Halo::Draw(DrawList& list) const {
    const Pose pose = GetObject().DrawnPose();
    // Only the x scale counts: a radius of 2 at a scale of (3, 1, 1) gives 6.
    list.AddSprite(pose.position, radius * pose.scale.x, color, Blend::Additive);
}

}  // namespace ossmark
