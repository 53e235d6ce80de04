#pragma once

#include "fuzz/dice.h"
#include "support/jvm.h"

namespace standin {

// An argument of a native before it takes its Java type, which is given as in a JNI signature.
struct argument {
    double number = 0;               // of a primitive: every int and every float is a double too
    jobject object = nullptr;        // of an object
    bool isarray = false;            // false for a null array
    std::vector<double> numbers{};   // of an array of primitives
    std::vector<argument> members{}; // of an array of arrays or objects

    argument() = default;
    argument(int number) : number(number) {}
    argument(double number) : number(number) {}
    argument(jobject object) : object(object) {}
    argument(std::vector<double> numbers) : isarray(true), numbers(std::move(numbers)) {}
    argument(std::vector<argument> members) : isarray(true), members(std::move(members)) {}

    // Makes it something that a careless or hostile caller might pass.
    void spoil(std::string_view type, jvm& vm, dice& roll);

    jvalue tojava(std::string_view type, jvm& vm) const;
    std::string describe(std::string_view type) const;
};

using argumentlist = std::vector<argument>;

inline bool isarraytype(std::string_view type) {
    return type.front() == '[';
}

inline bool isobjecttype(std::string_view type) {
    return type.front() == 'L';
}

// "fa" of "Lfa;"
inline std::string_view classof(std::string_view type) {
    return type.substr(1, type.size() - 2);
}

} // namespace standin
