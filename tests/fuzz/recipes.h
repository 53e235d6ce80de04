// How to call each native so that it succeeds and, if it draws, draws something in view.
#pragma once

#include "fuzz/argument.h"

namespace standin {

class program;

// The values that suit a parameter, or the elements of an array. A float also gets a fraction.
struct shape {
    int (*draw)(dice&);
    int length = 24;       // of an array, and of an array's arrays
    bool optional = false; // sometimes null

    constexpr shape times(int count) const { return {draw, count, optional}; }
    constexpr shape ornull() const { return {draw, length, true}; }

    argument make(std::string_view type, dice& roll) const;
};

// Anywhere from least to most, and at either end more often than elsewhere.
template <int least, int most>
inline constexpr shape between{[](dice& roll) {
    return roll.onein(8) ? roll.among({least, most}) : roll.between(least, most);
}};

template <int... choices>
inline constexpr shape oneof{[](dice& roll) { return roll.among({choices...}); }};

using nativelist = std::vector<const native*>;

struct recipe {
    nativelist natives;
    // One for each parameter that is neither a boolean nor made of objects. Those beyond the list
    // get small numbers.
    std::vector<shape> shapes{};
    // Instead, for arguments that depend on each other.
    argumentlist (*build)(program&, dice&) = nullptr;

    int weight = 4;      // how often each native is chosen
    nativelist before{}; // these make the call more interesting; each precedes it now and then
    nativelist after{};  // these make its new object useful; each follows it nearly always
    bool creates = false;
};

const recipe& recipefor(const native& method);
const native& anynative(dice& roll);
const native& anycreator(std::string_view javaclass, dice& roll);

// ---- Shapes and builders that recipes.cpp shares with geometry.cpp

// Ids recur, so that some are cached and some are not.
inline constexpr int textureids = 24;
inline constexpr shape textureid = between<0, textureids - 1>;
inline constexpr shape hslcolour = between<0, 0xffff>;
inline constexpr shape tileindex = oneof<0, 1, 1, 1, 1, 2>;
inline constexpr shape colour{[](dice& roll) {
    const int any = roll.anyint();
    return roll.among({any, any, any, any | ~0xffffff, any & 0xffffff, any | 0xffffff, 0, -1});
}};

// Cameras look at the middle of tile (1, 1), and matrices put models near it.
inline constexpr int tilesize = 128;
inline constexpr int focus = tilesize * 3 / 2;

argumentlist buildcamera(program& world, dice& roll);
argumentlist buildmodel(program& world, dice& roll);
argumentlist buildmodelcopy(program& world, dice& roll);
argumentlist buildnarrowermask(program& world, dice& roll);
argumentlist buildtile(program& world, dice& roll);

} // namespace standin
