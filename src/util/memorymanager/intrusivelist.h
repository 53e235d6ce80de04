// A circular list whose nodes are the listed objects themselves, so linking never allocates.
#pragma once

#include "native/exceptions.h"

namespace nuvo {

// A node, or a list's sentinel. From the sentinel, next leads to the newest node and prev to the
// oldest. A node on no list, like the sentinel of an empty one, is linked to itself.
struct listlink {
    listlink* next = this;
    listlink* prev = this;

    listlink() = default;
    listlink(const listlink&) = delete;
    listlink& operator=(const listlink&) = delete;
    ~listlink() { unlink(); }

    bool alone() const { return next == this; }

    void unlink() {
        next->prev = prev;
        prev->next = next;
        next = prev = this;
    }

    // Makes this the list's newest node.
    void linkinto(listlink& sentinel) {
        unlink();
        next = sentinel.next;
        prev = &sentinel;
        next->prev = this;
        sentinel.next = this;
    }
};

// Walks a list oldest first. It steps before it returns a node, so the caller may unlink that.
template <class node>
class listcursor {
public:
    explicit listcursor(listlink& sentinel) : sentinel(&sentinel), current(sentinel.prev) {}

    // Null when the walk is over.
    node* next() {
        if (current == sentinel) {
            return nullptr;
        }
        listlink* found = current;
        current = found->prev;
        if (current->next != found) {
            throw RuntimeException("ll(1)");
        }
        return static_cast<node*>(found);
    }

private:
    listlink* sentinel;
    listlink* current;
};

} // namespace nuvo
