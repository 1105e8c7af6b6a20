#pragma once
// The engine's texts in the user's language: the template through the installed
// translators, then its arguments (themselves translated where they are texts) in the
// places the translation gives them. A template without a translation, or a verbatim
// text, comes out as the engine wrote it.

#include "base/UiText.h"

#include <QString>

namespace lumivar {

QString TranslateText(const UiText& text);

} // namespace lumivar
