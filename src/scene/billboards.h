// Sprites that stand at the centres of a model's faces.
#pragma once

#include "scene/model.h"
#include "scene/projectedvertex.h"

namespace nuvo {

// Writes every billboard's place and size on the screen.
void placebillboards(model& mesh, const matrix& modelview, const projection& view, int divisor);

// Draws one where it was last placed. May call Java.
void drawfacebillboard(const model& mesh, int index);

} // namespace nuvo
