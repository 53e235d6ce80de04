// Every request for memory that the scene makes, of the heap or of the JVM, is refused in turn.
#include "fuzz/heap.h"
#include "support/scene.h"

#include <gtest/gtest.h>

namespace standin {
namespace {

// Small enough that the pool has to grow, which may fail too.
constexpr jint poolcapacity = 40'000;

// A failed new has no message of its own.
bool reportsnomemory(const javaexception& thrown) {
    return thrown.type == "java/lang/OutOfMemoryError" ||
           thrown == javaexception{"java/lang/RuntimeException", "System exception occured"};
}

// The stand-in itself complains of a second exception, and of a pin or a monitor left held.
struct starvedjvm : jvm {
    starvedjvm() {
        libraryheap = {};
        refuse = [](std::string_view) { return libraryheap.fails(); };
    }
};

// Makes each call until it succeeds, refusing first its first request, then its second, and so on.
struct persistentjvm : starvedjvm {
    jobject toolkit = nullptr;
    bool incall = false;

    jvalue callwith(const native& method, jobject self, std::span<const jvalue> values) override {
        if (std::exchange(incall, true)) {
            return jvm::callwith(method, self, values);
        }
        const jintArray picture = method.javaclass == "wa"
                                      ? call(c_N, toolkit, 0, 0, scene::width, scene::height)
                                      : nullptr;
        jvalue result{};
        for (int request = 1;; ++request) {
            libraryheap.untilfailure = request;
            const auto thrown = thrownby([&] { result = jvm::callwith(method, self, values); });
            const bool refused = std::exchange(libraryheap.untilfailure, 0) == 0;
            if (!thrown) {
                break;
            }
            if (!refused || !reportsnomemory(*thrown)) {
                ADD_FAILURE() << method.name << " threw " << thrown->message;
                break;
            }

            // All that a failed call may leave: a draw its pixels, and a view its key.
            if (picture != nullptr) {
                call(c_SA, toolkit, 0, 0, scene::width, scene::height, picture, 0, scene::width);
            } else if (&method == &da_la) {
                call(da_VA, self, values[0].i);
            }
        }
        incall = false;
        return result;
    }
};

const std::vector<jint>& undisturbedframe() {
    static const auto frame = [] {
        jvm vm;
        return scene(vm).run();
    }();
    return frame;
}

void expectnothingleft(jvm& vm) {
    EXPECT_EQ(vm.call(c_xa, vm.newobject("c")), 0);
    EXPECT_EQ(libraryheap.liveblocks, 0);
}

TEST(allocationfailure, endsthescenewithoneexceptionandnoleak) {
    const auto& expected = undisturbedframe();
    bool refused = true;
    int request = 0;
    while (refused && !HasFailure()) {
        SCOPED_TRACE("request " + std::to_string(++request));
        starvedjvm vm;
        {
            scene everything(vm, poolcapacity);
            libraryheap.untilfailure = request;
            // Only a new pool asks twice before it gives up.
            const auto thrown = thrownby([&] { EXPECT_TRUE(everything.run() == expected); });
            refused = std::exchange(libraryheap.untilfailure, 0) == 0;
            EXPECT_TRUE(!thrown || (refused && reportsnomemory(*thrown))) << thrown->message;
        }
        expectnothingleft(vm);
    }
    EXPECT_GT(request, 1000);
}

TEST(allocationfailure, leaveseverythingfitforanothertry) {
    const auto& expected = undisturbedframe();
    persistentjvm vm;
    {
        scene everything(vm, poolcapacity);
        vm.toolkit = everything.toolkit;
        EXPECT_TRUE(everything.run() == expected);
    }
    EXPECT_GT(libraryheap.failures, 1000);
    expectnothingleft(vm);
}

} // namespace
} // namespace standin
