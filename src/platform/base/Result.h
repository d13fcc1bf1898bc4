#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace fablewick {

/// Why something failed, in words fit for the log or an error window.
struct Error {
    QString message;
};

/// A value, or the error that took its place. Nothing in the application throws.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : content_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : content_(std::in_place_index<1>, std::move(error)) {}

    explicit operator bool() const { return content_.index() == 0; }

    T& operator*() & { return std::get<0>(content_); }
    const T& operator*() const& { return std::get<0>(content_); }
    T&& operator*() && { return std::get<0>(std::move(content_)); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    T ValueOr(T fallback) const { return *this ? **this : std::move(fallback); }
    const Error& Failure() const { return std::get<1>(content_); }
    const QString& Message() const { return Failure().message; }

private:
    std::variant<T, Error> content_;
};

/// The outcome of an operation that yields nothing. `return {};` is success.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : error_(std::move(error)) {}

    explicit operator bool() const { return !error_; }

    const Error& Failure() const { return error_.value(); }
    const QString& Message() const { return Failure().message; }

private:
    std::optional<Error> error_;
};

} // namespace fablewick
