// What a flip reports, and gives back, when AWT fails at each step. A real AWT can't be made to.
#include "support/awt.h"
#include "support/jvm.h"

#include <gtest/gtest.h>

namespace standin {
namespace {

const std::string runtime = "java/lang/RuntimeException";
const std::string illegalstate = "java/lang/IllegalStateException";

// The members are initialised in this order, so vm must stay ahead of the objects it makes.
struct flip : testing::Test {
    jvm vm;
    jobject toolkit = vm.newobject("c");
    jobject component = vm.newobject("java/awt/Canvas");
    jobject canvas = vm.newobject("ca");

    flip() {
        vm.call(c_OA, toolkit, nullptr, 0, 0);
        vm.call(ca_ya, canvas, toolkit, component, 8, 8);
    }

    ~flip() override {
        vm.call(ca_pa, canvas);
        vm.call(c_pa, toolkit);
    }

    // Runs the partial flip or the full one. If nothing is thrown it returns a default exception,
    // so that the comparisons fail.
    javaexception failureof(bool partial) {
        const auto show = [&] {
            partial ? vm.call(ca_S, canvas, 1, 2, 3, 4) : vm.call(ca_c, canvas);
        };
        return thrownby(show).value_or(javaexception{});
    }
};

// A step that fails isn't undone itself, only those before it: when GetDrawingSurface fails,
// Unlock follows but FreeDrawingSurface doesn't. The third case joins the error bit 1 to the
// surface bit 8, hence the 9 in its message. The fourth sets only the clip bit, which is no error,
// so the flip goes on to GetDrawingSurfaceInfo.
TEST_F(flip, releaseswhatithadinreverseorderwhenastepfails) {
    const struct {
        const char* failing;
        jint lockresult;
        const char* message;
        const char* calls;
    } cases[] = {
        {"GetAWT", 0, "getawt", "GetAWT "},
        {"GetDrawingSurface", 0, "awt.getdrawingsurface", "GetAWT Lock GetDrawingSurface Unlock "},
        {"", JAWT_LOCK_ERROR | JAWT_LOCK_SURFACE_CHANGED, "ds.lock 9",
         "GetAWT Lock GetDrawingSurface LockSurface FreeDrawingSurface Unlock "},
        {"GetDrawingSurfaceInfo", JAWT_LOCK_CLIP_CHANGED, "ds.getdrawingsurfaceinfo",
         "GetAWT Lock GetDrawingSurface LockSurface GetDrawingSurfaceInfo UnlockSurface "
         "FreeDrawingSurface Unlock "},
    };
    for (const auto& expected : cases) {
        for (const bool partial : {false, true}) {
            // A new one for each run, so that calls holds only that run's steps.
            awt windows;
            windows.failing = expected.failing;
            windows.lockresult = expected.lockresult;
            const javaexception thrown = failureof(partial);
            EXPECT_EQ(thrown.type, runtime);
            EXPECT_EQ(thrown.message, expected.message);
            EXPECT_EQ(windows.calls, expected.calls);
        }
    }
}

TEST_F(flip, releaseseverythingwhenthecopyisrefused) {
    for (const bool partial : {false, true}) {
        const awt windows; // whose surface has no window
        const javaexception thrown = failureof(partial);
        EXPECT_EQ(thrown.type, illegalstate);
        EXPECT_EQ(thrown.message, partial ? "backbuffer partial flip failed" : "flip failed");
        // Here the info was obtained, so FreeDrawingSurfaceInfo joins the clean-up, ahead of
        // UnlockSurface.
        EXPECT_EQ(windows.calls, "GetAWT Lock GetDrawingSurface LockSurface GetDrawingSurfaceInfo "
                                 "FreeDrawingSurfaceInfo UnlockSurface FreeDrawingSurface Unlock ");
    }
}

TEST_F(flip, leavesawtaloneoncethecomponentiscollected) {
    const awt windows;
    // Collected before the flip, which must then fail ahead of its first AWT call and leave the
    // log empty.
    vm.collect(component);
    const javaexception thrown = failureof(false);
    EXPECT_EQ(thrown.type, runtime);
    EXPECT_NE(thrown.message.find("java_canvas"), std::string::npos);
    EXPECT_EQ(windows.calls, "");
}

} // namespace
} // namespace standin
