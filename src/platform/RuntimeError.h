// The run-time failures the routines raise and catch: each carries the description that a
// message shows.
#pragma once

#include <stdexcept>
#include <string>

class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An index outside an array's bounds.
inline RuntimeError SubscriptOutOfRange() {
    return RuntimeError("Subscript out of range");
}
// A number that does not fit its width.
inline RuntimeError Overflow() {
    return RuntimeError("Overflow");
}
