// The scene in a pool whose blocks never keep still.
#include "fuzz/heap.h"
#include "support/scene.h"
#include "util/memorymanager/allocatedmemory.h"
#include "util/memorymanager/memorypool.h"

#include <gtest/gtest.h>

#include <bit>

namespace standin {
namespace {

// Puts an action in front of each of the four callbacks.
void precedecallbacks(jvm& vm, const std::function<void()>& action) {
    const auto precede = [&](auto& callback) {
        callback = [action, answer = callback](auto... id) { return action(), answer(id...); };
    };
    precede(vm.definerecord);
    precede(vm.definetexture);
    precede(vm.freememory);
    precede(vm.newfootprint);
}

// What is not defined is asked for again at each use, which brings callbacks into every loop.
enum class definitions { all, recordsonly, none };

void withhold(jvm& vm, definitions given) {
    if (given != definitions::all) {
        vm.definetexture = [](jshort) { return false; };
    }
    // A record that is not used before the next is defined gets lost, so only the latest is kept.
    vm.definerecord = [given, define = vm.definerecord](jshort id) {
        if (given == definitions::none) {
            return false;
        }
        for (const jshort other : {plaintexture, keyedtexture, alphatexture, clampedtexture}) {
            define(other);
        }
        return define(id);
    };
}

// Moves every block of a scene's pool at every allocation and in every callback. The pool must
// start with no room, so that the first callback comes before the first block.
class restlesspool {
public:
    int moves = 0;

    restlesspool(jvm& vm, const scene& owner) : vm(vm), owner(owner) {
        precedecallbacks(vm, [this] { oncallback(); });
        libraryheap.onrequest = [this](std::size_t bytes) {
            if (bytes == sizeof(nuvo::memoryblock)) {
                slide();
            }
        };
    }
    restlesspool(const restlesspool&) = delete;
    ~restlesspool() {
        libraryheap.onrequest = nullptr;
        vm.call(q_pa, spare);
        vm.call(k_pa, owner.pool);
    }

private:
    static constexpr int stride = 48;

    nuvo::memorypool& pool() {
        return *reinterpret_cast<nuvo::memorypool*>(vm.nativeid(owner.pool));
    }

    // All other blocks lie behind the wedge, and follow when it is shortened.
    void slide() {
        if (!wedge.isnull()) {
            wedge.truncate(wedge.count() - stride);
            pool().compact();
            ++moves;
        }
    }

    void oncallback() {
        if (vm.nativeid(owner.pool) == 0 || std::exchange(busy, true)) {
            return;
        }
        if (wedge.isnull()) {
            wedge = {pool(), 8000 * stride};
        }
        // Now and then the spare sprite is too large for the pool as it is.
        const bool grow = ++callbacks < 12 || std::has_single_bit(callbacks);
        vm.call(q_pa, spare);
        vm.call(q_N, spare, owner.toolkit, owner.pool, grow ? pool().capacity() / 4 : 100, 1);
        if (grow) {
            vm.call(q_pa, spare);
        }
        slide();
        busy = false;
    }

    jvm& vm;
    const scene& owner;
    nuvo::allocatedmemory<std::byte> wedge;
    jobject spare = vm.newobject("q");
    unsigned callbacks = 0;
    bool busy = false;
};

TEST(movingpool, givesthepixelsofaroomyone) {
    for (const auto given : {definitions::all, definitions::recordsonly, definitions::none}) {
        jvm vm;
        const auto draw = [&](jint capacity, auto run) {
            scene everything(vm, capacity);
            withhold(vm, given);
            vm.freememory = [] {};
            return run(everything);
        };
        const auto roomy = draw(1 << 24, [](scene& everything) { return everything.run(); });
        const auto tiny = draw(0, [](scene& everything) { return everything.run(); });
        const auto restless = draw(0, [&](scene& everything) {
            const restlesspool pool(vm, everything);
            auto frame = everything.run();
            EXPECT_GT(pool.moves, 500);
            return frame;
        });
        EXPECT_TRUE(tiny == roomy) << static_cast<int>(given);
        EXPECT_TRUE(restless == roomy) << static_cast<int>(given);
    }
}

TEST(movingpool, handsjavatheexceptionofanycallback) {
    const javaexception planted{"java/lang/ArithmeticException", "from a callback"};
    int callbacks = 0;
    for (int throwing = 1; callbacks >= throwing - 1; ++throwing) {
        SCOPED_TRACE("callback " + std::to_string(throwing));
        callbacks = 0;
        libraryheap = {};
        jvm vm;
        {
            scene everything(vm, 0);
            precedecallbacks(vm, [&] {
                if (++callbacks == throwing) {
                    throw planted;
                }
            });
            const auto thrown = thrownby([&] { everything.run(); });
            EXPECT_TRUE(callbacks < throwing ? !thrown : thrown == planted);
            ASSERT_LE(callbacks, throwing) << "Java was called again after it had thrown";
        }
        EXPECT_EQ(libraryheap.liveblocks, 0);
    }
    EXPECT_GT(callbacks, 20);
}

} // namespace
} // namespace standin
