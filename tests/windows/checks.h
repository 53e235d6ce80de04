// What the Windows host checks. Each check throws if it fails.
#pragma once

#include "support/jvm.h"
#include "windows/stdcall.h"

#include <stdexcept>

namespace standin {

inline void expect(bool condition, const std::string& otherwise) {
    if (!condition) {
        throw std::runtime_error(otherwise);
    }
}

void checkexports(const stdcalllibrary& nuvo);
void checkimports();
void checkconvention(const stdcalllibrary& nuvo);

void checkfindingjawt(const stdcalllibrary& nuvo);
void checkflips(const stdcalllibrary& nuvo);

void checkbulkmoves();
void checkwildpeer(const stdcalllibrary& nuvo);
void checkfaulttexts();
void checkfaultsofotherthreads();
void checkfaultsofothercode();

} // namespace standin
