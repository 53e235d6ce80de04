#pragma once

#include "support/jvm.h"

namespace standin {

// One of everything that the library draws, in one frame: shapes, sprites, glyphs, models and a
// ground with views and shadows. Nothing in it depends on the platform or on where memory lies.
class scene {
public:
    static constexpr int width = 480;
    static constexpr int height = 400;

    // Calls no native yet. Sets the jvm's callbacks for textures, records and footprints, which a
    // test may then wrap in its own.
    explicit scene(jvm& vm, jint poolcapacity = 1 << 20);
    scene(const scene&) = delete;
    scene& operator=(const scene&) = delete;

    // Destroys whatever has been made, however far the run got.
    ~scene();

    // Makes the objects, draws, and gives the frame, whose last row holds the answers to a few
    // queries. Call it once. The first exception from a native ends it.
    std::vector<jint> run();

    // Objects of the toolkit and the pool; they get their peers early in the run.
    jobject toolkit;
    jobject pool;

private:
    jobject make(std::string_view javaclass);
    jintArray ints(const std::vector<jint>& values) { return vm.arraywith(values); }
    void note(jintArray answer);
    bool define(jshort id, bool withtexels);

    // sceneflat.cpp
    void drawflat();
    jobject makespanclip();
    void drawshapes(jobject clip);
    void drawsprites(jobject clip);
    void drawglyphs(jobject clip);

    // sceneworld.cpp
    void drawworld();
    void setview();
    jobject makeground();
    void buildtile(jobject ground, int x, int z);
    void lightground(jobject ground, jobject shadowcaster);
    jobject makemodel(jint flags, bool prioritised);
    jobject makevariant(jobject original);
    void drawground(jobject renderer, jobject ground);
    void drawmodels(jobject renderer, jobject ground, jobject model);

    jvm& vm;
    jint poolcapacity;
    jobject canvas;
    std::vector<jobject> made; // the oldest first
    std::vector<jint> answers;
};

// The scene's textures.
enum scenetexture : jshort { plaintexture, keyedtexture, alphatexture, clampedtexture };

// Java has no unsigned int for a colour to be.
constexpr jint argb(std::uint32_t colour) {
    return static_cast<jint>(colour);
}

} // namespace standin
