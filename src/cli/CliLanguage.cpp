#include "cli/CliLanguage.h"

#include "app/Language.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace lumivar::cli {

std::optional<int> ParseLanguageNumber(const std::string& text)
{
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || errno != 0 || end != text.c_str() + text.size() || value < -1 || value > 5)
        return std::nullopt;
    return int(value);
}

void ApplyCliLanguage(int number, const char* command)
{
    const UiLanguage wanted = ResolveLanguage(number, SystemTextLocale()).Language;
    const UiLanguage shown = ApplyLanguage(number);
    if (shown != wanted) {
        const QString file = QStringLiteral("translations/lumivar_%1.qm").arg(LanguageCode(wanted));
        std::fprintf(stderr, "%s: warning: %s not found; the texts stay Portuguese\n", command,
                     file.toLocal8Bit().constData());
    }
}

} // namespace lumivar::cli
