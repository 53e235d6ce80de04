/*
 * Sets up the toolkit, pool and canvas, draws the flat part and then the world, and reads the
 * frame back. The jvm's callbacks define textures and records on request through define(); they
 * capture this scene, so they mustn't be called after it is gone. Objects from make() are kept in
 * made, and the destructor destroys them newest first.
 */
#include "support/scene.h"

namespace standin {
namespace {

constexpr int texturesize = 128;

jint texel(jshort id, int u, int v) {
    const bool dark = ((u / 16 + v / 16) & 1) != 0;
    // The sums must stay within their bytes, or they carry into the next channel: at most 0xb0 +
    // 63 = 239 for red and green, and 0x80 + 3 * 0x28 = 248 for blue.
    const jint rgb = (dark ? 0x808070 : 0xb0b080) + (u / 2 << 16) + (v / 2 << 8) + id * 0x28;
    const int squaredradius = (u - 64) * (u - 64) + (v - 64) * (v - 64);
    switch (id) {
    case keyedtexture: return dark ? 0 : argb(0xff000000) | rgb;
    // Opaque in the centre and fading outwards: 64 texels away, 255 - 4096 / 16 is -1, which
    // becomes 0.
    case alphatexture: return (std::max(255 - squaredradius / 16, 0) << 24) | rgb;
    default: return argb(0xff000000) | rgb;
    }
}

} // namespace

scene::scene(jvm& vm, jint poolcapacity) : vm(vm), poolcapacity(poolcapacity) {
    toolkit = make("c");
    pool = make("k");
    canvas = make("ca");
    vm.definerecord = [this](jshort id) { return define(id, false); };
    vm.definetexture = [this](jshort id) { return define(id, true); };
    vm.newfootprint = [this] { return make("d"); };
}

scene::~scene() {
    for (; !made.empty(); made.pop_back()) {
        vm.destroy(made.back());
    }
}

jobject scene::make(std::string_view javaclass) {
    return made.emplace_back(vm.newobject(javaclass));
}

void scene::note(jintArray answer) {
    if (answer != nullptr) {
        const auto values = vm.elements<jint>(answer);
        answers.insert(answers.end(), values.begin(), values.end());
    }
}

bool scene::define(jshort id, bool withtexels) {
    constexpr jint colourblend = 160;
    constexpr jint brighten = 40;
    constexpr jint flatcolour = 0x3340;
    const bool opaque = id == plaintexture || id == clampedtexture;
    const bool wraps = id != clampedtexture;
    const jint scroll = id == keyedtexture ? 3 : 0;
    // Both methods take the same leading arguments. The pack is empty for a record and holds the
    // array for a texture.
    const auto definewith = [&](const auto& method, auto... texels) {
        vm.call(method, toolkit, id, colourblend, brighten, opaque, id == alphatexture, false,
                scroll, 0, 0, flatcolour, 0, wraps, wraps, texels...);
    };

    if (withtexels) {
        std::vector<jint> texels;
        texels.reserve(texturesize * texturesize);
        for (int index = 0; index < texturesize * texturesize; ++index) {
            texels.push_back(texel(id, index % texturesize, index / texturesize));
        }
        definewith(c_A, ints(texels));
    } else {
        definewith(c_R);
    }
    return true;
}

std::vector<jint> scene::run() {
    vm.call(c_OA, toolkit, vm.newobject("java/lang/Object"), 0, 0);
    vm.call(k_ta, pool, toolkit, poolcapacity);
    vm.call(c_ta, toolkit, pool);
    vm.call(ca_ya, canvas, toolkit, vm.newobject("java/awt/Canvas"), width, height);
    vm.call(c_ga, toolkit, canvas);
    vm.call(c_l, toolkit, argb(0xff283848));

    drawflat();
    drawworld();

    const auto count = static_cast<jint>(answers.size());
    // Comes after all drawing, so that nothing covers the answers. They have to fit in one row, at
    // most width of them.
    vm.call(c_SA, toolkit, 0, height - 1, count, 1, ints(answers), 0, count);
    const auto frame = vm.elements<jint>(vm.call(c_N, toolkit, 0, 0, width, height));
    return {frame.begin(), frame.end()};
}

} // namespace standin
