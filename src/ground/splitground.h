#pragma once

#include "ground/tile.h"

namespace nuvo {

// A tile whose triangles are cut along a diagonal, so that a view can light one half of it.
class splitground final : public complexground {
public:
    // Takes the source over, unless it throws.
    splitground(memorymanager& pool, const groundscratch& pieces,
                std::unique_ptr<complexground>& uncut);

    // The top view shows the tile as it was built.
    void drawtriangles(renderer& with, const groundmap& map, gridplace at,
                       const topviewsquare& square) const override {
        source->drawtriangles(with, map, at, square);
    }

private:
    std::unique_ptr<complexground> source;
};

// True for a tile that has triangles to draw and has not been cut before.
bool needssplit(const complexground& tile);

// Puts a splitground in the tile's place. A tile whose pieces would have too many vertices stays.
void splittile(std::unique_ptr<complexground>& tile, const groundmap& map, gridplace at,
               diagonal along);

} // namespace nuvo
