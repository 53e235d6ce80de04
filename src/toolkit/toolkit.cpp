#include "toolkit/toolkit.h"

#include "native/faulttranslator.h"
#include "toolkit/tables.h"

namespace nuvo {

listlink toolkit::alltoolkits;

toolkit::toolkit() {
    enrol();
}

toolkit::toolkit(JNIEnv* env, jobject object, bool withtextures) : javalink(env, object) {
    enrol();
    if (withtextures) {
        texturecache = std::make_unique<nuvo::texturecache>(*this);
    }
}

toolkit::~toolkit() {
    // Nobody would be left to notice that the window's memory has gone.
    if (publisher == this) {
        targetcanvas(nullptr);
    }
}

void toolkit::enrol() {
    installfaulttranslator();
    buildsincostables();
    buildhsltable();
    linkinto(alltoolkits);
}

const matrix& toolkit::needcamera() const {
    if (camera == nullptr) {
        throw IllegalStateException("the toolkit has no camera");
    }
    return *camera;
}

memorymanager& toolkit::needpool() const {
    if (memorypool == nullptr) {
        throw IllegalStateException("the toolkit has no pool");
    }
    return *memorypool;
}

} // namespace nuvo
