#pragma once
// The language the frame starts in, from the stored preferences and the command line.

#include <QStringList>

namespace lumivar {

// The language number the frame will use: "Idioma" from the stored preferences,
// replaced by the last "/I:" of `parameters` (which exclude the program itself).
int StartupLanguageNumber(const QStringList& parameters);

} // namespace lumivar
