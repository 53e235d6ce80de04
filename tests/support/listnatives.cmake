# Writes OUTPUT, a header that names and lists every native declared in the folder HEADERS.

set(declaration "Class: +([a-z]+)\n[^\n]+\n \\* Signature: ([^\n]+)\n[^\n]+\n[^\n]+ Java_([A-Za-z_]+)")

file(GLOB headers RELATIVE ${HEADERS} ${HEADERS}/*.h)
foreach(header ${headers})
    string(APPEND includes "#include \"jni/${header}\"\n")
    file(READ ${HEADERS}/${header} text)
    # Semicolons and brackets mean something in CMake's lists, so they travel in disguise.
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "[" "@" text "${text}")
    string(REGEX MATCHALL "${declaration}" matches "${text}")
    foreach(match ${matches})
        string(REGEX MATCH "${declaration}" match "${match}")
        set(name ${CMAKE_MATCH_3})
        string(REPLACE "," ";" signature "${CMAKE_MATCH_2}")
        string(REPLACE "@" "[" signature "${signature}")
        string(APPEND constants "inline constexpr typednative<decltype(&Java_${name})> ${name}"
                                "{\"Java_${name}\", \"${CMAKE_MATCH_1}\", \"${signature}\"};\n")
        string(APPEND entries "    ${name},\n")
    endforeach()
endforeach()

file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT [[
// Made by listnatives.cmake.
#pragma once

#include "support/native.h"

@includes@
#include <array>

namespace standin {

@constants@
inline constexpr auto allnatives = std::to_array<native>({
@entries@});

} // namespace standin
]])
