#include "base/TranslateText.h"

#include <QCoreApplication>

namespace lumivar {

QString TranslateText(const UiText& text)
{
    QString templateText = text.Translatable()
                               ? QCoreApplication::translate(text.Context().c_str(), text.Template().c_str())
                               : QString::fromStdString(text.Template());
    if (text.Args().empty())
        return templateText;
    // Substituted as UTF-8 with the engine's own rule, so the engine's rendering and a
    // translation treat placeholders alike (one pass, arguments never re-read).
    std::vector<std::string> args;
    args.reserve(text.Args().size());
    for (const auto& a : text.Args())
        args.push_back(TranslateText(a).toStdString());
    return QString::fromStdString(SubstituteArgs(templateText.toStdString(), args));
}

} // namespace lumivar
