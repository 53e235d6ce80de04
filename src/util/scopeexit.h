#pragma once

#include <utility>

namespace nuvo {

// Runs an action when its scope ends, however that happens.
template <class action>
class scopeexit {
public:
    explicit scopeexit(action atexit) : atexit(std::move(atexit)) {}
    scopeexit(const scopeexit&) = delete;
    scopeexit& operator=(const scopeexit&) = delete;
    ~scopeexit() { atexit(); }

private:
    action atexit;
};

} // namespace nuvo
