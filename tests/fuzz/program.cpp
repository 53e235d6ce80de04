/*
 * Turns bytes into calls on the library's natives and aborts at the first outcome that judge or
 * the closing leak check will not excuse. Control goes from run to take, which decodes a step,
 * then to perform, which finds a receiver and arguments, and to call, which makes the call and
 * records any new object. perform recurses into preludes, sequels and, through pick, creators, so
 * one step can make many calls. The heap is a global, and a callback can start a call inside
 * another, so limits are set and put back around each call.
 */
#include "fuzz/program.h"

#include "fuzz/heap.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace standin {
namespace {

// A draw may take time in proportion to its target, so targets are kept small by a small heap. Only
// a toolkit's texture cache and a renderer get more.
constexpr std::size_t largestblock = 2 << 20;
constexpr std::size_t largestcache = 16 << 20;

// Any other RuntimeException is a hardware fault or a broken invariant.
constexpr std::array runtimerefusals{"numf invalid", "nump invalid",
                                     "getawt",       "failed: java_canvas,",
                                     "failed: mem,", "failed: !fhsl.isnull(),"};

const bool tracing = std::getenv("NUVO_TRACE") != nullptr;

[[noreturn]] void fail(std::string_view culprit, const std::string& offence) {
    std::fprintf(stderr, "Found by the fuzzer: %s %s\n", std::string(culprit).c_str(),
                 offence.c_str());
    std::abort();
}

bool is(const native& method, const native& named) {
    return std::string_view(method.name) == named.name;
}

void trace(std::size_t depth, const std::string& text) {
    std::fprintf(stderr, "%s%s\n", std::string(4 * depth, ' ').c_str(), text.c_str());
}

std::string describe(const native& method, jobject self, const argumentlist& arguments) {
    std::string text = method.name + ("(" + argument(self).describe("Lthis;"));
    const auto types = method.parameters();
    for (std::size_t i = 0; i < types.size(); ++i) {
        text += ", " + arguments[i].describe(types[i]);
    }
    return text + ")";
}

} // namespace

program::program() {
    vm.refuse = [](std::string_view) { return libraryheap.fails(); };
    answercallbacks();
}

std::set<std::string_view> program::run(std::span<const std::uint8_t> input) {
    libraryheap = {};
    program java;
    // A step takes 2 + 1 + 1 + 4 = 8 bytes, so 20 bytes give two steps and the last four are
    // ignored.
    for (; input.size() >= sizeof(step); input = input.subspan(sizeof(step))) {
        step next{};
        std::memcpy(&next, input.data(), sizeof(step));
        // The salt follows the seed until objects has an entry, then stays fixed. living adds an
        // entry even for a class without objects, so the first pick is enough to freeze it.
        java.texturesalt = java.objects.empty() ? next.seed : java.texturesalt;
        java.take(next);
    }
    java.destroyall(true);
    // c_xa must answer 0 once everything is destroyed. A report of 0 blocks means that c_xa, not
    // the heap, objected.
    if (libraryheap.liveblocks != 0 || java.call(c_xa, java.vm.newobject("c"), {}).i != 0) {
        fail("the library", "leaked " + std::to_string(libraryheap.liveblocks) + " blocks");
    }
    return java.succeeded;
}

void program::take(const step& next) {
    dice choice(next.choice);
    dice roll(next.seed);
    // Widened first, as shifting 32 bits by 16 would drop the top half of the seed. The spoiling
    // and trouble bytes never reach choice or roll, so changing them leaves the native and its
    // valid arguments alone.
    dice hardroll(std::uint64_t{next.seed} << 16 | next.spoiling << 8 | next.trouble);
    hardship hard;
    if (next.spoiling % 4 == 3) {
        hard.spoiled = hardroll.among({1, 1, 1, 1, 2, 2, 3, 6});
    }
    // Of the 16 values of the low four bits, 7 and 15 starve an allocation, 5, 6, 13 and 14 bring
    // mischief, 4 repeats the call and the rest do nothing. So 20 repeats, as 20 % 16 is 4, but 12
    // does not.
    if (next.trouble % 8 == 7) {
        hard.failingallocation = 1 + hardroll.below(hardroll.among({4, 16, 64}));
    } else if (next.trouble % 8 >= 5) {
        hard.mischief = hardroll.between(1, 6);
    } else if (next.trouble % 16 == 4) {
        hard.repeats = hardroll.onein(8) ? 260 : 8;
    }
    callbackroll = dice(hardroll.bits());
    perform(anynative(choice), roll, hard, hardroll);
}

// Returns the object on which the native was called.
jobject program::perform(const native& method, dice& roll, hardship hard, dice& hardroll) {
    const recipe& how = recipefor(method);
    for (const native* prelude : how.before) {
        if (roll.onein(4)) {
            perform(*prelude, roll);
        }
    }
    jobject self = how.creates ? vm.newobject(method.javaclass) : pick(method.javaclass, roll);
    argumentlist arguments = makearguments(method, roll);

    const auto types = method.parameters();
    for (int i = 0; i < hard.spoiled; ++i) {
        if (types.empty() || hardroll.onein(32)) {
            self = vm.newobject(method.javaclass);
        } else {
            const int which = hardroll.below(types.size());
            arguments[which].spoil(types[which], vm, hardroll);
        }
    }

    if (keeppromises(method, self)) {
        if (hard.mischief > 0) {
            forgetrecords();
        }
        // Set this late because preludes and the making of arguments also call natives, which
        // would use up the countdown, and because destroyall, run by keeppromises, resets it.
        libraryheap.untilfailure = hard.failingallocation;
        // Added, not assigned, since an outer call still in progress may have acts left.
        mischiefleft += hard.mischief;
        call(method, self, arguments);
        for (int i = 0; i < hard.repeats && !how.creates; ++i) {
            call(method, self, arguments);
        }
        if (running.empty()) {
            libraryheap.untilfailure = mischiefleft = 0;
        }
    }
    if (how.creates && vm.nativeid(self) == 0) {
        return self;
    }
    // Sequels are not handed self. They find it through pick, for which a newly made object is the
    // newest of its class.
    for (const native* sequel : how.after) {
        if (!roll.onein(8)) {
            perform(*sequel, roll);
        }
    }
    return self;
}

argumentlist program::makearguments(const native& method, dice& roll) {
    const recipe& how = recipefor(method);
    if (how.build != nullptr) {
        return how.build(*this, roll);
    }
    argumentlist arguments;
    // Booleans and objects take no shape. Given a boolean, an int, an object and an int array, the
    // first shape goes to the int and the second to the array.
    auto shape = how.shapes.begin();
    for (const std::string_view type : method.parameters()) {
        if (type == "Z") {
            arguments.emplace_back(roll.below(2));
        } else if (type.ends_with(';')) {
            arguments.push_back(makeobject(type, roll));
        } else {
            const auto& values = shape != how.shapes.end() ? *shape++ : between<-8, 64>;
            arguments.push_back(values.make(type, roll));
        }
    }
    return arguments;
}

argument program::makeobject(std::string_view type, dice& roll) {
    if (isarraytype(type)) {
        argumentlist members(roll.below(5));
        std::generate(members.begin(), members.end(),
                      [&] { return makeobject(type.substr(1), roll); });
        return members;
    }
    const std::string_view javaclass = classof(type);
    return javaclass.starts_with("java/") ? vm.newobject(javaclass) : pick(javaclass, roll);
}

std::vector<jobject> program::living(std::string_view javaclass) {
    std::vector<jobject>& all = objects[javaclass];
    // Objects can die without this list being told, so the dead are weeded out at each look. The
    // caller gets a copy, which stays valid when later calls change the list.
    std::erase_if(all, [&](jobject each) { return vm.nativeid(each) == 0; });
    return all;
}

jobject program::pick(std::string_view javaclass, dice& roll) {
    std::vector<jobject> choices = living(javaclass);
    // A footprint comes from a native that may be given one, and a callback's new object may need
    // another callback, so making one on demand must stop somewhere.
    if (choices.empty() && making.insert(javaclass).second) {
        perform(anycreator(javaclass, roll), roll);
        making.erase(javaclass);
        choices = living(javaclass);
    }
    // Still empty if the creator threw or if this class is already being made further out. The
    // native then gets an object without a peer.
    if (choices.empty()) {
        return vm.newobject(javaclass);
    }
    // With four choices the newest comes up 3/4 + 1/4 * 1/4 = 13/16 of the time.
    return roll.onein(4) ? roll.among(choices) : choices.back();
}

jvalue program::call(const native& method, jobject self, const argumentlist& arguments) {
    const auto types = method.parameters();
    std::vector<jvalue> values;
    for (std::size_t i = 0; i < types.size(); ++i) {
        values.push_back(arguments.at(i).tojava(types[i], vm));
    }
    if (tracing) {
        trace(running.size(), describe(method, self, arguments));
    }

    const bool creates = recipefor(method).creates;
    // Calls nest, so the outer limit is kept and put back once this native returns.
    const std::size_t outerlargest = std::exchange(
        libraryheap.largest, is(method, c_OA) || is(method, wa_j) ? largestcache : largestblock);
    const int earlierfailures = libraryheap.failures;
    const std::clock_t start = std::clock();
    jvalue result{.j = 0};
    running.push_back(&method);
    const auto thrown = thrownby([&] { result = vm.callwith(method, self, values); });
    running.pop_back();
    libraryheap.largest = outerlargest;

    if (std::clock() - start > CLOCKS_PER_SEC) {
        fail(method.name, "took over a second");
    }
    if (thrown) {
        judge(method, *thrown, libraryheap.failures != earlierfailures);
        // Such an object never enters objects, so destroyall would not find it either.
        if (creates && vm.nativeid(self) != 0) {
            fail(method.name, "threw, yet left a peer that Java will never destroy");
        }
        return result;
    }
    if (creates) {
        objects[method.javaclass].push_back(self);
    } else if (method.result() == "Ld;" && result.l != nullptr) {
        objects["d"].push_back(result.l);
    } else if (is(method, c_va)) {
        cameras[self] = arguments[0].object;
    }
    succeeded.insert(method.name);
    return result;
}

// A failed new has no message of its own, so only one that was made to fail is excused.
void program::judge(const native& method, const javaexception& thrown, bool starved) const {
    if (tracing) {
        trace(running.size(), "  " + thrown.type + ": " + thrown.message);
    }
    const auto says = [&](const char* text) {
        return thrown.message.find(text) != std::string::npos;
    };
    // Other exception types pass whatever they say. Texts are matched anywhere in the message and
    // must keep their exact spelling.
    const bool refusal = thrown.type != "java/lang/RuntimeException" ||
                         std::any_of(runtimerefusals.begin(), runtimerefusals.end(), says) ||
                         (starved && says("System exception occured"));
    if (!refusal) {
        fail(method.name, "threw " + thrown.message);
    }
}

// Does what Java must do before this call; false if it must not make it at all.
bool program::keeppromises(const native& method, jobject self) {
    if (is(method, ja_pa)) {
        return std::none_of(cameras.begin(), cameras.end(),
                            [&](const auto& inuse) { return inuse.second == self; });
    }
    if (is(method, c_pa) && vm.nativeid(self) != 0) {
        const auto makesanobject = [](const native* interrupted) {
            return recipefor(*interrupted).creates || interrupted->result() == "Ld;";
        };
        // An object still being made is not in objects yet, so destroyall would miss it and it
        // would outlive its toolkit.
        if (std::any_of(running.begin(), running.end(), makesanobject)) {
            return false;
        }
        destroyall(false);
    }
    return true;
}

// Pools go first half of the time, since what was made in one may outlive it.
void program::destroyall(bool toolkitstoo) {
    const auto destroy = [&](std::string_view javaclass) {
        for (const jobject each : living(javaclass)) {
            vm.destroy(each);
        }
    };
    libraryheap.untilfailure = 0;
    if (callbackroll.onein(2)) {
        destroy("k");
    }
    for (const auto* javaclass :
         {"b", "h", "g", "q", "na", "va", "fa", "d", "da", "wa", "ca", "k"}) {
        destroy(javaclass);
    }
    if (toolkitstoo) {
        // Toolkits go before cameras, since one may still hold its camera.
        destroy("c");
        destroy("ja");
    }
}

} // namespace standin
