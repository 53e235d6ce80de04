#pragma once

#include "scene/matrix.h"
#include "toolkit/fog.h"
#include "toolkit/javalink.h"
#include "toolkit/lighting.h"
#include "toolkit/placedspans.h"
#include "toolkit/texturecache.h"
#include "util/memorymanager/allocatedmemory.h"
#include "util/rectangle.h"

#include <memory>
#include <optional>
#include <span>

namespace nuvo {

class canvas;
class sprite_24;
class sprite_32;

// How a colour meets the target's pixel, by Java's numbers.
enum class blendmode { store = 0, alpha = 1, add = 2 };

// Both end points belong to the line.
struct line {
    int x0, y0, x1, y1;
};

// A byte mask that is stretched over a rectangle, choosing between two colours.
struct scaledmask {
    int x, y, w, h;
    pixel colour0, colour1; // for bytes of 0, and for the others
    std::span<const u8> bytes;
    int maskwidth; // 1 to bytes.size()
};

// A visible point: its pixel, counted from the clip's top-left corner, and its depth.
struct screenpoint {
    int x, y, depth;
};

// The root of all drawing and the peer of Java class c: the render target with its clip, the
// settings that each 3-D draw reads, and the textures.
class toolkit final : public javalink, public lighting, public fog, public listlink {
public:
    // A toolkit without Java, and so without textures.
    toolkit();
    toolkit(JNIEnv* env, jobject object, bool withtextures);
    ~toolkit();

    bool busy = false;   // once set, most sprite draws refuse
    int detailshift = 3; // a cell of a shadow or footprint is 1 << detailshift units wide; 0 to 30
    poolref memorypool;  // a draw of several models as one needs it; may be null

    // ---- Textures

    std::unique_ptr<nuvo::texturecache> texturecache; // may be null

    // Lookups that also work without a cache. Both may call Java.
    const textureentry* gettexture(u16 id) const {
        return texturecache && id != notexture ? texturecache->gettexture(id) : nullptr;
    }
    const texturerecord* getrecord(u16 id) const {
        return texturecache && id != notexture ? texturecache->getrecord(id) : nullptr;
    }

    // ---- Target and clip (target.cpp). Only the operations below change these fields, and they
    // keep one promise: a clip that is not empty lies inside memory that exists.

    pixel* pixels = nullptr; // rows of width pixels, without gaps
    int width = 0;
    int height = 0;
    int clipleft = 0, cliptop = 0, clipright = 0, clipbottom = 0;

    rectangle clip() const { return {clipleft, cliptop, clipright, clipbottom}; }
    pixel* pixelat(int x, int y) const { return pixels + (y * width + x); }

    // Selecting a target resets the clip and centres the projection. A null canvas only stops
    // triangles from being drawn.
    void targetcanvas(nuvo::canvas* target);
    void targetsprite24(sprite_24& target);
    void targetsprite32(sprite_32& target);
    // Whoever frees pixels that may be a target says so first. A toolkit that was drawing into them
    // is left with a target of no size.
    static void releasetarget(const nuvo::canvas& target);
    static void releasetarget(const allocatedmemory<pixel>& target);
    // Follows every target sprite whose pixels have moved, or have gone with their pool.
    static void refreshtargets();

    void resetclip();
    void setclip(const rectangle& to);
    void narrowclip(const rectangle& to);

    // Unclipped copies between an area inside the target and rows that lie scan pixels apart.
    void readpixels(const rectangle& area, pixel* to, int scan) const;
    void writepixels(const rectangle& area, const pixel* from, int scan) const;

    // ---- 2-D drawing (primitives.cpp, scaledmask.cpp). An unknown mode is refused.

    void fillrect(int x, int y, int w, int h, pixel colour, blendmode mode) const;
    void hline(int x, int y, i64 length, pixel colour, blendmode mode) const;
    void vline(int x, int y, i64 length, pixel colour, blendmode mode) const;
    void drawline(const line& ends, pixel colour, blendmode mode) const;
    void drawlinespanclipped(const line& ends, pixel colour, blendmode mode,
                             const placedspans& spans) const;
    void fillcircle(int x, int y, int radius, pixel colour, blendmode mode) const;
    void fillspanclip(pixel colour, const placedspans& spans) const;
    void drawscaledmask(const scaledmask& mask, blendmode mode) const;

    // ---- Camera and projection (projection.cpp): screen = centre + camera x or y * scale / depth

    const matrix* camera = nullptr; // world to camera; Java keeps it alive
    float near = 50;
    float far = 3500;
    float depthparam2 = 0; // kept for Java, not used
    float centrex = 0, centrey = 0;
    float scalex = 512, scaley = 512;
    // The clip's edges seen from the centre, and the centre seen from the clip's top-left corner.
    float clipleftrel = 0, cliprightrel = 0, cliptoprel = 0, clipbottomrel = 0;
    float centrexinclip = 0, centreyinclip = 0;

    // These throw IllegalStateException when Java has not set one.
    const matrix& needcamera() const;
    memorymanager& needpool() const;

    void setprojection(float x, float y, float xscale, float yscale);
    std::optional<screenpoint> projectpoint(vector3 world) const;
    // Divides by a constant in place of the depth.
    std::optional<screenpoint> projectpointdivided(vector3 world, int divisor) const;
    // False only if the whole segment is certainly out of view.
    bool segmentvisible(vector3 from, vector3 to) const;

private:
    void enrol();
    void blocksmoved() override { refreshtargets(); }
    void selectsprite(allocatedmemory<pixel>& target, int targetwidth, int targetheight);
    void selectpixels(pixel* target, int targetwidth, int targetheight);
    void droptarget();
    void deriveclip();
    void publish();
    std::optional<screenpoint> placeinclip(float x, float y, float depth) const;

    // Whose pixels the target is: at most one of the two.
    const nuvo::canvas* targetbuffer = nullptr;
    allocatedmemory<pixel>* targetsprite = nullptr;

    // A canvas or a sprite may be the target of any toolkit, not only of the one that made it.
    static listlink alltoolkits;
    static inline const toolkit* publisher = nullptr; // of rendertarget
};

} // namespace nuvo
