// What the natives of several classes share when they handle footprints.
#pragma once

#include "ground/groundmap.h"
#include "native/peers.h"

namespace nuvo {

// Null for a null object and for one that has been destroyed.
inline footprintmask* maskornull(JNIEnv* env, jobject object) {
    return object != nullptr ? getnativeid<footprintmask>(env, object) : nullptr;
}

// The object that stands for a footprint in Java: null, the one offered for reuse, or a new one.
inline jobject footprintobject(JNIEnv* env, toolkit& toolkit, footprint made, jobject reuse) {
    if (made.created == nullptr) {
        return made.mask != nullptr ? reuse : nullptr;
    }
    localref<> object = toolkit.newfootprintobject();
    bindpeer(env, object.get(), std::move(made.created));
    return object.release();
}

} // namespace nuvo
