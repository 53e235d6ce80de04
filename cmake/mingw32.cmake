# The toolchain for 32-bit Windows: Debian's MinGW-w64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-win32)

# Floats are computed in SSE registers, as on x86-64, so that the pixels are the same. A JVM aligns
# the stack to four bytes only. A fault can unwind from any instruction.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign -fasynchronous-unwind-tables")
