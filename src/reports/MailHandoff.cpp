#include "reports/MailHandoff.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace lumivar {

namespace {

const QString FolderPrefix = QStringLiteral("lumivar-mail-");
// Present in every hand-over folder we made; CleanUp touches no folder without it.
const QString MarkerName = QStringLiteral(".lumivar-mail");

bool OurFolder(const QFileInfo& folder)
{
    if (!folder.isDir() || folder.isSymLink())
        return false;
    const QFileInfo marker(QDir(folder.absoluteFilePath()).filePath(MarkerName));
    if (!marker.isFile() || marker.isSymLink())
        return false;
#ifdef Q_OS_UNIX
    if (folder.ownerId() != ::getuid() || marker.ownerId() != ::getuid())
        return false;
#endif
    return true;
}

} // namespace

MailHandoff::MailHandoff(QString tempRoot, QString program)
    : m_tempRoot(tempRoot.isEmpty() ? QDir::tempPath() : std::move(tempRoot)), m_program(std::move(program))
{
    if (m_program.isEmpty()) {
#ifndef Q_OS_WIN
        // The desktop's own way to open the user's mail program with attachments.
        m_program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
#endif
    }
}

Result<QString> MailHandoff::NewAttachmentFolder() const
{
    if (!QDir().mkpath(m_tempRoot))
        return Error{
            LV_TR("MailHandoff", "Não foi possível criar a pasta temporária %1.").Arg(m_tempRoot.toStdString())};
    // A fresh folder readable by this user only (QTemporaryDir makes it 0700).
    QTemporaryDir folder(QDir(m_tempRoot).filePath(FolderPrefix + QStringLiteral("XXXXXX")));
    if (!folder.isValid())
        return Error{LV_TR("MailHandoff", "Não foi possível criar a pasta temporária: %1")
                         .Arg(folder.errorString().toStdString())};
    QFile marker(QDir(folder.path()).filePath(MarkerName));
    if (!marker.open(QIODevice::WriteOnly) || marker.write("Lumivar\n") < 0) {
        marker.close();
        return Error{
            LV_TR("MailHandoff", "Não foi possível criar a pasta temporária %1.").Arg(folder.path().toStdString())};
    }
    marker.close();
    folder.setAutoRemove(false);
    return folder.path();
}

Status MailHandoff::Send(const QStringList& attachments, std::chrono::milliseconds wait) const
{
    if (m_program.isEmpty())
        return Error{LV_TR("MailHandoff", "Não foi encontrado um programa de correio electrónico.")};
    QStringList arguments;
    for (const QString& file : attachments) {
        const QFileInfo info(file);
        if (!info.isFile())
            return Error{LV_TR("MailHandoff", "Não existe o ficheiro %1.").Arg(file.toStdString())};
        arguments << QStringLiteral("--attach") << info.absoluteFilePath();
    }

    // The process outlives this call when the hand-over program keeps running (it may be
    // the mail program itself); it then deletes itself when it ends.
    auto* process = new QProcess;
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(m_program, arguments);
    if (!process->waitForStarted()) {
        const std::string why = process->errorString().toStdString();
        delete process;
        return Error{LV_TR("MailHandoff", "Não foi possível abrir o programa de correio electrónico: %1").Arg(why)};
    }
    if (!process->waitForFinished(int(wait.count()))) {
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return Done{};
    }
    const bool crashed = process->exitStatus() != QProcess::NormalExit;
    const int code = process->exitCode();
    delete process;
    if (crashed)
        return Error{LV_TR("MailHandoff", "O programa de correio electrónico terminou com um erro.")};
    if (code == 3) // the desktop has no mail program configured
        return Error{LV_TR("MailHandoff", "Não foi encontrado um programa de correio electrónico.")};
    if (code != 0)
        return Error{
            LV_TR("MailHandoff", "O programa de correio electrónico não abriu a mensagem (código %1).").Arg(code)};
    return Done{};
}

int MailHandoff::CleanUp(std::chrono::seconds minimumAge) const
{
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-qint64(minimumAge.count()));
    int removed = 0;
    const QFileInfoList candidates =
        QDir(m_tempRoot).entryInfoList({FolderPrefix + QStringLiteral("*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& folder : candidates) {
        if (!OurFolder(folder))
            continue;
        const QFileInfo marker(QDir(folder.absoluteFilePath()).filePath(MarkerName));
        if (marker.lastModified().toUTC() > before)
            continue;
        // Errors are ignored: whatever is left is tried again next time.
        if (QDir(folder.absoluteFilePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

} // namespace lumivar
