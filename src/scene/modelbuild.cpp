// Building a model from Java's arrays. All that draws take on trust is checked here.
#include "scene/model.h"
#include "scene/modelsource.h"
#include "scene/texturemapping.h"
#include "toolkit/tables.h"
#include "toolkit/toolkit.h"

#include <vector>

namespace nuvo {
namespace {

constexpr int maxgroupelements = 65536; // a group names its members in 16 bits

// Java's billboard array.
class billboardlist {
public:
    // Only views the ints, so whatever holds them must outlive this list. The billboards come back
    // by value and own nothing of it.
    explicit billboardlist(std::span<const i32> ints) : ints(ints) {}

    // Each billboard takes eight ints: a record of seven, plus one label. All the records come
    // first and the labels stand at the very end. Of 17 ints, two billboards use 0 to 13 as
    // records and 15 and 16 as labels; int 14 belongs to neither.
    int count() const { return static_cast<int>(ints.size() / (intsperrecord + 1)); }
    std::span<const i32> labels() const { return ints.last(count()); }

    // Its face is in Java's numbering.
    billboard operator[](int index) const {
        // The index must be below count(), which nothing here tests.
        const auto field = ints.subspan(index * intsperrecord, intsperrecord);
        billboard made{};
        // The cast keeps the low 16 bits, so 65536 becomes face 0. checkbillboards tests this cut
        // value, the same one that numberfaces and storebillboards use later.
        made.face = static_cast<u16>(field[0]);
        made.width = static_cast<u16>(field[1]);
        made.height = static_cast<u16>(field[2]);
        made.textureid = static_cast<u16>(field[3]);
        made.preblendmode = static_cast<u8>(field[4]);
        made.blendmode = static_cast<u8>(field[5]);
        made.replacesface = field[6] != 0;
        return made;
    }

private:
    static constexpr int intsperrecord = 7;

    std::span<const i32> ints;
};

// ---- Checks

void checkvertices(const vertexsource& vertices) {
    checkrange("vertexCount", vertices.count, 0);
    checkrange("drawnVertexCount", vertices.drawncount, 0, vertices.count);
    vertices.x.checkrequired(vertices.count, "x");
    vertices.y.checkrequired(vertices.count, "y");
    vertices.z.checkrequired(vertices.count, "z");
    vertices.masks.checkoptional(vertices.count, "vertexMasks");
}

// The limit on the count keeps every face index within 16 bits, which a billboard's face and a
// group's members rely on.
void checkfaces(const facesource& faces) {
    checkrange("faceCount", faces.count, 0, maxmodelfaces);
    faces.a.checkrequired(faces.count, "cornerA");
    faces.b.checkrequired(faces.count, "cornerB");
    faces.c.checkrequired(faces.count, "cornerC");
    faces.colours.checkrequired(faces.count, "colours");
    faces.types.checkoptional(faces.count, "faceTypes");
    faces.priorities.checkoptional(faces.count, "facePriorities");
    faces.alpha.checkoptional(faces.count, "faceAlpha");
    faces.textureids.checkoptional(faces.count, "textureIds");
    faces.masks.checkoptional(faces.count, "faceMasks");
}

// A dropped face only helps to centre its mapping, so it may use any vertex.
void checkcorners(const model& made, const facesource& faces, std::span<const i32> facetable) {
    for (int face = 0; face < faces.count; ++face) {
        const int limit = facetable[face] == droppedface ? made.vertexcount : made.drawnvertexcount;
        for (const u16 corner : faces.corners(face)) {
            checkindex("corner", corner, limit);
        }
    }
}

// Must pass before numberfaces, which uses these faces as indices into its table without looking.
void checkbillboards(const billboardlist& billboards, int facecount) {
    for (int i = 0; i < billboards.count(); ++i) {
        checkindex("billboard face", billboards[i].face, facecount);
    }
}

void checkexports(const exportsource& exports, int vertexcount) {
    checkrange("exportTriangleCount", exports.trianglecount, 0);
    checkrange("exportPointCount", exports.pointcount, 0);
    // In 64 bits, because three times a large triangle count overflows an int: 1,000,000,000
    // triangles need 3,000,000,000 indices.
    const i64 count = i64{3} * exports.trianglecount + exports.pointcount;
    exports.indices.checkrequired(count, "exportIndices");
    for (const i32 index : exports.indices.first(static_cast<std::size_t>(count))) {
        checkindex("export index", index, vertexcount);
    }
}

// ---- The order of the faces

enum class placement { textured, untextured, dropped };

// The type decides first, so a hidden face is dropped whatever its texture.
placement placementof(const model& made, const facesource& faces, int face) {
    if (faces.types.given && facetype{faces.types[face]} == facetype::hidden) {
        return placement::dropped;
    }
    const texturerecord* record =
        faces.textureids.given ? made.toolkit->getrecord(faces.textureids[face]) : nullptr;
    // This comes before the record's own hidden flag. A hidden texture with texel alpha, in a
    // model that has MF_NOTEXELALPHA, therefore leaves its face untextured and still drawn, not
    // dropped.
    if (record == nullptr || (record->texelalpha && (made.flags & MF_NOTEXELALPHA) != 0)) {
        return placement::untextured;
    }
    return record->hidden ? placement::dropped : placement::textured;
}

// Counts the model's faces and gives each of Java's its index: first the textured ones, then the
// untextured, then those that are kept only because a billboard stands on them.
std::vector<i32> numberfaces(model& made, const facesource& faces,
                             const billboardlist& billboards) {
    // Indexed by Java's face number. Say face 0 is untextured, 1 and 3 are textured, and 2 is
    // dropped but carries a billboard. Then 1 and 3 become 0 and 1, 0 becomes 2, and 2 becomes 3,
    // with texturedfacecount 2 and facecount 4. Counting goes on from made.facecount, which must
    // still be 0 here.
    std::vector<i32> facetable(faces.count, droppedface);
    std::vector<int> untextured;
    for (int face = 0; face < faces.count; ++face) {
        const placement place = placementof(made, faces, face);
        if (place == placement::textured) {
            facetable[face] = made.facecount++;
        } else if (place == placement::untextured) {
            // Set aside because their indices can't be known until the last textured face has been
            // counted.
            untextured.push_back(face);
        }
    }
    made.texturedfacecount = made.facecount;
    for (const int face : untextured) {
        facetable[face] = made.facecount++;
    }
    for (int i = 0; i < billboards.count(); ++i) {
        // A reference, so that the new index lands in the table. A second billboard on the same
        // face then finds it numbered and adds no other face.
        if (i32& index = facetable[billboards[i].face]; index == droppedface) {
            index = made.facecount++;
        }
    }
    return facetable;
}

// ---- The arrays

template <class element>
allocatedmemory<element> copyof(const sourcearray<element>& from, memorymanager& pool) {
    return from.given ? allocatedmemory<element>(pool, from) : allocatedmemory<element>();
}

void storevertices(model& made, const vertexsource& vertices) {
    made.vertexcount = vertices.count;
    made.drawnvertexcount = vertices.drawncount;
    made.positions = {*made.memorymanager, vertices.count};
    for (int i = 0; i < vertices.count; ++i) {
        made.positions[i].setxyz(vector3::of(vertices.x[i], vertices.y[i], vertices.z[i]));
    }
    made.vertexmasks = copyof(vertices.masks, *made.memorymanager);
}

void storefaces(model& made, const facesource& faces, std::span<const i32> facetable) {
    // Each kept face has an index of its own and the indices run without gaps up to facecount, so
    // this writes every element of the new array exactly once, though the order differs from
    // Java's.
    const auto store = [&]<class element>(allocatedmemory<element>& to, const auto& from) {
        to = {*made.memorymanager, made.facecount};
        for (int face = 0; face < faces.count; ++face) {
            if (facetable[face] != droppedface) {
                to[facetable[face]] = static_cast<element>(from[face]);
            }
        }
    };
    const auto storeifgiven = [&](auto& to, const auto& from) {
        if (from.given) {
            store(to, from);
        }
    };
    store(made.facea, faces.a);
    store(made.faceb, faces.b);
    store(made.facec, faces.c);
    store(made.fhsl, faces.colours);
    storeifgiven(made.facepriorities, faces.priorities);
    // Without any faces facetypes stays null, even if Java gave an array.
    if (faces.count > 0) {
        storeifgiven(made.facetypes, faces.types);
    }
    storeifgiven(made.facealpha, faces.alpha);
    storeifgiven(made.facemasks, faces.masks);
}

void storebillboards(model& made, const billboardlist& billboards, std::span<const i32> facetable) {
    if (billboards.count() == 0) {
        return;
    }
    made.billboards = {*made.memorymanager, billboards.count()};
    made.billboardparams = {*made.memorymanager, billboards.count()};
    for (int i = 0; i < billboards.count(); ++i) {
        // Both arrays are allocated before the loop, since an allocation would leave this
        // reference stale.
        billboard& stored = made.billboards[i] = billboards[i];
        // Never droppedface, because numberfaces has given an index to every face that a billboard
        // stands on.
        stored.face = static_cast<u16>(facetable[stored.face]);
        // Reads the model's own alpha and colours by the new index, so storefaces must have run
        // and the line above must come first. An alpha of 55 gives a top byte of 200.
        made.billboardparams[i] = {made.opacity(stored.face) | hsltable[made.fhsl[stored.face]]};
    }
}

// Label i is that of element i, or of element renumbering[i] if there is such a table.
grouptable makegroups(memorymanager& pool, std::span<const i32> labels,
                      std::span<const i32> renumbering = {}) {
    // Members are numbered from 0, so 65536 of them just fit in 16 bits. A model with more
    // vertices than that can be built only if no vertex groups are made for it.
    const auto count = static_cast<int>(labels.size());
    checkrange("label count", count, 0, maxgroupelements);
    std::vector<groupmember> members;
    members.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (const i32 element = renumbering.empty() ? i : renumbering[i]; element != droppedface) {
            members.push_back({labels[i], static_cast<u16>(element)});
        }
    }
    return buildgrouptable(pool, members);
}

// Only the tables that the function mask has a use for.
void storegroups(model& made, const modelsource& source, std::span<const i32> facetable) {
    memorymanager& pool = *made.memorymanager;
    if (made.permits(FM_ANIMATE_BILLBOARDS) && !source.billboards.empty()) {
        made.billboardgroups = makegroups(pool, billboardlist(source.billboards).labels());
    }
    if (const auto& labels = source.faces.labels;
        made.permitsany(FM_ANIMATE_COLOURS | FM_ANIMATE_ALPHA) && !labels.empty()) {
        // Face labels may be fewer or more than the faces: with 10 labels and 8 faces the last two
        // are ignored, and faces beyond the labels join no group. Without faces this is 0, so the
        // empty table is not taken to mean that elements keep their numbers.
        const std::size_t labelled = std::min(labels.size(), facetable.size());
        made.facegroups = makegroups(pool, labels.first(labelled), facetable);
    }
    if (const auto& labels = source.vertices.labels;
        made.permits(FM_ANIMATE_VERTICES) && !labels.empty()) {
        // Unlike the faces, every vertex needs a label; only extra ones are ignored.
        labels.checkrequired(made.vertexcount, "vertexLabels");
        made.vertexgroups = makegroups(pool, labels.first(made.vertexcount));
    }
}

} // namespace

// The export counts are copied before they are checked, but a check that throws ends the
// construction, so no model with bad counts comes to exist.
model::model(nuvo::toolkit& owner, nuvo::memorymanager& pool, const modelsource& source)
    : toolkit(&owner), memorymanager(pool.shared_from_this()), functionmask(source.functionmask),
      flags(source.flags), exporttrianglecount(source.exports.trianglecount),
      exportpointcount(source.exports.pointcount), priority(source.priority),
      lightnessscale(source.lightnessscale), lightdivisor(source.lightdivisor) {
    const billboardlist sprites(source.billboards);
    checkvertices(source.vertices);
    checkfaces(source.faces);
    checkmappings(source);
    checkbillboards(sprites, source.faces.count);
    checkexports(source.exports, source.vertices.count);

    // Sets the two vertex counts that checkcorners takes its limits from.
    storevertices(*this, source.vertices);
    const std::vector<i32> facetable = numberfaces(*this, source.faces, sprites);
    // Waits for the face table, because a dropped face has a wider limit than a drawn one.
    checkcorners(*this, source.faces, facetable);
    storefaces(*this, source.faces, facetable);
    storebillboards(*this, sprites, facetable);
    maketexturecoordinates(*this, source, facetable);
    storegroups(*this, source, facetable);
    exportindices = copyof(source.exports.indices, pool);
}

} // namespace nuvo
