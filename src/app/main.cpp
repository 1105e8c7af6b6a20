// The Lumivar desktop program.

#include "app/Main.h"
#include "app/ActionIcons.h"
#include "app/FileTypeRegistration.h"
#include "app/Language.h"
#include "app/SingleStart.h"
#include "app/SplashWindow.h"
#include "app/StartupLanguage.h"
#include "app/StartupRules.h"
#include "reports/MailHandoff.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavik Lumivar"));
    QApplication::setWindowIcon(lumivar::ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("lumivar")); // the installed lumivar.desktop
    QStringList parameters = QApplication::arguments();
    parameters.removeFirst();
    std::vector<std::string> stdParameters;
    for (const QString& p : parameters)
        stdParameters.push_back(p.toStdString());
    // A project already open in a running program is shown there, not opened again here.
    lumivar::SingleStart single;
    const std::string file = lumivar::StartupFileParameter(stdParameters);
    if (!file.empty() && !lumivar::IsRegisterOnlyCommand(stdParameters) &&
        single.HandOver(QString::fromStdString(file)))
        return 0;
    // The language (stored preference or "/I:") before any text is shown, the
    // start-up picture's included.
    lumivar::ApplyLanguage(lumivar::StartupLanguageNumber(parameters));
    // The start-up picture comes first and is painted at once.
    auto* splash = new lumivar::SplashWindow;
    splash->show();
    QApplication::processEvents();

    if (lumivar::IsRegisterOnlyCommand(stdParameters)) {
        const auto registered = lumivar::RegisterFileType(QApplication::applicationFilePath().toStdString());
        delete splash;
        return registered ? 0 : 1;
    }

    // Attachments handed to the mail program earlier stay until they are old; the mail
    // program may still be reading the newer ones.
    const lumivar::MailHandoff mail;
    mail.CleanUp();

    lumivar::TMainForm frame(parameters);
    single.Listen([&frame](const QString& path) { frame.OpenFromAnotherStart(path); });
    frame.show();
    splash->SetClosable(true);
    const int result = QApplication::exec();
    mail.CleanUp();
    return result;
}
