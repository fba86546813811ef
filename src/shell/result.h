/*
 * Result<T> keeps either a T or an Error in a single variant, and ok() (or a test in a condition)
 * tells which one it holds. The specialisation for void, named Status, keeps a failed flag beside
 * an Error instead. value() and error() go through std::get, so calling the one that does not
 * match the held alternative throws std::bad_variant_access.
 */
#pragma once
// Errors travel as values from storage and codecs up to the window, which
// alone decides how to show them.

#include <QString>
#include <utility>
#include <variant>

struct Error {
    QString message;
};

template <class T> class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<T>(state_); }
    const T& value() const& { return std::get<T>(state_); }
    // On an rvalue Result the T is moved out, leaving a moved-from T behind in the variant.
    T&& value() && { return std::get<T>(std::move(state_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    // The value, or the fallback where there is an error.
    T value_or(T fallback) const& { return ok() ? value() : std::move(fallback); }
    T value_or(T fallback) && { return ok() ? std::move(*this).value() : std::move(fallback); }

    const Error& error() const { return std::get<Error>(state_); }
    // This can be called without checking ok() first: a success gives an empty QString.
    QString errorMessage() const { return ok() ? QString() : error().message; }

private:
    std::variant<T, Error> state_;
};

template <> class [[nodiscard]] Result<void> {
public:
    Result() = default;
    // failed_ is set only here; a default-built Status counts as success, and its error() is an
    // Error with an empty message.
    Result(Error error) : error_(std::move(error)), failed_(true) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return error_; }
    QString errorMessage() const { return failed_ ? error_.message : QString(); }

private:
    Error error_;
    bool failed_ = false;
};

using Status = Result<void>;
