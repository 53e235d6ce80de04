/*
 * Alters, converts and prints the arguments of native calls, led by the JNI type string that each
 * call hands in, since an argument does not store its type. Numbers stay doubles until tojava
 * narrows them, so spoil works on one form whatever the Java type. Arrays of arrays or objects are
 * handled by recursion, which cuts one leading '[' off the type at each level. tojava builds new
 * Java arrays at each call and leaves the argument as it was.
 */
#include "fuzz/argument.h"

#include <bit>
#include <cmath>
#include <limits>
#include <sstream>

namespace standin {
namespace {

// At and beside the edges of every width of integer, and of this argument's own value.
double extremeint(double old, dice& roll) {
    // The sum is made in 64 bits and then wraps to a jint, so one below the least int becomes
    // 2147483647.
    const auto nudged = [&](std::int64_t value) {
        return static_cast<jint>(value + roll.between(-1, 1));
    };
    const std::int64_t sign = roll.among({1, -1});
    switch (roll.below(6)) {
    case 0: return nudged(0);
    case 1: return nudged(static_cast<std::int64_t>(old));
    case 2: return nudged(std::numeric_limits<jint>::min());
    // The shift varies the magnitude: by 0 the whole int stays, by 31 only 0 or -1 is left.
    case 3: return roll.anyint() >> roll.below(32);
    case 4: return nudged(sign << roll.among({7, 8, 15, 16}));
    default: return nudged(sign << roll.below(32));
    }
}

double extremefloat(double old, dice& roll) {
    using limits = std::numeric_limits<float>;
    constexpr float edges[] = {0, limits::denorm_min(), limits::max(), limits::infinity(),
                               limits::quiet_NaN()};
    switch (roll.below(5)) {
    case 0: return std::bit_cast<float>(roll.bits());
    case 1: return std::nextafter(static_cast<float>(old), limits::max());
    case 2: return extremeint(0, roll);
    // A sign of -1 makes -0 of the 0 and turns infinity negative.
    default: return roll.among(edges) * static_cast<float>(roll.among({1, -1}));
    }
}

double extreme(std::string_view type, double old, dice& roll) {
    return type == "F" ? extremefloat(old, roll) : extremeint(old, roll);
}

// Shortens or lengthens the array, or spoils one element or many.
template <class element>
void spoilarray(std::vector<element>& array, dice& roll, auto spoil) {
    const int length = static_cast<int>(array.size());
    // An empty array always comes here, as below(0) would divide by zero. From a length of 4 the
    // new one is 0, 3, 0 to 4, or 5, and an added element is zero or a default argument.
    if (length == 0 || roll.onein(4)) {
        array.resize(roll.among({0, std::max(length - 1, 0), roll.below(length + 1), length + 1}));
    } else if (roll.onein(3)) {
        // The draws may hit an element more than once, and 64 limits the work on long arrays.
        for (int count = std::min(length, 64); count > 0; --count) {
            spoil(array[roll.below(length)]);
        }
    } else {
        spoil(array[roll.below(length)]);
    }
}

template <class primitive>
primitive narrow(double number) {
    if constexpr (std::is_integral_v<primitive>) {
        // It goes by way of jint because casting a double straight to a type too small for it is
        // undefined. From jint it wraps: 300 becomes 44 as a jbyte.
        return static_cast<primitive>(static_cast<jint>(number));
    } else {
        return static_cast<primitive>(number);
    }
}

template <class primitive>
jvalue primitivearray(const std::vector<double>& numbers, jvm& vm) {
    const auto array = vm.newarray<primitive>(numbers.size());
    std::transform(numbers.begin(), numbers.end(), vm.elements<primitive>(array).begin(),
                   narrow<primitive>);
    return tojvalue(array);
}

} // namespace

void argument::spoil(std::string_view type, jvm& vm, dice& roll) {
    const std::string_view elementtype = type.substr(1);
    if (isobjecttype(type)) {
        // One that was never created can't be told from one that has been destroyed.
        object = roll.onein(2) ? nullptr : vm.newobject(classof(type));
    } else if (!isarraytype(type)) {
        number = extreme(type, number, roll);
    } else if (roll.onein(8)) {
        // Only the flag flips. The contents stay, and count again if it flips back.
        isarray = !isarray;
    } else if (elementtype.size() == 1) {
        spoilarray(numbers, roll, [&](double& one) { one = extreme(elementtype, one, roll); });
    } else {
        spoilarray(members, roll, [&](argument& one) { one.spoil(elementtype, vm, roll); });
    }
}

jvalue argument::tojava(std::string_view type, jvm& vm) const {
    // For an array type, object is null unless the argument was made from one, so a null array
    // comes out as null.
    if (isobjecttype(type) || (isarraytype(type) && !isarray)) {
        return tojvalue(object);
    }
    const bool many = isarraytype(type);
    switch (type[many ? 1 : 0]) {
    case 'Z': return tojvalue<jboolean>(number != 0);
    case 'B': return many ? primitivearray<jbyte>(numbers, vm) : tojvalue(narrow<jbyte>(number));
    case 'S': return many ? primitivearray<jshort>(numbers, vm) : tojvalue(narrow<jshort>(number));
    case 'I': return many ? primitivearray<jint>(numbers, vm) : tojvalue(narrow<jint>(number));
    case 'F': return many ? primitivearray<jfloat>(numbers, vm) : tojvalue(narrow<jfloat>(number));
    // Arrays of arrays or of objects get here, with '[' or 'L' as their second letter.
    default: break;
    }
    std::vector<jobject> objects;
    for (const argument& member : members) {
        objects.push_back(member.tojava(type.substr(1), vm).l);
    }
    return tojvalue(vm.objectarray(objects));
}

std::string argument::describe(std::string_view type) const {
    constexpr std::size_t mostshown = 48;
    std::ostringstream text;
    // Ten digits show every int in full; the default of six would print 2147483647 as 2.14748e+09.
    text.precision(10);
    if (isobjecttype(type)) {
        text << classof(type) << '@' << object;
    } else if (!isarraytype(type)) {
        text << number;
    } else if (!isarray) {
        text << "null";
    } else {
        // The element type decides which of the two vectors is in use, so the sum is the length.
        // It is given in full even where the numbers stop at 48.
        text << '[' << numbers.size() + members.size() << ':';
        for (std::size_t i = 0; i < std::min(numbers.size(), mostshown); ++i) {
            text << ' ' << numbers[i];
        }
        for (const argument& member : members) {
            text << ' ' << member.describe(type.substr(1));
        }
        text << ']';
    }
    return text.str();
}

} // namespace standin
