// Adding, dimming and removing views, and what they do to a colour.
#include "ground/groundmap.h"
#include "ground/splitground.h"

#include <cmath>

namespace nuvo {
namespace {

// The tiles of the map that lie within a view's reach, and their entries in its mask.
class maskwalk {
public:
    // The right shift rounds down, so a coordinate just below 0 falls in tile -1, not tile 0,
    // before the range is cut to the map. A view that misses the map leaves from beyond to on some
    // axis; eachlit then visits nothing and the mask's length isn't checked.
    maskwalk(const groundmap& map, const viewdescription& view, int reach) : mask(view.mask) {
        const auto first = [&](int centre) { return wrapsubtract(centre, reach) >> map.tileshift; };
        const auto last = [&](int centre) { return wrapadd(centre, reach) >> map.tileshift; };
        const auto [x, y, z] = view.position;
        from = {std::max(first(x), 0), std::max(first(z), 0)};
        to = {std::min(last(x), map.width - 1), std::min(last(z), map.depth - 1)};
        // A view over tiles x -1..3 and z -2..2 meets the map at z 0, so skipped is 2 * 4 = 8.
        if (from.x <= to.x && from.z <= to.z) {
            // A row in front of the map takes up one entry less than the view is wide, and a tile
            // beside the map none at all.
            skipped = (i64{from.z} - first(z)) * (i64{last(x)} - first(x));
            // eachlit reads the mask without looking at its size, so the whole walk must fit:
            // after 8 skipped entries, 4 by 3 tiles need a mask of 20.
            checklength("mask", static_cast<i64>(mask.size()),
                        skipped + (to.x - from.x + 1) * (to.z - from.z + 1));
        }
    }

    // Calls visit(place, entry) for the tiles whose entry is not 0.
    template <class visitor>
    void eachlit(visitor&& visit) const {
        // Tiles whose entry is 0 use up an entry too, or those after them would read the wrong
        // one.
        auto next = static_cast<std::size_t>(skipped);
        for (int z = from.z; z <= to.z; ++z) {
            for (int x = from.x; x <= to.x; ++x) {
                if (const i32 entry = mask[next++]; entry != 0) {
                    visit(gridplace{x, z}, entry);
                }
            }
        }
    }

private:
    std::span<const i32> mask;
    gridplace from, to; // both included
    i64 skipped = 0;
};

// Gets a tile ready for a first view that lights only one half of it.
void dividetile(groundmap& map, gridplace at, i32 maskentry) {
    // Entries of 0 and whole don't come here, as eachlit and addview keep them out; what isn't
    // near or far belongs to the main diagonal.
    const bool anti = maskentry == static_cast<i32>(tilehalf::nearside) ||
                      maskentry == static_cast<i32>(tilehalf::farside);
    const diagonal along = anti ? diagonal::anti : diagonal::main;
    // Refers to the map's own pointer, so classifyhalves runs on whatever tile splittile leaves
    // there.
    std::unique_ptr<complexground>& tile = map.tiles[map.tileindex(at)];
    if (needssplit(*tile)) {
        splittile(tile, map, at, along);
    }
    tile->classifyhalves(map, at, along);
}

// Cut points are rounded, and must still count as lying on the line.
constexpr float diagonalslack = 0.01F;
// The line is x + z = 128, counted from the tile's origin. A corner exactly on it passes both
// limits, so it doesn't decide the side; the triangle's other corners do.
constexpr float nearsidelimit = 128.001F;
constexpr float farsidelimit = 127.99F;

// A triangle belongs to a half only if all three corners do; one that crosses the line is whole.
// On the main diagonal, corners (0, 0), (0, 128) and (128, 128) give z - x of 0, 128 and 0, hence
// leftof.
tilehalf halfof(const std::array<vector3, 3>& corners, diagonal along) {
    const auto all = [&](auto holds) { return std::all_of(corners.begin(), corners.end(), holds); };
    if (along == diagonal::main) {
        return all([](vector3 p) { return p.z - p.x >= -diagonalslack; })   ? tilehalf::leftof
               : all([](vector3 p) { return p.x - p.z >= -diagonalslack; }) ? tilehalf::rightof
                                                                            : tilehalf::whole;
    }
    return all([](vector3 p) { return p.x + p.z <= nearsidelimit; })  ? tilehalf::nearside
           : all([](vector3 p) { return p.x + p.z >= farsidelimit; }) ? tilehalf::farside
                                                                      : tilehalf::whole;
}

} // namespace

// The result is indexed by triangle, so dividetile calls this after any split. Corners are taken
// relative to the tile's origin because halfof's limits are, and their height plays no part.
void complexground::classifyhalves(const groundmap& map, gridplace at, diagonal along) {
    halves = allocatedmemory<tilehalf>(*map.pool, drawablecount());
    const vector3 origin = map.originof(at);
    walkdrawable([&](const storedtriangle& triangle) {
        const auto local = [&](int corner) {
            const vector4& vertex = vertexof(triangle, corner);
            return vector3{vertex.x - origin.x, 0, vertex.z - origin.z};
        };
        halves[triangle.index] = halfof({local(0), local(1), local(2)}, along);
    });
}

// min(2 * cos(angle of incidence) * (1 - (distance / reach)^2), 1), in 256ths.
u16 groundmap::cornerviewvalue(gridplace corner, worldpoint from, int reach) const {
    // At half the reach the falloff is 0.75; light at 60 degrees to a unit normal then gives 2 *
    // 0.5 * 0.75, stored as 192. A view exactly on the corner makes facing NaN, which fails the
    // test against 0, so the value is 0.
    const auto [x, y, z] = vector3::of(wrapsubtract(from.x, toworld(corner.x)),
                                       wrapsubtract(from.y, heights[cornerindex(corner)]),
                                       wrapsubtract(from.z, toworld(corner.z)));
    const float distance = std::sqrt(z * z + y * y + x * x);
    const float unit = 1 / distance;
    const float share = distance / static_cast<float>(reach);
    const float falloff = std::max(1 - share * share, 0.0F);
    const vector4& normal = normals[cornerindex(corner)];
    const float facing = (normal.z * (z * unit) + normal.y * (y * unit)) + normal.x * (x * unit);
    const float value = (facing > 0 ? facing : 0) * falloff * 2;
    return truncatetoint((value < 1 ? value : 1) * fullintensity);
}

// Does nothing when no free view is left. Otherwise it walks the mask twice: first to count the
// records needed, then to fill them.
void groundmap::addview(const viewdescription& description) {
    needbuilddata();
    if (freeviews.alone()) {
        return;
    }
    const int reach = wrapsubtract(description.radius, tilesize / 2);
    // Made before a view leaves the free list, so a mask that is too short throws with both lists
    // unchanged.
    const maskwalk walk(*this, description, reach);

    // The intensity isn't set here: the view keeps what its slot holds until setviewintensities
    // runs.
    auto& view = static_cast<groundview&>(*freeviews.prev);
    view.linkinto(registeredviews);
    view.key = description.key;
    view.colour = description.colour;

    // The tiles for which this is the first view share one block of records.
    int unlit = 0;
    // This count is an upper bound, since the second walk passes over tiles whose four corner
    // values are all 0.
    walk.eachlit([&](gridplace at, i32) {
        unlit += tileat(at) != nullptr && tileat(at)->views() == nullptr ? 1 : 0;
    });
    const allocatedmemory<groundviewrecord> records(*pool, unlit);
    int nextrecord = 0;

    walk.eachlit([&](gridplace at, i32 maskentry) {
        groundviewrecord::entry added{indexof(view), static_cast<tilehalf>(maskentry), {}};
        for (int i = 0; i < tilecorners; ++i) {
            added.values[i] = cornerviewvalue(cornersof(at)[i], description.position, reach);
        }
        // Tested before the tile is divided or given a record, so a view that adds no light leaves
        // it unchanged.
        if (tileat(at) == nullptr || added.values == decltype(added.values){}) {
            return;
        }
        if (tileat(at)->views() == nullptr) {
            // Later calls ask tileat again, because splittile is handed the map's pointer and may
            // put another tile there.
            if (maskentry != static_cast<i32>(tilehalf::whole)) {
                dividetile(*this, at, maskentry);
            }
            tileat(at)->viewrecords = records;
            tileat(at)->viewrecord = nextrecord++;
        }
        tileat(at)->views()->add(added);
    });
}

int groundmap::viewcount() {
    int count = 0;
    for (listcursor<groundview> cursor(registeredviews); cursor.next() != nullptr;) {
        ++count;
    }
    return count;
}

// Takes one value for each registered view, in list order, so the caller must pass at least
// viewcount() of them. Each is held to 0..1: 0.5 is stored as 128, and 3 as 256.
void groundmap::setviewintensities(std::span<const float> values) {
    auto next = values.begin();
    for (listcursor<groundview> cursor(registeredviews); groundview* view = cursor.next();) {
        const float value = *next++;
        view->intensity = truncatetoint((value < 1 ? std::max(value, 0.0F) : 1) * fullintensity);
    }
}

// Removes the first view with this key; an unknown key changes nothing.
void groundmap::removeview(i32 key) {
    listcursor<groundview> cursor(registeredviews);
    groundview* view = cursor.next();
    while (view != nullptr && view->key != key) {
        view = cursor.next();
    }
    if (view == nullptr) {
        return;
    }
    view->linkinto(freeviews);
    // Tiles name a view by its index, so the index must leave every record before the slot is used
    // again, or the next view there would light the old tiles.
    for (const auto& tile : tiles.span()) {
        if (groundviewrecord* record = tile ? tile->views() : nullptr) {
            record->remove(indexof(*view));
            if (record->count == 0) {
                tile->viewrecords.release();
            }
        }
    }
}

// A full record drops the new view without a sign, and the tile stays unlit by it.
void groundviewrecord::add(const entry& added) {
    if (count < capacity) {
        entries[count++] = added;
    }
}

// The remaining entries keep their order; those from count on are leftovers and must not be read.
void groundviewrecord::remove(u8 view) {
    const auto isremoved = [&](const entry& each) { return each.view == view; };
    count = std::remove_if(entries.begin(), entries.begin() + count, isremoved) - entries.begin();
}

pixel groundviewrecord::relight(const groundmap& map, pixel colour, u16 x, u16 z,
                                tilehalf half) const {
    // With a tileshift of 7, going from 200 to 100 at part 64 gives 200 + (-6400 >> 7) = 150.
    const auto mix = [&](u16 from, u16 to, u16 part) {
        return static_cast<u16>(from + (wrapmultiply(to - from, part) >> map.tileshift));
    };
    u32 red = redof(colour);
    u32 green = greenof(colour);
    u32 blue = blueof(colour);
    for (const auto& [index, mask, values] : std::span(entries).first(count)) {
        if (mask == tilehalf::whole || mask == half) {
            const groundview& view = map.viewat(index);
            // Values 0 and 3 are blended along x, then 1 and 2, and the two results along z.
            const u32 value = mix(mix(values[0], values[3], x), mix(values[1], values[2], x), z);
            const u32 strength = value * view.intensity / fullintensity;
            // Scales the original colour, not the running sum, so the order of views doesn't
            // matter. A view's red of 255 at strength 256 adds 99 to a red of 100.
            red += redof(view.colour) * strength * redof(colour) >> 16;
            green += greenof(view.colour) * strength * greenof(colour) >> 16;
            blue += blueof(view.colour) * strength * blueof(colour) >> 16;
        }
    }
    const auto saturate = [](u32 channel) { return std::min<u32>(channel, 255); };
    return clampcolour(makepixel(0, saturate(red), saturate(green), saturate(blue)));
}

} // namespace nuvo
