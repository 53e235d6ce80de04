// The files that must come out the same on every platform.
#pragma once

#include "support/library.h"

#include <string>
#include <vector>

namespace standin {

std::vector<jint> drawscene(const library& natives);

// Writes <stem>.bmp, the scene's frame, and <stem>.tables, the colour and sine tables, which are
// computed by the platform's own mathematical functions.
void saveresults(const std::string& stem, const std::vector<jint>& frame);

} // namespace standin
