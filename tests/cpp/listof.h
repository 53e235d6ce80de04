#pragma once

#include "util/memorymanager/allocatedmemory.h"

#include <vector>

namespace nuvo {

// The elements of a pool array, in a form that a test can compare and print.
template <class element>
std::vector<element> listof(const allocatedmemory<element>& array) {
    return {array.span().begin(), array.span().end()};
}

} // namespace nuvo
