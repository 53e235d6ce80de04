// What <jni.h> asks of its platform, for 32-bit Windows. The JDK that cross-builds the library has
// this header only for its own platform.
#pragma once

#include <cstdint>

#define JNIEXPORT __declspec(dllexport)
#define JNIIMPORT __declspec(dllimport)
#define JNICALL __stdcall

using jbyte = std::int8_t;
using jint = std::int32_t;
using jlong = std::int64_t;
