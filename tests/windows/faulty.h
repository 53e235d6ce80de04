#pragma once

#include <jni.h>

// What the extra native of faulty.dll does, after it has pinned its array and stored 1 in it.
enum class mishap { write, read, copy, fill, divide, illegal, privileged, breakpoint };

// An address in the first 64 KiB, which Windows never maps.
inline constexpr jint nowhere = 0x1230;

using provokefunction = void(JNICALL*)(JNIEnv*, jobject, jintArray array, jint what);
