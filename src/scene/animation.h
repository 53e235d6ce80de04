#pragma once

namespace nuvo {

// By Java's numbers; any other does nothing.
enum class animationop {
    pivot = 0,           // to the vertices' mean plus (a, b, c)
    translate = 1,       // by (a, b, c)
    turn = 2,            // about the pivot: a about x, b about y, c about z
    scale = 3,           // about the pivot, in 128ths
    fade = 5,            // faces' transparency by 8 a
    shiftcolour = 7,     // faces' hue by a, saturation by b, lightness by c
    movebillboards = 8,  // by (a, b)
    turnbillboards = 9,  // by a
    scalebillboards = 10 // by a and b 128ths
};

struct animationstep {
    animationop op;
    int a = 0, b = 0, c = 0;
    bool normals = false; // a turn takes the vertex normals along
    bool xfirst = false;  // a turn goes x, z, y instead of z, x, y
};

} // namespace nuvo
