// How a room stands its furniture: a model is loaded for an owner and, once loaded, instantiated; a piece's picture is
// put into its model's material. The home and the tree house stand their pieces this way.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace StageModel {

// A new instance of the model under `parent`. A model that cannot be had is reported and stands as an empty node, so
// that the room still opens and what rests on or beside the piece still finds its place.
Ref<Node> Instantiate(const std::string& path, Ref<Node> parent);

// Puts the loaded texture of `texturePath` into the material property of the model's first renderer (none when the
// asset is no texture). A model without a renderer is left as it is.
void SetTexture(Node& model, const std::string& property, const std::string& texturePath);

}  // namespace StageModel
