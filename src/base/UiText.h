#pragma once
// User-visible texts made in the engine, which knows no Qt: a Portuguese template with
// numbered placeholders ("linha %1: esperava-se um número (%2)") and its arguments,
// kept apart so that the user interface can translate the template and put the
// arguments back in the translator's order. Render() gives the Portuguese text the
// engine has always produced (what lumivar-cli prints and files store).
//
// Templates are marked for lupdate with LV_TR(context, "template") (a UiText) or
// LV_TR_NOOP(context, "template") (the bare literal, for tables of texts); both are
// read as QT_TRANSLATE_NOOP (see scripts/update-translations.sh). The context names
// the engine unit that owns the text, as a class context would.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The literal itself; lupdate records it under the given context.
#define LV_TR_NOOP(context, text) text
// A translatable text without arguments yet: LV_TR("Ctx", "a %1 b").Arg(x).
#define LV_TR(context, text) ::lumivar::UiText(context, text)

namespace lumivar {

class UiText {
public:
    UiText() = default;
    // A translatable template under its lupdate context.
    UiText(std::string_view context, std::string_view templateText) : m_context(context), m_template(templateText) {}
    // A text shown as it stands (a name from a file, a message nobody translates).
    static UiText Verbatim(std::string text);

    // Appends the next argument (%1, %2, ... in order of the calls).
    // A plain argument is shown as given: numbers already formatted, names, file contents.
    UiText& Arg(std::string_view value);
    UiText& Arg(const char* value) { return Arg(std::string_view(value)); }
    UiText& Arg(const std::string& value) { return Arg(std::string_view(value)); }
    // Whole numbers as digits (a char or a bool is refused: it is never meant as a number).
    template <
        typename Int,
        std::enable_if_t<std::is_integral_v<Int> && !std::is_same_v<Int, char> && !std::is_same_v<Int, bool>, int> = 0>
    UiText& Arg(Int value)
    {
        return Arg(std::string_view(std::to_string(value)));
    }
    // A translatable argument (a field name, a nested sentence).
    UiText& Arg(UiText value);

    // The Portuguese text: the template with its arguments rendered in place.
    std::string Render() const;

    bool Empty() const { return m_template.empty() && m_args.empty(); }
    bool Translatable() const { return !m_context.empty(); }
    const std::string& Context() const { return m_context; }
    const std::string& Template() const { return m_template; }
    const std::vector<UiText>& Args() const { return m_args; }

    friend bool operator==(const UiText&, const UiText&) = default;

private:
    std::string m_context; // empty: the template is shown verbatim
    std::string m_template;
    std::vector<UiText> m_args;
};

// Puts args[i] where %(i+1) stands, in one pass (an argument's own "%2" stays as it is,
// as QString::arg with several arguments does); "%" not followed by the number of an
// argument stays literal.
std::string SubstituteArgs(std::string_view templateText, const std::vector<std::string>& args);

inline std::ostream& operator<<(std::ostream& out, const UiText& text)
{
    return out << text.Render();
}

} // namespace lumivar
