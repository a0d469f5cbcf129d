// How the platform layer reports what it did: the value of an operation that worked, or the
// reason one failed, in words the player can read. Exceptions stay with the dictionary reader.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace platform {

// Why an operation failed: the system's own description where it has one.
struct Failure {
    std::string reason;
};

// The value of an operation that gives nothing but its success.
struct Done {};

// The value of an operation that worked, or the Failure of one that did not.
template <typename T = Done> class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    explicit operator bool() const { return state_.index() == 0; }
    T& operator*() { return std::get<0>(state_); }
    const T& operator*() const { return std::get<0>(state_); }
    T* operator->() { return &std::get<0>(state_); }
    const T* operator->() const { return &std::get<0>(state_); }
    // Why it failed; asked only of a result that failed.
    const std::string& Reason() const { return std::get<1>(state_).reason; }
    // The failure itself, handed on as the failure of another result; asked only of a result
    // that failed.
    const Failure& Error() const { return std::get<1>(state_); }

private:
    std::variant<T, Failure> state_;
};

// The system's description of an error number (EIO for 0).
std::string Describe(int error);
// A failure described by an error number.
inline Failure SystemFailure(int error) {
    return Failure{Describe(error)};
}

} // namespace platform
