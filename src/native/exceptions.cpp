#include "native/exceptions.h"

#include <cstdarg>
#include <cstdio>

namespace nuvo {

message::message(const char* text) {
    std::snprintf(characters.data(), characters.size(), "%s", text);
}

message message::format(const char* pattern, ...) {
    message result;
    std::va_list arguments;
    va_start(arguments, pattern);
    std::vsnprintf(result.characters.data(), result.characters.size(), pattern, arguments);
    va_end(arguments);
    return result;
}

void Exception::throwjava(JNIEnv* env) const {
    // A JVM that can't find the class has raised an error of its own.
    if (jclass type = env->FindClass(javaclass)) {
        env->ThrowNew(type, text());
        env->DeleteLocalRef(type);
    }
}

} // namespace nuvo
