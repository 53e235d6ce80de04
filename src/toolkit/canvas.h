#pragma once

#include "native/references.h"
#include "native/sia.h"
#include "util/pixel.h"
#include "util/rectangle.h"

namespace nuvo {

// The peer of Java class ca: a back buffer, and the AWT component in which it is shown. Without a
// component it can be drawn into but not flipped.
class canvas {
public:
    canvas(JavaVM* javavm, jobject component, int width, int height);
    canvas(const canvas&) = delete;
    canvas& operator=(const canvas&) = delete;
    ~canvas();

    // Takes another component and a new, black buffer. If that fails, nothing has changed.
    void retarget(jobject component, int width, int height);

    void flip() const;
    // Shows the part of the area that lies inside the buffer.
    void partialflip(const rectangle& area) const;

    pixel* pixels() { return backbuffer.data(); }
    int width() const { return bufferwidth; }
    int height() const { return bufferheight; }

private:
    static SIA<pixel> allocatebackbuffer(int width, int height);
    void present(const rectangle& area, const char* failure) const;

    JavaVM* javavm;
    weakref javacanvas;
    SIA<pixel> backbuffer;
    int bufferwidth = 0;
    int bufferheight = 0;
};

} // namespace nuvo
