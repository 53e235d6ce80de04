// The natives of Spans.
#include "jni/Spans.h"

#include "buffers.h"
#include "support/variants.h"
#include "toolkit/rendertarget.h"
#include "toolkit/texture.h"

#include <algorithm>
#include <random>
#include <vector>

using namespace nuvo;

namespace {

// Has all that any span reads: three textures of noise, with holes, and an intensity map.
rastercontext makecontext() {
    // Static, because the context keeps pointers into the texels after this function returns.
    static std::vector<pixel> texels(3 * texturesize * texturepitch);
    static const std::vector<u8> intensities(texturesize * intensitypitch, 200);
    // Seeded by default, so the noise is the same in every run.
    std::mt19937 random;
    // About one texel in four is 0, a hole.
    std::generate(texels.begin(), texels.end(), [&] { return random() % 4 != 0 ? random() : 0; });

    rastercontext context;
    for (int i = 0; i < 3; ++i) {
        context.texels[i] = &texels[i * texturesize * texturepitch];
        context.setatlascell(i, 258, 32 * i, 0);
    }
    context.intensitymap = intensities;
    context.perspective = {floats4::all(1.0F / 300), floats4::all(1.0F / 500),
                           floats4::all(1.0F / 400)};
    context.u = floats4::of(0, lasttexelcoordinate, 0, 0);
    context.v = floats4::of(lasttexelcoordinate, 0, 0, 0);
    context.setvertexcolours(0xf08040, 250, 0x40f080, 160, 0x8040f0, 70);
    context.setfogcolour(0x6080e0);
    context.setblendalpha(100);
    return context;
}

} // namespace

JNIEXPORT jint JNICALL Java_Spans_count(JNIEnv*, jclass) {
    return variants.size();
}

JNIEXPORT jstring JNICALL Java_Spans_name(JNIEnv* env, jclass, jint span) {
    // A span's number is its place in the order of variants, here as in fill, and must lie from 0
    // to below count.
    return env->NewStringUTF(std::next(variants.begin(), span)->first.c_str());
}

// Fills the whole target with two triangles that meet along the diagonal from the top right to the
// bottom left.
JNIEXPORT void JNICALL Java_Spans_fill(JNIEnv* env, jclass, jint span, jobject target, jint width,
                                       jint height) {
    // Made on the first call only and shared by all spans, so later calls do not pay for the
    // noise.
    static rastercontext context = makecontext();
    const trianglesetup setup = std::next(variants.begin(), span)->second;
    const auto corner = [](int row, int column) { return floats4::of(row, column, 0, 0); };
    // The target is global and must be in place before setup runs.
    rendertarget = {intsof(env, target).data(), width, height, width};
    context.setpositions(corner(0, 0), corner(0, width), corner(height, 0));
    setup(context);
    // The corners go round the same way as in the first triangle, so both halves face alike.
    context.setpositions(corner(height, width), corner(height, 0), corner(0, width));
    setup(context);
}
