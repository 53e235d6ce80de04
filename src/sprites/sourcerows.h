#pragma once

#include "platform/bulk.h"
#include "util/rectangle.h"

#include <span>

namespace nuvo {

// An image inside an array from Java. The scan, from one row to the next, may be 0 or negative.
template <class element>
struct sourcerows {
    std::span<const element> elements;
    int offset, scan;
    int width, height;

    bool empty() const { return width <= 0 || height <= 0; }

    // Refuses rows that leave the array.
    const sourcerows& checked(const char* name) const {
        checkrows(name, static_cast<i64>(elements.size()), offset, scan, width, height);
        return *this;
    }

    std::span<const element> row(int index) const {
        return elements.subspan(offset + index * scan, width);
    }

    // Copies checked rows to others that lie pitch elements apart.
    void copyto(element* to, int pitch) const {
        for (int index = 0; index < height && !empty(); ++index) {
            copyelements(to + index * pitch, row(index).data(), width);
        }
    }
};

} // namespace nuvo
