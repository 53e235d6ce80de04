// The binding of a Java object to its native peer, whose address it keeps in `long nativeid`.
// Each peer type stands for one Java class.
#pragma once

#include "native/exceptions.h"
#include "native/frame.h"

#include <cstdint>
#include <memory>

namespace nuvo {

// Where one Java class keeps its peer. Looked up at first use and kept for good.
struct peerfield {
    jfieldID nativeidfield = nullptr;
    jweak nativeidclass = nullptr;

    jfieldID of(JNIEnv* env, jobject object) {
        if (object == nullptr) {
            throw NullPointerException();
        }
        return nativeidfield != nullptr ? nativeidfield : resolve(env, object);
    }

private:
    jfieldID resolve(JNIEnv* env, jobject object);
};

template <class type>
inline peerfield peerfieldof;

// The object's peer, or null if it has none. A callback can't destroy it under this native.
template <class type>
type* getnativeid(JNIEnv* env, jobject object) {
    const jlong id = env->GetLongField(object, peerfieldof<type>.of(env, object));
    auto* found = reinterpret_cast<type*>(static_cast<std::intptr_t>(id));
    nativecall::claim(found);
    return found;
}

template <class type>
void setnativeid(JNIEnv* env, jobject object, type* peer) {
    env->SetLongField(object, peerfieldof<type>.of(env, object),
                      reinterpret_cast<std::intptr_t>(peer));
}

// The peer of an object that must have one.
template <class type>
type& peer(JNIEnv* env, jobject object) {
    type* found = getnativeid<type>(env, object);
    if (found == nullptr) {
        throw NullPointerException();
    }
    return *found;
}

// The same for a native that rebuilds the peer's arrays or uses its scratch, which a callback may
// not do to an object that the interrupted native is working on.
template <class type>
type& exclusivepeer(JNIEnv* env, jobject object) {
    type& found = peer<type>(env, object);
    if (nativecall::current().iscallback() && nativecall::current().interruptsuserof(&found)) {
        throw IllegalStateException("the object is in use by the call that made this callback");
    }
    return found;
}

// The same two for a peer that can't do without its arrays: they refuse it once its pool is
// emptied.
template <class type>
type& livepeer(JNIEnv* env, jobject object) {
    type& found = peer<type>(env, object);
    found.checkmemory();
    return found;
}

template <class type>
type& exclusivelivepeer(JNIEnv* env, jobject object) {
    type& found = exclusivepeer<type>(env, object);
    found.checkmemory();
    return found;
}

// Hands a new peer to its Java object. An earlier peer is Java's to destroy first. If a callback
// has thrown, Java takes the call to have failed and will destroy nothing, so the peer is dropped.
template <class type>
void bindpeer(JNIEnv* env, jobject object, std::unique_ptr<type> created) {
    if (!nativecall::current().failed()) {
        setnativeid(env, object, created.get());
        static_cast<void>(created.release());
    }
}

// Unbinds the object and destroys its peer, if it has one: at once, or, if an interrupted native is
// still working on it, when that has returned. A peer that natives also reach through other peers
// is `shared`: any interrupted native may be working on it.
template <class type>
void destroypeer(JNIEnv* env, jobject object, bool shared = false) {
    if (type* found = getnativeid<type>(env, object)) {
        // A wild address faults here, from where it can unwind; in a destructor it could not.
        static_cast<void>(*reinterpret_cast<const volatile char*>(found) + 0);
        const nativecall& call = nativecall::current();
        if (shared ? call.iscallback() : call.interruptsuserof(found)) {
            nativecall::postpone([](void* late) { delete static_cast<type*>(late); }, found);
        } else {
            delete found;
        }
    }
    setnativeid<type>(env, object, nullptr);
}

} // namespace nuvo
