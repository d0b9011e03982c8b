/*
 * Registers the interface's components, and sprites as an asset type, with a registry in a single
 * call. A new interface type has to be included here and added to a list below for this call to
 * register it.
 */
#include "engine/ui/UITypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FrameRateOverlay.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/WorldAnchor.h"

namespace ossmark {

void AddUITypes(TypeRegistry& types) {
    types.Add<Canvas, CanvasGroup, Mask, Rect, Layout, WorldAnchor>();
    types.Add<UIImage, Text, Polyline, Rays>();
    types.Add<Button, Toggle, ToggleGroup, Slider, SliderGrip, TextInput, Dropdown, ScrollView>();
    types.Add<Appear, Pulse, Flash, FrameRateOverlay>();
    // Sprites are added as an asset under their file extension, apart from the components above.
    types.AddAsset<Sprite>(".sprite");
}

}  // namespace ossmark
