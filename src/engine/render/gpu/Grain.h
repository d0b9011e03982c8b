#pragma once

#include "engine/render/Gl.h"

namespace ossmark {

/// The repeating detail of land, round a middle grey: gravel in red, ripples in green, dried cracks in blue and paving
/// in alpha.
gl::Texture MakeGrain();

}  // namespace ossmark
