#include "base/UiText.h"

namespace lumivar {

UiText UiText::Verbatim(std::string text)
{
    UiText t;
    t.m_template = std::move(text);
    return t;
}

UiText& UiText::Arg(std::string_view value)
{
    m_args.push_back(Verbatim(std::string(value)));
    return *this;
}

UiText& UiText::Arg(UiText value)
{
    m_args.push_back(std::move(value));
    return *this;
}

std::string UiText::Render() const
{
    if (m_args.empty())
        return m_template;
    std::vector<std::string> args;
    args.reserve(m_args.size());
    for (const auto& a : m_args)
        args.push_back(a.Render());
    return SubstituteArgs(m_template, args);
}

std::string SubstituteArgs(std::string_view templateText, const std::vector<std::string>& args)
{
    std::string out;
    out.reserve(templateText.size());
    for (std::size_t i = 0; i < templateText.size(); ++i) {
        char c = templateText[i];
        if (c == '%' && i + 1 < templateText.size() && templateText[i + 1] >= '1' && templateText[i + 1] <= '9') {
            // Up to two digits, as QString::arg reads them.
            std::size_t n = templateText[i + 1] - '0';
            std::size_t len = 2;
            if (i + 2 < templateText.size() && templateText[i + 2] >= '0' && templateText[i + 2] <= '9' &&
                n * 10 + (templateText[i + 2] - '0') <= args.size()) {
                n = n * 10 + (templateText[i + 2] - '0');
                len = 3;
            }
            if (n <= args.size()) {
                out += args[n - 1];
                i += len - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace lumivar
