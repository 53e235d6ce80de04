// Laying textures over a model's faces, once, when it is built.
#pragma once

#include "util/numbers.h"

#include <span>

namespace nuvo {

struct model;
struct modelsource;

// Refuses mappings that could not be followed. The counts of vertices and faces are sound.
void checkmappings(const modelsource& source);

// Gives the textured faces their ids and coordinates. The model has its positions and faces, and
// the table holds its index for each of the source's faces.
void maketexturecoordinates(model& made, const modelsource& source, std::span<const i32> facetable);

} // namespace nuvo
