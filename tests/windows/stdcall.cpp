/*
 * Calls a native through hand-written assembly and measures what the call did to the stack and the
 * floating-point units. enter lays out the words, notes the floating-point state, makes the call,
 * and throws if the popped bytes or the state differ. The result travels as one raw word, even for
 * a float.
 */
#include "windows/stdcall.h"

#include "windows/checks.h"

#include <xmmintrin.h>

namespace standin {
namespace {

struct outcome {
    jint result;
    std::size_t popped; // bytes
};

// Puts the stack pointer back itself, so it survives a function that pops the wrong amount.
outcome callwithwords(void* function, std::span<const jint> words, unsigned skew, int givesfloat) {
    auto eax = reinterpret_cast<jint>(function);
    std::size_t ecx = words.size();
    const jint* esi = words.data();
    // ebx keeps the old stack pointer, since a callee must preserve it. Pushing runs from the last
    // word to the first, and needs at least one word because loop decrements ecx before testing
    // it. A float comes back in st(0); fstps moves its bits towards eax and pops the x87 stack, so
    // its depth can match afterwards.
    asm volatile("    mov %%esp, %%ebx\n"
                 "    and $-16, %%esp\n"
                 "    sub %%edx, %%esp\n"
                 "1:  push -4(%%esi, %%ecx, 4)\n"
                 "    loop 1b\n"
                 "    mov %%esp, %%esi\n"
                 "    call *%%eax\n"
                 "    mov %%esp, %%ecx\n"
                 "    sub %%esi, %%ecx\n"
                 "    mov %%ebx, %%esp\n"
                 "    test %%edi, %%edi\n"
                 "    jz 2f\n"
                 "    push %%eax\n"
                 "    fstps (%%esp)\n"
                 "    pop %%eax\n"
                 "2:"
                 : "+a"(eax), "+c"(ecx), "+S"(esi), "+d"(skew)
                 : "D"(givesfloat)
                 : "ebx", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "cc",
                   "memory");
    return {eax, ecx};
}

} // namespace

std::array<unsigned, 3> floatingpointstate() {
    constexpr unsigned stacktop = 0x3800;
    std::uint16_t control = 0;
    std::uint16_t status = 0;
    asm volatile("fnstcw %0\n"
                 "fnstsw %1"
                 : "=m"(control), "=m"(status));
    // The sticky SSE exception flags are left out, because ordinary arithmetic sets them.
    return {control, status & stacktop, _mm_getcsr() & ~_MM_EXCEPT_MASK};
}

jvalue stdcalllibrary::enter(const native& method, void* address, JNIEnv* env, jobject self,
                             std::span<const jvalue> arguments) const {
    // No native takes a long or a double, so every argument is one word.
    std::vector<jint> words{reinterpret_cast<jint>(env), reinterpret_cast<jint>(self)};
    for (const jvalue argument : arguments) {
        words.push_back(fromjvalue<jint>(argument));
    }

    const auto before = floatingpointstate();
    const outcome ended = callwithwords(address, words, skew, method.result() == "F");
    const std::string name = method.name;
    // Two arguments make four words, so 16 bytes must go; a plain ret would give 0.
    expect(ended.popped == std::span(words).size_bytes(),
           name + " popped " + std::to_string(ended.popped) + " bytes");
    expect(floatingpointstate() == before, name + " changed the floating-point state");
    return tojvalue(ended.result);
}

} // namespace standin
