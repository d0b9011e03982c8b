#pragma once

#include "engine/content/Codec.h"

namespace ossmark {

/// One layer other than the default. In content it is the layer's name.
class SingleLayer {
public:
    void Read(const Node& node, Reader& reader) { Set(ReadAs<Layer>(node, reader).index); }

    [[nodiscard]] int LayerIndex() const { return layer.index; }
    [[nodiscard]] LayerMask Mask() const { return layer; }

    /// Ignores anything but 1 to 31.
    void Set(int layerIndex) {
        if (layerIndex >= 1 && layerIndex <= 31) layer.index = layerIndex;
    }

private:
    Layer layer;
};

}  // namespace ossmark
