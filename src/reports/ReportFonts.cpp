#include "reports/ReportFonts.h"

#include <QFont>
#include <QString>

namespace lumivar {

void InstallReportFonts()
{
    static const bool installed = [] {
        const struct {
            const char* family;
            const char* substitute;
        } pairs[] = {
            {"Arial", "Liberation Sans"},
            {"Arial Narrow", "Liberation Sans Narrow"},
            {"Helvetica", "Liberation Sans"},
            {"Courier New", "Liberation Mono"},
            {"Times New Roman", "Liberation Serif"},
        };
        for (const auto& pair : pairs)
            QFont::insertSubstitution(QString::fromLatin1(pair.family), QString::fromLatin1(pair.substitute));
        return true;
    }();
    (void)installed;
}

} // namespace lumivar
