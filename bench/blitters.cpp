// The natives of Memcpy, Pixman and Sdl. A call that fails leaves a picture that the race refuses.
#include "jni/Memcpy.h"
#include "jni/Pixman.h"
#include "jni/Sdl.h"

#include "buffers.h"
#include "util/pixel.h"

#include <SDL_surface.h>
#include <SDL_version.h>
#include <pixman.h>

#include <cstring>
#include <string>

using namespace nuvo;

// ---- memcpy

JNIEXPORT jlong JNICALL Java_Memcpy_address(JNIEnv* env, jclass, jobject buffer) {
    // The handle is the address of the buffer's own memory, not of a copy, so it holds only while
    // Java keeps the buffer reachable.
    return handleof(intsof(env, buffer).data());
}

// Copies a square of size by size pixels. The source rows lie close together, while the target's
// are pitch pixels apart: with size 4 and pitch 10, row 2 goes from pixel 8 to pixel 20.
JNIEXPORT void JNICALL Java_Memcpy_copyRows(JNIEnv*, jclass, jlong from, jint size, jlong to,
                                            jint pitch) {
    for (int row = 0; row < size; ++row) {
        // The offsets count pixels, the length counts bytes. The two areas must not overlap.
        std::memcpy(objectof<pixel>(to) + row * pitch, objectof<pixel>(from) + row * size,
                    size * sizeof(pixel));
    }
}

// ---- pixman

JNIEXPORT jstring JNICALL Java_Pixman_version(JNIEnv* env, jclass) {
    return env->NewStringUTF(pixman_version_string());
}

// The image draws on the Java buffer's own memory, so the buffer must outlive it. Without alpha
// the top byte of each pixel is ignored and the image counts as opaque.
JNIEXPORT jlong JNICALL Java_Pixman_image(JNIEnv* env, jclass, jobject pixels, jint width,
                                          jint height, jboolean alpha) {
    // Pixman wants the distance between rows in bytes, hence the factor.
    return handleof(pixman_image_create_bits(alpha ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8, width,
                                             height, intsof(env, pixels).data(),
                                             width * sizeof(pixel)));
}

JNIEXPORT jlong JNICALL Java_Pixman_solid(JNIEnv*, jclass, jint argb) {
    // Pixman's channels have 16 bits. Repeating the byte maps the full range exactly: 0xff becomes
    // 0xffff and 0x80 becomes 0x8080, where a plain shift would leave white at 0xff00.
    const auto wide = [](u32 channel) { return static_cast<u16>(channel * 0x101); };
    const pixman_color_t colour{wide(redof(argb)), wide(greenof(argb)), wide(blueof(argb)),
                                wide(alphaof(argb))};
    return handleof(pixman_image_create_solid_fill(&colour));
}

// The matrix leads from places in the destination back to places in the source, so to enlarge a
// picture it has to shrink the coordinates.
JNIEXPORT void JNICALL Java_Pixman_transform(JNIEnv*, jclass, jlong image, jdouble ux, jdouble uy,
                                             jdouble u, jdouble vx, jdouble vy, jdouble v) {
    const pixman_f_transform exact{{{ux, uy, u}, {vx, vy, v}, {0, 0, 1}}};
    pixman_transform_t fixed;
    // Pixman samples with a 16.16 matrix, so the doubles are rounded to that here.
    pixman_transform_from_pixman_f_transform(&fixed, &exact);
    pixman_image_set_transform(objectof<pixman_image_t>(image), &fixed);
    pixman_image_set_filter(objectof<pixman_image_t>(image), PIXMAN_FILTER_NEAREST, nullptr, 0);
}

// Draws over w by h pixels at (x, y) of the destination, starting from the source's (0, 0) before
// its transform applies. There is no mask.
JNIEXPORT void JNICALL Java_Pixman_over(JNIEnv*, jclass, jlong source, jlong destination, jint x,
                                        jint y, jint w, jint h) {
    pixman_image_composite32(PIXMAN_OP_OVER, objectof<pixman_image_t>(source), nullptr,
                             objectof<pixman_image_t>(destination), 0, 0, 0, 0, x, y, w, h);
}

// ---- SDL2

JNIEXPORT jstring JNICALL Java_Sdl_version(JNIEnv* env, jclass) {
    // Asks the library that is loaded at run time; the header's macros would give the version
    // compiled against.
    SDL_version linked;
    SDL_GetVersion(&linked);
    const std::string text = std::to_string(linked.major) + "." + std::to_string(linked.minor) +
                             "." + std::to_string(linked.patch);
    return env->NewStringUTF(text.c_str());
}

// SDL borrows the pixels and does not free them, so the Java buffer must outlive the surface. The
// format has no alpha.
JNIEXPORT jlong JNICALL Java_Sdl_surface(JNIEnv* env, jclass, jobject pixels, jint width,
                                         jint height) {
    return handleof(SDL_CreateRGBSurfaceWithFormatFrom(intsof(env, pixels).data(), width, height,
                                                       32, width * sizeof(pixel),
                                                       SDL_PIXELFORMAT_XRGB8888));
}

// The size is a multiple of 4, so the surface has no gaps between its rows.
JNIEXPORT jlong JNICALL Java_Sdl_indexedSurface(JNIEnv* env, jclass, jbyteArray indices, jint size,
                                                jobject palette) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 8, SDL_PIXELFORMAT_INDEX8);
    env->GetByteArrayRegion(indices, 0, size * size, static_cast<jbyte*>(surface->pixels));
    // An INDEX8 surface has 256 palette entries, so the Java palette must hold as many ints.
    for (int index = 0; index < surface->format->palette->ncolors; ++index) {
        const pixel entry = intsof(env, palette)[index];
        // The entry's top byte is ignored, and each colour is opaque.
        const SDL_Color colour{static_cast<u8>(redof(entry)), static_cast<u8>(greenof(entry)),
                               static_cast<u8>(blueof(entry)), SDL_ALPHA_OPAQUE};
        SDL_SetPaletteColors(surface->format->palette, &colour, index, 1);
    }
    return handleof(surface);
}

// Pixels of value 0 are left out of later blits. On an indexed surface that means index 0,
// whatever colour the palette gives it.
JNIEXPORT void JNICALL Java_Sdl_setKey(JNIEnv*, jclass, jlong surface, jboolean runlengthencoded) {
    SDL_SetColorKey(objectof<SDL_Surface>(surface), SDL_TRUE, 0);
    SDL_SetSurfaceRLE(objectof<SDL_Surface>(surface), runlengthencoded);
}

JNIEXPORT void JNICALL Java_Sdl_blit(JNIEnv*, jclass, jlong source, jlong destination, jint x,
                                     jint y) {
    // SDL reads only the position and takes the size from the source. It also writes the clipped
    // rectangle back, so this cannot be const.
    SDL_Rect place{x, y, 0, 0};
    SDL_BlitSurface(objectof<SDL_Surface>(source), nullptr, objectof<SDL_Surface>(destination),
                    &place);
}
