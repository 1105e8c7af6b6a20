#pragma once
// Errors are values at layer boundaries: an operation returns its value or the
// message the user is to see: Message is the Portuguese text, as the program has always
// shown it (lumivar-cli prints it); Text is the same as a translatable template with its
// arguments, which the user interface translates.

#include "base/UiText.h"

#include <string>
#include <utility>
#include <variant>

namespace lumivar {

struct Error {
    Error(std::string message) : Message(std::move(message)), Text(UiText::Verbatim(Message)) {} // NOLINT
    Error(const char* message) : Error(std::string(message)) {} // NOLINT
    Error(UiText text) : Message(text.Render()), Text(std::move(text)) {} // NOLINT

    std::string Message;
    UiText Text;
};

template <typename T> class Result {
public:
    Result(T value) : m_v(std::move(value)) {} // NOLINT: implicit success
    Result(Error e) : m_v(std::move(e)) {} // NOLINT: implicit failure

    bool Ok() const { return m_v.index() == 0; }
    explicit operator bool() const { return Ok(); }
    T& Value() { return std::get<0>(m_v); }
    const T& Value() const { return std::get<0>(m_v); }
    T& operator*() { return Value(); }
    const T& operator*() const { return Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    const std::string& Message() const { return std::get<1>(m_v).Message; }
    const UiText& Text() const { return std::get<1>(m_v).Text; }

private:
    std::variant<T, Error> m_v;
};

// Success without a value.
struct Done {};
using Status = Result<Done>;

} // namespace lumivar
