#pragma once

#include <jawt.h>

#include <string>

namespace standin {

// A stand-in for the AWT native interface, which lives in a shared library of JAWT's name. While an
// object of this type exists, that library is loaded and answers as the object says.
struct awt {
    awt();
    awt(const awt&) = delete;
    awt& operator=(const awt&) = delete;
    ~awt();

    std::string failing;          // "GetAWT", "GetDrawingSurface" or "GetDrawingSurfaceInfo"
    jint lockresult = 0;          // of a surface
    void* platforminfo = nullptr; // of a surface
    std::string calls;            // so far, each followed by a space
};

} // namespace standin
