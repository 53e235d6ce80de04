#include "sprites/stretch.h"

namespace nuvo {
namespace {

// How many steps from 0 it takes to reach the distance.
i64 stepsover(i64 distance, i64 step) {
    return (distance + step - 1) / step;
}

} // namespace

stretch stretch::of(const spriteaxis& axis, int from, int length, int clipbegin, int clipend) {
    if (axis.full <= 0 || axis.stored == 0 || std::min<i64>(axis.stored, axis.full) > longestaxis) {
        return {};
    }
    const i64 step = axis.full * fixedone / length;
    const bool padded = axis.leadingpad > 0 || axis.stored < axis.full;
    if (step == 0 && padded) {
        return {};
    }

    i64 first = from;
    i64 start = 0;
    if (axis.leadingpad > 0) {
        const i64 pad = i64{axis.leadingpad} * fixedone;
        const i64 skipped = stepsover(pad, step);
        first += skipped;
        start = skipped * step - pad;
    }
    // The step is rounded down, so this may run past the length that was asked for.
    const i64 count =
        axis.stored < axis.full ? stepsover(i64{axis.stored} * fixedone - start, step) : length;

    const i64 begin = std::max<i64>(first, clipbegin);
    const i64 end = std::min<i64>(first + count, clipend);
    if (end <= begin) {
        return {};
    }
    // A step that does not fit is never taken: it would leave the stored pixels.
    return {static_cast<int>(begin), static_cast<int>(end),
            static_cast<u32>(start + (begin - first) * step), static_cast<u32>(step)};
}

} // namespace nuvo
