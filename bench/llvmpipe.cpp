// The natives of Llvmpipe. Rows count upward in OpenGL, so to it every picture is upside down.
#include "jni/Llvmpipe.h"

#include "buffers.h"
#include "toolkit/texture.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/osmesa.h>

#include <cstddef>
#include <string>

using namespace nuvo;

namespace {

// One vertex as it lies in the Java buffer: 24 bytes, or six ints, with the position at byte 0, uv
// at 12 and the colour at 20. setBuffers hands these offsets to OpenGL, so a change here must be
// matched in Java.
struct vertex {
    std::array<float, 3> position;
    std::array<float, 2> uv;
    pixel colour;
};

int width, height;
// Points into Java's buffer, which restore reads again each time, so that buffer must stay
// reachable.
const pixel* background;
GLuint colourbuffer, texture;

// Leaves the new texture bound. open makes the texture for drawing last, so that is the one that
// draws sample.
GLuint maketexture(int columns, int rows, const pixel* texels) {
    GLuint made = 0;
    glGenTextures(1, &made);
    glBindTexture(GL_TEXTURE_2D, made);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, columns, rows, 0, GL_BGRA, GL_UNSIGNED_BYTE, texels);
    // The default filter wants mipmaps, and without them the texture would be incomplete and not
    // be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return made;
}

// OSMesa would copy its own colour buffer out after every glFinish.
void makeframebuffer() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    colourbuffer = maketexture(width, height, background);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colourbuffer, 0);

    GLuint depths = 0;
    glGenRenderbuffers(1, &depths);
    glBindRenderbuffer(GL_RENDERBUFFER, depths);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depths);
    // The context was made current at 1 by 1, and its viewport would otherwise stay that small.
    glViewport(0, 0, width, height);
}

// Leaves the buffer bound to its role, which the pointer calls in setBuffers and glDrawElements in
// draw depend on.
void upload(GLenum role, std::span<const u32> data) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(role, buffer);
    glBufferData(role, data.size_bytes(), data.data(), GL_STATIC_DRAW);
}

void enable(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

std::string describe(GLenum what) {
    return reinterpret_cast<const char*>(glGetString(what));
}

} // namespace

// Has to come before the other natives, on the same thread: they use the context made current here
// and the sizes stored here.
JNIEXPORT void JNICALL Java_Llvmpipe_open(JNIEnv* env, jclass, jint columns, jint rows,
                                          jobject jbackground, jobject texels) {
    // OSMesa keeps the address of this pixel for as long as the context is current, so it must be
    // static.
    static pixel unused = 0;
    OSMesaContext context = OSMesaCreateContextExt(OSMESA_BGRA, 0, 0, 0, nullptr);
    // The order matters: glGetString needs a current context, so the renderer is asked for only
    // once that has succeeded.
    if (!OSMesaMakeCurrent(context, &unused, GL_UNSIGNED_BYTE, 1, 1) ||
        !describe(GL_RENDERER).starts_with("llvmpipe")) {
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), "OSMesa gave no llvmpipe");
        // ThrowNew only leaves an exception pending; the native code would run on without this
        // return.
        return;
    }
    width = columns;
    height = rows;
    background = intsof(env, jbackground).data();
    makeframebuffer();
    texture = maketexture(texturesize, texturesize, intsof(env, texels).data());

    // Turning the rows over also turns the winding: a triangle that runs counterclockwise in the
    // picture runs clockwise to OpenGL.
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL); // so that a draw passes where the one before it has been
    glDisable(GL_DITHER);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
}

JNIEXPORT jstring JNICALL Java_Llvmpipe_version(JNIEnv* env, jclass) {
    const std::string version = describe(GL_VERSION);
    return env->NewStringUTF(
        (version.substr(version.find("Mesa")) + " " + describe(GL_RENDERER)).c_str());
}

JNIEXPORT void JNICALL Java_Llvmpipe_restore(JNIEnv*, jclass) {
    glBindTexture(GL_TEXTURE_2D, colourbuffer);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, background);
    // Draws sample whatever is bound, and must not sample the texture they draw into.
    glBindTexture(GL_TEXTURE_2D, texture);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Waits, so that none of this work is left over for the next draw.
    glFinish();
}

// Row 0 comes first, as it did in the upload of the background, so the rows need no reversal.
JNIEXPORT void JNICALL Java_Llvmpipe_read(JNIEnv* env, jclass, jobject pixels) {
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, intsof(env, pixels).data());
}

JNIEXPORT void JNICALL Java_Llvmpipe_setBuffers(JNIEnv* env, jclass, jobject vertices,
                                                jobject corners) {
    upload(GL_ARRAY_BUFFER, intsof(env, vertices));
    upload(GL_ELEMENT_ARRAY_BUFFER, intsof(env, corners));
    // With an array buffer bound, the pointer argument is a byte offset into it, so the uploads
    // must come first.
    glVertexPointer(3, GL_FLOAT, sizeof(vertex), objectof<void>(offsetof(vertex, position)));
    glTexCoordPointer(2, GL_FLOAT, sizeof(vertex), objectof<void>(offsetof(vertex, uv)));
    glColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, sizeof(vertex),
                   objectof<void>(offsetof(vertex, colour)));
}

JNIEXPORT void JNICALL Java_Llvmpipe_setView(JNIEnv*, jclass, jint focallength, jint near,
                                             jint far) {
    // Sets the scale so that a point lands x * focallength / z pixels from the centre. With a
    // width of 640, a focal length of 512 and near at 50, the right edge is at 31.25, and 31.25 *
    // 512 / 50 is 320, half the width.
    const double half = 0.5 * near / focallength;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-half * width, half * width, -half * height, half * height, near, far);
    // draw loads its matrices without choosing a mode, so this one has to be left current.
    glMatrixMode(GL_MODELVIEW);
}

// Fog grows evenly with depth: from 1000 to 2000, a point at 1500 is half fog.
JNIEXPORT void JNICALL Java_Llvmpipe_setFog(JNIEnv*, jclass, jint colour, jint start, jint end) {
    const std::array rgba{redof(colour) / 255.0F, greenof(colour) / 255.0F, blueof(colour) / 255.0F,
                          1.0F};
    glFogfv(GL_FOG_COLOR, rgba.data());
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogi(GL_FOG_START, start);
    glFogi(GL_FOG_END, end);
}

JNIEXPORT void JNICALL Java_Llvmpipe_enable(JNIEnv*, jclass, jboolean depthtest, jboolean textured,
                                            jboolean fog) {
    // Switching the test off also stops writes to the depth buffer.
    enable(GL_DEPTH_TEST, depthtest);
    enable(GL_TEXTURE_2D, textured);
    enable(GL_FOG, fog);
}

JNIEXPORT void JNICALL Java_Llvmpipe_draw(JNIEnv*, jclass, jint corners, jfloat degrees, jint x,
                                          jint y, jint z) {
    // The last call applies to a vertex first: it is turned about y, moved to (x, y, z) and then
    // mirrored in z.
    glLoadIdentity();
    glScalef(1, 1, -1); // OpenGL looks along -z
    glTranslatef(x, y, z);
    glRotatef(degrees, 0, 1, 0);
    // corners counts indices, three to a triangle, and the null is offset 0 in the bound index
    // buffer.
    glDrawElements(GL_TRIANGLES, corners, GL_UNSIGNED_INT, nullptr);
    glFinish();
}
