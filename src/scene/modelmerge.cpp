// Several models as one, so that a draw can sort all their faces together.
#include "scene/model.h"

#include <mutex>
#include <utility>

namespace nuvo {
namespace {

// Face corners are stored as u16, so every vertex index must fit: with 65535 vertices the last
// index is 65534.
constexpr int maxmergedvertices = 65535;
constexpr u8 defaultpriority = 10; // for the faces of a model that has none

// A null entry in the list is skipped, here and so in every pass over the sources.
template <class function>
void foreachsource(std::span<model* const> sources, function visit) {
    for (model* source : sources) {
        if (source != nullptr) {
            visit(*source);
        }
    }
}

// Compares with the room that is left instead of adding first, so the check itself can't overflow.
// With 65000 vertices merged there is room for 535, and a source of 600 throws before any count
// changes.
void addcounts(model& merged, const model& source) {
    if (source.facecount > maxmodelfaces - merged.facecount) {
        throw RuntimeException("numf invalid");
    }
    if (source.vertexcount > maxmergedvertices - merged.vertexcount) {
        throw RuntimeException("nump invalid");
    }
    merged.facecount += source.facecount;
    merged.texturedfacecount += source.texturedfacecount;
    merged.vertexcount += source.vertexcount;
    merged.drawnvertexcount += source.drawnvertexcount;
}

// Settles on one priority for all faces, or answers false if each needs its own.
bool agreeonpriority(model& merged, std::span<model* const> sources) {
    bool agreed = true;
    foreachsource(sources, [&](const model& source) {
        if (!source.facepriorities.isnull()) {
            // Faces with priorities of their own rule out a single one, whatever the other sources
            // have.
            agreed = false;
        } else if (merged.priority == nopriority) {
            // The first priority found is adopted and later ones must equal it: 5 and 5 agree, 5
            // and 6 do not.
            merged.priority = source.priority;
        } else {
            agreed = agreed && merged.priority == source.priority;
        }
    });
    return agreed;
}

// An optional array is there if any source has it, and stays 0 for the others.
void allocatearrays(model& merged, std::span<model* const> sources) {
    const auto allocate = [&](auto& array, i64 count) { array = {*merged.memorymanager, count}; };
    // Takes a pointer to a member. The test of the merged array stops a second source from
    // allocating it again.
    const auto allocateifany = [&](auto field, i64 count) {
        foreachsource(sources, [&](const model& source) {
            if (!(source.*field).isnull() && (merged.*field).isnull()) {
                allocate(merged.*field, count);
            }
        });
    };
    allocate(merged.positions, merged.vertexcount);
    allocate(merged.facea, merged.facecount);
    allocate(merged.faceb, merged.facecount);
    allocate(merged.facec, merged.facecount);
    allocate(merged.litcolours, merged.facecount);
    // Goes by agreement rather than by presence: two sources without the array but with different
    // priorities still need one here.
    if (!agreeonpriority(merged, sources)) {
        allocate(merged.facepriorities, merged.facecount);
    }
    allocateifany(&model::fhsl, merged.facecount);
    allocateifany(&model::facealpha, merged.facecount);
    allocateifany(&model::facetypes, merged.facecount);
    allocateifany(&model::textureids, merged.texturedfacecount);
    allocateifany(&model::texcoorda, merged.texturedfacecount);
    allocateifany(&model::texcoordb, merged.texturedfacecount);
    allocateifany(&model::texcoordc, merged.texturedfacecount);

    i64 billboardcount = 0;
    foreachsource(sources,
                  [&](const model& source) { billboardcount += source.billboards.count(); });
    // Both billboard arrays come together or not at all, with one element in each per billboard.
    if (billboardcount > 0) {
        allocate(merged.billboards, billboardcount);
        allocate(merged.billboardparams, billboardcount);
    }
}

// Consecutive elements of a source and their place in the merged model.
struct run {
    // from counts in the source, to in the merged model.
    int from, to, count;
};

// Appends source after source, keeping the textured faces and the drawn vertices in front.
class appender {
public:
    // The counts of the merged model must be final by now, as they fix where the rear parts begin.
    // If sources have 2 of 5 and 3 of 4 faces textured, textured faces fill 0 to 4, and the
    // untextured ones go to 5 to 7 and then to 8.
    explicit appender(model& merged)
        : merged(merged), nextuntextured(merged.texturedfacecount),
          nextundrawn(merged.drawnvertexcount) {}

    void append(const model& source) {
        const int split = source.texturedfacecount;
        const run textured = take(nexttextured, 0, split);
        const run untextured = take(nextuntextured, split, source.facecount);
        const run drawn = take(nextdrawn, 0, source.drawnvertexcount);
        const run undrawn = take(nextundrawn, source.drawnvertexcount, source.vertexcount);
        const run billboards = take(nextbillboard, 0, source.billboards.count());

        copy(source, drawn, &model::positions);
        copy(source, undrawn, &model::positions);
        // Corners refer to drawn vertices only, so the start of the drawn run is the one offset
        // that both kinds of face need.
        copyfaces(source, textured, drawn.to);
        copyfaces(source, untextured, drawn.to);
        copy(source, textured, &model::textureids, &model::texcoorda, &model::texcoordb,
             &model::texcoordc);
        copy(source, billboards, &model::billboards, &model::billboardparams);
        // A billboard names its face by index, which has to follow the face. With 3 textured faces
        // in the source and its untextured run going to 8, face 3 becomes 3 - 3 + 8 = 8.
        for (billboard& moved : merged.billboards.span().subspan(billboards.to, billboards.count)) {
            const run& faces = moved.face < split ? textured : untextured;
            moved.face = static_cast<u16>(moved.face - faces.from + faces.to);
        }
    }

private:
    // Reserves the elements from first up to end: the old value of next is their place, and next
    // moves on past them.
    static run take(int& next, int first, int end) {
        return {first, std::exchange(next, next + end - first), end - first};
    }

    // Of the arrays that the source has.
    void copy(const model& source, run part, auto... fields) {
        const auto copyone = [&](auto& to, const auto& from) {
            // An empty run must not index the arrays, which may be missing. Where the source has
            // elements to copy, allocatearrays has made room for them.
            if (part.count > 0 && !from.isnull()) {
                copyelements(&to[part.to], &from[part.from], part.count);
            }
        };
        (copyone(merged.*fields, source.*fields), ...);
    }

    void copyfaces(const model& source, run faces, int firstvertex) {
        for (const auto corner : {&model::facea, &model::faceb, &model::facec}) {
            for (int i = 0; i < faces.count; ++i) {
                // Fits into u16 because addcounts has limited the total number of vertices.
                const int vertex = firstvertex + (source.*corner)[faces.from + i];
                (merged.*corner)[faces.to + i] = static_cast<u16>(vertex);
            }
        }
        copy(source, faces, &model::litcolours, &model::fhsl, &model::facealpha, &model::facetypes,
             &model::facepriorities);
        // Another source made the array necessary, so this one's single priority is written out
        // for each of its faces.
        if (!merged.facepriorities.isnull() && source.facepriorities.isnull()) {
            const u8 priority = source.priority != nopriority ? source.priority : defaultpriority;
            fillbytes(merged.facepriorities.data() + faces.to, priority, faces.count);
        }
    }

    model& merged;
    int nexttextured = 0;
    int nextuntextured;
    int nextdrawn = 0;
    int nextundrawn;
    int nextbillboard = 0;
};

} // namespace

model::model(nuvo::toolkit& owner, nuvo::memorymanager& pool, std::span<model* const> sources)
    : toolkit(&owner), memorymanager(pool.shared_from_this()) {
    // All counts are added up before anything is lit or allocated, so sources that are too large
    // together fail early.
    foreachsource(sources, [&](const model& source) {
        source.checkmemory();
        addcounts(*this, source);
    });
    // The merged model copies litcolours, so each source must be lit before the copying starts. A
    // source with neither faces nor fhsl is left out, since light() insists on fhsl.
    foreachsource(sources, [](model& source) {
        const bool nothingtolight = source.facecount == 0 && source.fhsl.isnull();
        if (!nothingtolight) {
            source.needlight();
        }
    });

    const std::lock_guard locked(pool); // once, rather than for each array
    allocatearrays(*this, sources);
    appender filler(*this);
    foreachsource(sources, [&](const model& source) { filler.append(source); });
}

} // namespace nuvo
