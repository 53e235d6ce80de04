// Flips through the real GDI, into a bitmap that stands in for the window.
#include "support/awt.h"
#include "windows/checks.h"

#include <jawt_md.h>

#include <numeric>

namespace standin {
namespace {

constexpr int width = 37;
constexpr int height = 23;
// Can't be mistaken for a pixel of the canvas, whose numbers end at 37 * 23 - 1 = 850.
constexpr jint untouched = 0x123456;

// A canvas in which no two pixels are alike.
struct numberedcanvas {
    jvm vm;
    jobject toolkit = vm.newobject("c");
    jobject canvas = vm.newobject("ca");

    // The order matters: the canvas is made on the toolkit, then made its target by c_ga, and only
    // then filled with the numbers 0 to 850.
    explicit numberedcanvas(const library& nuvo) : vm(nuvo) {
        vm.call(c_OA, toolkit, nullptr, 0, 0);
        vm.call(ca_ya, canvas, toolkit, vm.newobject("java/awt/Canvas"), width, height);
        vm.call(c_ga, toolkit, canvas);
        std::vector<jint> numbers(width * height);
        std::iota(numbers.begin(), numbers.end(), 0);
        vm.call(c_SA, toolkit, 0, 0, width, height, vm.arraywith(numbers), 0, width);
    }

    ~numberedcanvas() {
        // Released in the reverse order, as the canvas was made with the toolkit.
        vm.call(ca_pa, canvas);
        vm.call(c_pa, toolkit);
    }
};

// Larger than the canvas, so that a copy to the wrong place shows.
class window {
public:
    static constexpr int side = 48;
    JAWT_Win32DrawingSurfaceInfo info{nullptr, CreateCompatibleDC(nullptr)};

    window() {
        BITMAPINFO format{};
        // The negative height puts the top row first in memory, so that y * side + x finds the
        // pixel at x, y.
        format.bmiHeader = {sizeof(BITMAPINFOHEADER), side, -side, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        info.drawable = CreateDIBSection(info.hdc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
        expect(info.drawable != nullptr, "GDI made no bitmap");
        // Drawing on the context reaches the bitmap only once it is selected into it.
        SelectObject(info.hdc, info.drawable);
        std::fill_n(static_cast<jint*>(bits), side * side, untouched);
    }

    ~window() {
        // The context goes first, because GDI won't delete a bitmap that is still selected into
        // one.
        DeleteDC(info.hdc);
        DeleteObject(info.drawable);
    }

    void expectshowing(const RECT& area) const {
        // GDI may hold drawing back in a batch, which has to be finished before the bits are read
        // directly.
        GdiFlush();
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const bool inside =
                    x >= area.left && x < area.right && y >= area.top && y < area.bottom;
                // Inside the area each pixel must show the canvas's number for the same position,
                // such as 3 * 37 + 5 = 116 at 5, 3.
                expect(static_cast<jint*>(bits)[y * side + x] ==
                           (inside ? y * width + x : untouched),
                       "wrong pixel at " + std::to_string(x) + ", " + std::to_string(y));
            }
        }
    }

private:
    void* bits = nullptr;
};

// Runs one flip with a fresh window and AWT, then checks both the pixels and the calls. Every lock
// or object taken must be given back in reverse order.
template <class function>
void expectshown(const RECT& area, function&& flip) {
    window shown;
    awt windows;
    windows.platforminfo = &shown.info;
    flip();
    shown.expectshowing(area);
    expect(windows.calls == "GetAWT Lock GetDrawingSurface LockSurface GetDrawingSurfaceInfo "
                            "FreeDrawingSurfaceInfo UnlockSurface FreeDrawingSurface Unlock ",
           "AWT saw " + windows.calls);
}

} // namespace

// The folder jre is on no search path. It holds jawt.dll and a dummy awt.dll.
void checkfindingjawt(const stdcalllibrary& nuvo) {
    numberedcanvas drawn(nuvo);
    const auto flip = [&] { return thrownby([&] { drawn.vm.call(ca_c, drawn.canvas); }); };
    expect(flip() == javaexception{"java/lang/RuntimeException", "getawt"}, "it needs no AWT");
    // Has to be asked before awt.dll is loaded below, since the second half expects the flip
    // itself to bring in JAWT.
    expect(GetModuleHandleA("jawt.dll") == nullptr, "JAWT was loaded before AWT");

    const library awtitself("jre\\awt.dll");
    // Only the search for JAWT matters here, so whatever this flip throws is ignored.
    flip();
    expect(GetModuleHandleA("jawt.dll") != nullptr, "JAWT was not found beside AWT");
}

void checkflips(const stdcalllibrary& nuvo) {
    numberedcanvas drawn(nuvo);
    jvm& vm = drawn.vm;
    expectshown({0, 0, width, height}, [&] { vm.call(ca_c, drawn.canvas); });
    // The call takes a position and a size, the area its edges: 5 + 10 = 15 and 3 + 7 = 10.
    expectshown({5, 3, 15, 10}, [&] { vm.call(ca_S, drawn.canvas, 5, 3, 10, 7); });
    // Sticks out on the left and below: columns -4 to 6 are cut to 0 to 6, and rows 18 to 38 end
    // at 23.
    expectshown({0, 18, 6, height}, [&] { vm.call(ca_S, drawn.canvas, -4, 18, 10, 20); });

    // All zeros, so the flip is handed a null device context.
    JAWT_Win32DrawingSurfaceInfo nocontext{};
    awt windows;
    windows.platforminfo = &nocontext;
    expect(thrownby([&] { vm.call(ca_c, drawn.canvas); }) ==
               javaexception{"java/lang/IllegalStateException", "flip failed"},
           "a refusal by GDI was not reported");
}

} // namespace standin
