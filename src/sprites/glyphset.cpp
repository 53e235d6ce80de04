/*
 * Stores glyphs into a toolkit's target through byte masks, in one colour or through a palette.
 * Each draw picks a loop by direction and ink; the loop has place check the font's tables and work
 * out the visible area, then paints it row by row, four pixels at a time. Mask bytes of 0 leave
 * the target as it was.
 */
#include "sprites/glyphset.h"

#include "util/lanes.h"

namespace nuvo {
namespace {

// ---- Inks: the colours of four mask bytes, given with the first in the lowest bits

struct onecolour {
    pixels4 colour;

    explicit onecolour(const glyphdraw& glyph) : colour(pixels4::all(glyph.colour)) {}
    pixels4 operator()(u32 /*bytes*/) const { return colour; }
};

// Any byte may be looked up, so entries must point to 256 colours. Byte 0 is looked up too, but
// its colour is discarded.
struct palettecolours {
    const pixel* entries;

    pixels4 operator()(u32 bytes) const {
        return pixels4::of(entries[bytes & 0xff], entries[(bytes >> 8) & 0xff],
                           entries[(bytes >> 16) & 0xff], entries[bytes >> 24]);
    }
};

// ---- Placing a glyph

// Where a glyph's mask lies on the target.
struct placedglyph {
    rectangle area; // the part inside the clip; if it is empty, the rest is unset
    const u8* mask = nullptr;
    // For an upright glyph 4 wide at (10, 20) this is -90, so pixel (12, 21) shows mask[-90 + 12 +
    // 84], which is byte 6: row 1, column 2.
    i64 origin = 0; // target pixel (x, y) shows mask[origin + x * columnstep + y * rowstep]
    int columnstep = 0;
    int rowstep = 0;

    const u8* at(int x, int y) const {
        return mask + (origin + i64{x} * columnstep + i64{y} * rowstep);
    }
};

enum class turn { upright, quarter };

// Whatever cannot be drawn comes back as an empty area, so callers need no other test.
placedglyph place(const glyphtables& tables, const glyphdraw& glyph, turn way,
                  const rectangle& clip) {
    // Code 65535 becomes -1, which no table lists.
    const int index = static_cast<i16>(glyph.code);
    const auto listed = [&](const auto& table) { return index >= 0 && index < table.count(); };
    // The tables may differ in length, so each is asked separately.
    if (!listed(tables.masks) || !listed(tables.widths) || !listed(tables.heights)) {
        return {};
    }
    const int w = tables.widths[index];
    const int h = tables.heights[index];
    const u8* mask = tables.masks[index].data();
    // Multiplied in 64 bits, as two large sizes from the font could overflow an int and pass for a
    // small mask.
    if (w <= 0 || h <= 0 || i64{w} * h > tables.masks[index].count()) {
        return {};
    }
    // The area is h wide and w high. Its top left pixel shows mask[w - 1], the end of the first
    // row; a step right goes down one mask row, and a step down goes back one column. The offset
    // tables are not consulted, so they need no entry.
    if (way == turn::quarter) {
        return {rectangle::sized(glyph.x, glyph.y, h, w).intersect(clip), mask,
                w - 1 - i64{glyph.x} * w + glyph.y, w, -1};
    }
    if (!listed(tables.xoffsets) || !listed(tables.yoffsets)) {
        return {};
    }
    const i64 x = i64{glyph.x} + tables.xoffsets[index];
    const i64 y = i64{glyph.y} + tables.yoffsets[index];
    const rectangle area = rectangle::sized(x, y, w, h).intersect(clip);
    // The empty test comes first: a glyph that touches the clip has a modest position, so the
    // product cannot overflow.
    return area.empty() ? placedglyph() : placedglyph{area, mask, -x - y * w, 1, w};
}

// ---- Loops

template <turn way, class ink>
void glyphrow(pixel* target, const u8* mask, int columnstep, int count, ink colours) {
    // A constant step for upright glyphs lets the compiler simplify the indexing.
    const int step = way == turn::upright ? 1 : columnstep;
    const auto paint = [&](u32 bytes, pixels4 under) {
        return select(zerobytes(bytes), under, colours(bytes));
    };
    const auto paintfour = [&](int first) {
        const u8* from = mask + first * step;
        // The first byte goes lowest, as the inks expect. The bytes are gathered singly because
        // those of a turned glyph lie a whole mask row apart.
        return paint(makepixel(from[3 * step], from[2 * step], from[step], from[0]),
                     pixels4::load(target + first));
    };
    // The count must be at least 1, which both callers ensure by skipping empty areas and runs.
    // For 2, the middle and last bytes are the same one, and only two pixels are loaded and
    // stored.
    if (count < 4) {
        // The first, middle and last bytes are all that there are, and none lies beyond the row.
        const u32 bytes = makepixel(0, mask[(count - 1) * step], mask[count / 2 * step], mask[0]);
        paint(bytes, pixels4::load(target, count)).store(target, count);
        return;
    }
    // Painting a pixel twice does no harm, so the last four may overlap those before them.
    const pixels4 last = paintfour(count - 4);
    // For a count of 6 this paints pixels 0 to 3, and last covers 2 to 5. Pixels 2 and 3 get equal
    // values from both, since last was read before the loop wrote.
    for (int first = 0; first < count - 4; first += 4) {
        paintfour(first).store(target + first);
    }
    last.store(target + count - 4);
}

template <turn way, class ink>
void glyphloop(const toolkit& target, const glyphtables& tables, const glyphdraw& glyph,
               ink colours) {
    const placedglyph placed = place(tables, glyph, way, target.clip());
    const rectangle& area = placed.area;
    if (area.empty()) {
        return;
    }
    for (int y = area.top; y < area.bottom; ++y) {
        glyphrow<way>(target.pixelat(area.left, y), placed.at(area.left, y), placed.columnstep,
                      area.width(), colours);
    }
}

template <class ink>
void glyphspanloop(const toolkit& target, const glyphtables& tables, const glyphdraw& glyph,
                   ink colours, const placedspans& spans) {
    const placedglyph placed = place(tables, glyph, turn::upright, target.clip());
    // Rows are narrowed first, then each row's columns, so nothing outside the placed area is
    // painted and the mask is not read beyond the glyph.
    const rectangle area = spans.rowswithin(placed.area);
    for (int y = area.top; y < area.bottom; ++y) {
        if (const run columns = spans.runwithin(y, area); !columns.empty()) {
            glyphrow<turn::upright>(target.pixelat(columns.begin, y), placed.at(columns.begin, y),
                                    1, columns.length(), colours);
        }
    }
}

// Names for the combinations in use. Span clipping exists for upright glyphs only.
constexpr auto glyphmaskloop = glyphloop<turn::upright, onecolour>;
constexpr auto glyphmaskrotatedloop = glyphloop<turn::quarter, onecolour>;
constexpr auto maskspanloop = glyphspanloop<onecolour>;
constexpr auto paletteloop = glyphloop<turn::upright, palettecolours>;
constexpr auto paletterotatedloop = glyphloop<turn::quarter, palettecolours>;
constexpr auto palettespanloop = glyphspanloop<palettecolours>;

} // namespace

void glyphset::draw(const glyphdraw& glyph) const {
    glyphmaskloop(toolkit, tables, glyph, onecolour(glyph));
}

void glyphset::drawclipped(const glyphdraw& glyph, const spanclip* clip, int clipx,
                           int clipy) const {
    if (clip == nullptr) {
        draw(glyph);
        return;
    }
    // The columns count from the target's left edge, as nothing is added to clipx.
    maskspanloop(toolkit, tables, glyph, onecolour(glyph), clip->placedat(clipx, clipy));
}

void glyphset::drawrotated(const glyphdraw& glyph) const {
    glyphmaskrotatedloop(toolkit, tables, glyph, onecolour(glyph));
}

indexedglyphset::indexedglyphset(const nuvo::toolkit& toolkit, allocatedmemory<pixel> palette,
                                 glyphtables tables)
    : toolkit(toolkit), palette(std::move(palette)), tables(std::move(tables)) {
    // Copies at most 256 colours; a shorter palette leaves the remaining entries 0. The member is
    // named through this because the parameter of the same name has been moved from.
    copyelements(colours.data(), this->palette.data(),
                 std::min<std::size_t>(colours.size(), this->palette.count()));
}

// The glyph's own colour matters only if mono is set.
void indexedglyphset::draw(const glyphdraw& glyph, bool mono) const {
    if (mono) {
        glyphmaskloop(toolkit, tables, glyph, onecolour(glyph));
    } else {
        paletteloop(toolkit, tables, glyph, palettecolours{colours.data()});
    }
}

void indexedglyphset::drawclipped(const glyphdraw& glyph, bool mono, const spanclip* clip,
                                  int clipx, int clipy) const {
    if (clip == nullptr) {
        draw(glyph, mono);
        return;
    }
    // Added in 64 bits so that a large clipx cannot overflow.
    const placedspans spans = clip->placedat(i64{clipx} + toolkit.clipleft, clipy);
    if (mono) {
        maskspanloop(toolkit, tables, glyph, onecolour(glyph), spans);
    } else {
        palettespanloop(toolkit, tables, glyph, palettecolours{colours.data()}, spans);
    }
}

void indexedglyphset::drawrotated(const glyphdraw& glyph, bool mono) const {
    if (mono) {
        glyphmaskrotatedloop(toolkit, tables, glyph, onecolour(glyph));
    } else {
        paletterotatedloop(toolkit, tables, glyph, palettecolours{colours.data()});
    }
}

} // namespace nuvo
