// The builders of cameras, models and tiles, whose arguments must agree with each other.
#include "fuzz/program.h"
#include "fuzz/recipes.h"

namespace standin {
namespace {

using numbers = std::vector<double>;

constexpr int none = -1;

// Makes one of several parallel arrays. Those that describe the same things must be given the same
// count.
argument column(const shape& values, int count, dice& roll) {
    return values.times(count).make("[I", roll);
}

// Calls value once for each element, from first to last, so the dice are used up in a fixed order.
numbers filled(int count, auto value) {
    numbers made(count);
    std::generate(made.begin(), made.end(), value);
    return made;
}

// The elements of a braced list are evaluated from left to right, which function arguments need
// not be, so the draws for one element come before those for the next with every compiler.
void append(argumentlist& list, std::initializer_list<argument> more) {
    list.insert(list.end(), more);
}

// Mostly a few bits fewer, so that most edits stay permitted.
int narrowed(int mask, dice& roll) {
    const auto some = [&] { return roll.anyint(); };
    // A -1 keeps the mask whole. The other three choices keep each set bit with a chance of 7 in
    // 8, 1 in 2 and 1 in 4. A bit that the mask lacks is never added.
    return mask & roll.among({-1, -1, some() | some() | some(), some(), some() & some()});
}

// Seven ints for each billboard, then a label for each.
argument billboards(int faces, dice& roll) {
    // The draw of a face below needs at least one to choose from. The empty braces make a null
    // array, not an empty one.
    if (faces == 0 || roll.onein(2)) {
        return {};
    }
    const int count = roll.between(1, 4);
    numbers all;
    for (int i = 0; i < count; ++i) {
        for (const int field :
             {roll.below(faces), roll.below(80), roll.below(80), textureid.draw(roll),
              roll.below(3), roll.below(3), roll.below(2)}) {
            all.push_back(field);
        }
    }
    // The labels come after the fields of all billboards: 2 billboards give 14 fields and then 2
    // labels, 16 ints in all.
    for (int i = 0; i < count; ++i) {
        all.push_back(roll.between(none, 3));
    }
    return all;
}

// Which triangle of a tile belongs to which group follows from how its three corners agree.
numbers percorner(int triangles, dice& roll, auto value) {
    numbers all;
    for (int i = 0; i < triangles; ++i) {
        const int first = value();
        // Half of the triangles repeat their first value, as in 5 5 5. In the others each further
        // corner is drawn anew, as in 5 7 5, and may still agree by chance.
        const bool same = roll.onein(2);
        for (const int corner : {first, same ? first : value(), same ? first : value()}) {
            all.push_back(corner);
        }
    }
    return all;
}

} // namespace

argumentlist buildcamera(program& world, dice& roll) {
    const jobject camera = world.create(ja_Y, roll);
    // Up to 400 from the focus, or up to 80 where the distance is divided by 5.
    const auto away = [&] { return focus + roll.between(-400, 400) / roll.among({1, 1, 5}); };
    // The nine numbers are three triples. The first differs from the second by at least 30 in its
    // middle number, so the two never coincide, and the third is a vertical unit.
    world.call(
        ja_w, camera,
        {away(), roll.between(-500, -30), away(), focus, 0, focus, 0, roll.among({1, -1}), 0});
    world.create(ja_Y, roll); // so that the newest matrix is one that places a model
    return {camera};
}

argumentlist buildmodel(program& world, dice& roll) {
    const int faces = roll.onein(24) ? roll.below(1200) : roll.below(25);
    const int drawn = roll.between(1, roll.onein(4) ? 5 : 3 + faces); // few: faces share a depth
    // Vertex indices are chosen below drawn, so they stay inside the vertex columns. One model in
    // three has 3 more vertices that no index reaches: with 7 drawn, the indices are 0 to 6 and
    // the columns are made for 7 or 10.
    const int vertices = drawn + roll.among({0, 0, 3});
    const int mappings = roll.between(1, 4);
    const int triangles = roll.below(3);
    const int points = roll.below(3);
    // All faces choose from this short list, so many share a texture and roughly a quarter have
    // none.
    const int textures[] = {textureid.draw(roll), textureid.draw(roll), textureid.draw(roll), none};

    const auto pervertex = [&](const shape& values) { return column(values, vertices, roll); };
    const auto perface = [&](const shape& values) { return column(values, faces, roll); };
    const auto permapping = [&](const shape& values) { return column(values, mappings, roll); };
    const auto indices = [&](int count) {
        return filled(count, [&] { return roll.below(drawn); });
    };
    // One time in four a null array takes the place of the numbers, which have used up their draws
    // all the same.
    const auto sometimes = [&](numbers given) { return roll.onein(4) ? argument() : given; };

    // On a grid, the vertices of different models meet and share their light.
    const shape coordinate = roll.onein(2) ? between<-90, 90> : oneof<-80, -40, 0, 40, 80>;
    constexpr shape label = between<none, 3>.ornull();
    constexpr shape mask = between<0, 7>.ornull();
    constexpr shape scale = oneof<0, 64, 128, 1024, -1024, 3000>;
    constexpr shape offset = between<-300, 300>;

    // The list is positional, so a column can only be added or moved in step with the native's
    // parameters.
    argumentlist all{world.pick("c", roll), world.pick("k", roll), vertices, drawn};
    append(all, {pervertex(coordinate), pervertex(coordinate), pervertex(coordinate),
                 pervertex(label), pervertex(mask)});
    // The mapping of a face is -1 or an index into the mapping columns further down: -1 to 3 if
    // there are 4 mappings.
    append(all, {faces, indices(faces), indices(faces), indices(faces),
                 perface(oneof<0, 0, 0, 0, 1, 1, 2, 3>.ornull()),       // types
                 roll.onein(2) ? argument() : perface(between<0, 11>),  // priorities
                 perface(oneof<0, 0, 0, 0, 1, 100, 254, 255>.ornull()), // alpha
                 sometimes(filled(faces, [&] { return roll.between(none, mappings - 1); })),
                 perface(roll.onein(2) ? hslcolour : between<0, 3>),
                 sometimes(filled(faces, [&] { return roll.among(textures); })), perface(label),
                 roll.between(none, 11), perface(mask)});
    append(all, {mappings, permapping(between<0, 3>), indices(mappings), indices(mappings),
                 indices(mappings), permapping(scale), permapping(scale), permapping(scale),
                 permapping(between<0, 255>), permapping(between<0, 3>), permapping(offset),
                 permapping(offset), permapping(offset)});
    // One array serves both kinds, with three vertices for each triangle and one for each point: 2
    // triangles and 1 point take 7 indices.
    append(all, {indices(3 * triangles + points), triangles, points});
    // The billboards are told the number of faces because each refers to one by its index.
    append(all, {narrowed(-1, roll), roll.anyint(), roll.between(32, 160), roll.between(300, 1000),
                 billboards(faces, roll)});
    return all;
}

argumentlist buildmodelcopy(program& world, dice& roll) {
    // narrowed only takes bits away, so the mask has none that the result of fa_ma lacked.
    const int mask = narrowed(world.call(fa_ma, world.pick("fa", roll), {}).i, roll);
    const auto holder = [&] {
        return roll.onein(2) ? world.pick("fa", roll) : world.create(fa_va, roll);
    };
    // Drawn ahead of the list because one time in four the same object fills the first two places.
    // Otherwise holder draws again, and may still pick that object.
    const jobject cache = holder();
    return {roll.onein(4) ? cache : holder(), cache, mask, roll.below(2), roll.below(2)};
}

argumentlist buildnarrowermask(program& world, dice& roll) {
    // As for a copy, only bits that fa_ma returned can be set in the new mask.
    return {narrowed(world.call(fa_ma, world.pick("fa", roll), {}).i, roll)};
}

argumentlist buildtile(program& /*world*/, dice& roll) {
    // One tile in 32 is large: 80 to 85 triangles make 240 to 255 corners.
    const int triangles = roll.onein(32) ? roll.between(80, 85) : roll.between(1, 16);
    const int corners = 3 * triangles;
    // Two tiles in three use just three positions on either axis, so their corners often coincide.
    const shape local = roll.onein(3) ? between<0, tilesize> : oneof<0, tilesize / 2, tilesize>;
    const int textures[] = {textureid.draw(roll), textureid.draw(roll), textureid.draw(roll)};

    const auto texture = [&] { return roll.onein(12) ? none : roll.among(textures); };
    const auto hsl = [&] { return roll.onein(8) ? none : hslcolour.draw(roll); };
    const auto scale = [&] { return roll.among({tilesize, tilesize, 0, 32, 100, 512}); };
    // The arrays here have an entry for each corner unless they are null. percorner is given the
    // triangles instead, as it makes the corners by threes.
    return {tileindex.draw(roll),
            tileindex.draw(roll),
            column(local, corners, roll),
            column(between<-30, 30>.ornull(), corners, roll), // y offsets
            column(local, corners, roll),
            column(between<0, 300>.ornull(), corners, roll), // sink weights
            percorner(triangles, roll, hsl),
            roll.onein(3) ? argument() : percorner(triangles, roll, hsl),
            percorner(triangles, roll, texture),
            roll.onein(3) ? argument() : percorner(triangles, roll, scale),
            colour.draw(roll),
            roll.among({0, 0, 100, 255}), // the weights' scale
            0,
            roll.below(4)}; // whether it has a footprint
}

} // namespace standin
