/*
 * Runs the scene against a given library and writes the frame and the lookup tables as raw bytes,
 * so that files from two hosts can be compared directly. The tables are built in the host itself,
 * not fetched from the library.
 */
#include "windows/results.h"

#include "support/scene.h"
#include "toolkit/tables.h"

#include <fstream>

namespace standin {
namespace {

template <class... part>
void save(const std::string& path, const part&... parts) {
    std::ofstream file;
    // Makes a failed open, write or close throw instead of leaving a short file.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path, std::ios::binary);
    (file.write(reinterpret_cast<const char*>(parts.data()),
                static_cast<std::streamsize>(std::span(parts).size_bytes())),
     ...);
    file.close();
}

void savebitmap(const std::string& path, const std::vector<jint>& frame) {
    constexpr jint pixelsoffset = 54;
    constexpr jint infosize = 40;
    constexpr jint oneplaneof32bits = 32 << 16 | 1;
    const auto size = static_cast<jint>(pixelsoffset + std::span(frame).size_bytes());
    // The two letters and 13 * 4 bytes make up the 54 before the pixels. The negative height means
    // top row first, and the fields not listed are zero.
    const std::array<jint, 13> header{
        size, 0, pixelsoffset, infosize, scene::width, -scene::height, oneplaneof32bits};
    save(path, std::string_view("BM"), header, frame);
}

} // namespace

std::vector<jint> drawscene(const library& natives) {
    jvm vm(natives);
    return scene(vm).run();
}

void saveresults(const std::string& stem, const std::vector<jint>& frame) {
    savebitmap(stem + ".bmp", frame);
    nuvo::buildhsltable();
    nuvo::buildsincostables();
    save(stem + ".tables", nuvo::hsltable, nuvo::sintable, nuvo::costable);
}

} // namespace standin
