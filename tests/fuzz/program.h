// A Java program made up from a fuzzer's bytes. It calls the natives in any order and with any
// arguments, from callbacks too, and keeps only the three promises that Java owes the library: one
// thread, a toolkit that outlives what was made with it, and a camera that outlives its use.
//
// It aborts if the library misuses JNI, takes over a second for a call, reports a fault or a broken
// invariant, or leaks. With NUVO_TRACE set in the environment, it prints every call.
#pragma once

#include "fuzz/recipes.h"

#include <map>
#include <set>

namespace standin {

// Each eight bytes of input are one step, so inputs can be cut and spliced between any two steps,
// and a mutation can spoil a call or bring trouble on it while leaving the rest of it as it was.
struct step {
    std::uint16_t choice;  // which native
    std::uint8_t spoiling; // whether its arguments are spoiled, and how
    std::uint8_t trouble;  // whether an allocation fails, callbacks make mischief or it is repeated
    std::uint32_t seed;    // its arguments
};

class program {
public:
    // Returns the names of the natives that returned without an exception.
    static std::set<std::string_view> run(std::span<const std::uint8_t> input);

    // ---- For the builders of arguments

    // A live object, most often the newest; a new one if there is none.
    jobject pick(std::string_view javaclass, dice& roll);
    jobject create(const native& creator, dice& roll) { return perform(creator, roll); }
    // Gives zero if the native throws.
    jvalue call(const native& method, jobject self, const argumentlist& arguments);

private:
    // What a step does to a call beyond choosing valid arguments.
    struct hardship {
        int spoiled = 0;           // arguments
        int failingallocation = 0; // counted from 1
        int mischief = 0;          // acts of it in callbacks
        int repeats = 0;           // which pile up views, or scale a model to infinity
    };

    program();

    void take(const step& next);
    jobject perform(const native& method, dice& roll) { return perform(method, roll, {}, roll); }
    jobject perform(const native& method, dice& roll, hardship hard, dice& hardroll);
    argumentlist makearguments(const native& method, dice& roll);
    argument makeobject(std::string_view type, dice& roll);
    std::vector<jobject> living(std::string_view javaclass);

    bool keeppromises(const native& method, jobject self);
    void destroyall(bool toolkitstoo);
    void judge(const native& method, const javaexception& thrown, bool starved) const;

    // ---- Callbacks (callbacks.cpp)

    void answercallbacks();
    bool define(const native& definer, jshort id);
    void forgetrecords();
    jobject newfootprint();
    void makemischief();
    void stirpool();

    jvm vm;
    std::map<std::string_view, std::vector<jobject>> objects; // by class, the newest last
    std::map<jobject, jobject> cameras;                       // by toolkit
    nativelist running;                                       // the innermost last
    std::set<std::string_view> making; // the classes of which pick is making an object
    std::set<std::string_view> succeeded;
    std::uint32_t texturesalt = 0;
    dice callbackroll{0};
    int mischiefleft = 0;
};

} // namespace standin
