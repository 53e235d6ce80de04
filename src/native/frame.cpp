/*
 * Settles what nested natives leave behind. Java and C++ failures become one held exception, while
 * claims and postponed disposals are shared by all running calls.
 */
#include "native/frame.h"

#include "native/exceptions.h"

#include <algorithm>
#include <span>

namespace nuvo {
namespace {

// Enough room that only a draw of a long array of models, once, has to ask for more.
template <class element>
std::vector<element> reserved() {
    std::vector<element> list;
    list.reserve(256);
    return list;
}

} // namespace

std::vector<const void*> nativecall::claims = reserved<const void*>();
std::vector<nativecall::disposal> nativecall::postponed = reserved<nativecall::disposal>();

void nativecall::holdjavaexception() {
    if (env->ExceptionCheck() == JNI_FALSE) {
        return;
    }
    if (failure == nullptr) {
        // Kept only if it is the first; a later one is cleared and lost.
        failure = env->ExceptionOccurred();
    }
    env->ExceptionClear();
}

void nativecall::holdcurrentexception() {
    // A pending Java exception takes precedence, and must be cleared before throwjava can use JNI.
    holdjavaexception();
    if (failed()) {
        return;
    }
    try {
        throw;
    } catch (const Exception& exception) {
        exception.throwjava(env);
    } catch (...) {
        RuntimeException("System exception occured").throwjava(env);
    }
    holdjavaexception();
}

bool nativecall::interruptsuserof(const void* peer) const {
    // Claims before firstclaim belong to the outer calls.
    const auto interrupted = std::span(claims).first(firstclaim);
    return std::find(interrupted.begin(), interrupted.end(), peer) != interrupted.end();
}

void nativecall::finish() {
    if (!iscallback()) {
        for (const disposal& waiting : postponed) {
            waiting.dispose(waiting.peer);
        }
        postponed.clear();
    }
    // Raised last, so that the disposals run with no exception pending.
    if (failure != nullptr) {
        env->Throw(failure);
        env->DeleteLocalRef(failure);
    }
}

} // namespace nuvo
