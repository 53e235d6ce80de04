/*
 * Splits a JNI signature into its parameter types, as views into the signature's own text.
 */
#include "support/native.h"

namespace standin {

std::vector<std::string_view> native::parameters() const {
    std::vector<std::string_view> types;
    for (std::size_t first = 1; signature[first] != ')';) {
        const std::size_t element = signature.find_first_not_of('[', first);
        // An object type runs to its semicolon; any other is one letter after its brackets.
        const std::size_t last = signature[element] == 'L' ? signature.find(';', element) : element;
        types.push_back(signature.substr(first, last + 1 - first));
        first = last + 1;
    }
    return types;
}

} // namespace standin
