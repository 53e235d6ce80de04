// How the made-up program answers the toolkit's callbacks.
#include "fuzz/program.h"

namespace standin {
namespace {

// The natives most likely to pull something out from under an interrupted one.
const nativelist disruptive{&c_ga,  &c_o,   &c_O,   &c_w,   &c_b,   &c_h,  &c_va,  &c_F,   &c_q,
                            &c_K,   &c_A,   &c_pa,  &ca_b,  &ca_pa, &k_pa, &k_KA,  &q_pa,  &na_pa,
                            &ja_pa, &fa_pa, &fa_k,  &fa_B,  &fa_ha, &fa_Z, &wa_pa, &wa_VA, &da_pa,
                            &da_ta, &da_U,  &da_la, &da_VA, &da_H,  &d_pa, &wa_ka};

} // namespace

void program::answercallbacks() {
    vm.definerecord = [this](jshort id) { return define(c_R, id); };
    vm.definetexture = [this](jshort id) { return define(c_A, id); };
    vm.freememory = [this] { makemischief(); };
    vm.newfootprint = [this] { return newfootprint(); };
}

// An id always gets the same texture. One in eight gets none, and so is asked for again and again.
// Any toolkit may be the one that asks; left without, it would be sent new texels for every face.
bool program::define(const native& definer, jshort id) {
    constexpr int hidden = 5; // the argument that leaves out the texture's faces
    if (id % 8 != 7) {
        dice roll(texturesalt + id);
        argumentlist arguments = makearguments(definer, roll);
        arguments[0] = id;
        arguments[hidden] = roll.onein(16);
        for (const jobject toolkit : living("c")) {
            call(definer, toolkit, arguments);
        }
    }
    makemischief();
    return id % 16 != 7;
}

// Brings callbacks into the lighting of models, whose records are otherwise cached when they are
// made. A record that is not used before the next is defined gets lost.
void program::forgetrecords() {
    for (const jobject toolkit : living("c")) {
        for (jshort id = 0; id <= textureids; ++id) {
            vm.call(c_R, toolkit, id, 0, 0, false, false, false, 0, 0, 0, 0, 0, false, false);
        }
    }
}

jobject program::newfootprint() {
    const bool wrong = mischiefleft > 0 && callbackroll.onein(4);
    makemischief();
    if (wrong) {
        return callbackroll.onein(2) ? nullptr : vm.newobject("fa");
    }
    return vm.newobject("d");
}

void program::makemischief() {
    dice& roll = callbackroll;
    while (mischiefleft > 0 && !roll.onein(3)) {
        --mischiefleft;
        if (roll.onein(8)) {
            throw javaexception{"java/lang/ArithmeticException", "from a callback"};
        }
        if (roll.onein(3)) {
            stirpool();
        } else {
            const native& method = roll.onein(3) ? anynative(roll) : *roll.among(disruptive);
            perform(method, roll, {.spoiled = roll.onein(8)}, roll);
        }
    }
}

// Makes a small pool compact and grow. Its old buffer is freed, so a stale pointer is seen.
void program::stirpool() {
    dice& roll = callbackroll;
    const jobject ballast = vm.newobject("q");
    call(q_N, ballast, {pick("c", roll), pick("k", roll), 64, 8 << roll.below(9)});
    call(q_pa, ballast, {});
}

} // namespace standin
