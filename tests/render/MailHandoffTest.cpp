// Handing report pages to the mail program: a stand-in xdg-email records its arguments
// and checks that every attachment exists while it runs; the attachments outlive the
// hand-over and are cleaned up later, from folders we made only.

#include "reports/MailHandoff.h"
#include "render/GuiApplication.h"
#include "render/SamplePages.h"
#include "reports/PageFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumivar {
namespace {

// Writes an executable stand-in for xdg-email into `folder`; it logs one argument a line
// to args.log and exits with `exitCode`, or with 2 when an attachment is missing.
QString WriteStub(const QString& folder, int exitCode)
{
    const QString path = QDir(folder).filePath(QStringLiteral("xdg-email"));
    QFile stub(path);
    EXPECT_TRUE(stub.open(QIODevice::WriteOnly));
    stub.write(
        QStringLiteral(
            "#!/bin/sh\n"
            "log=\"$(dirname \"$0\")/args.log\"\n"
            "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$log\"; done\n"
            "while [ $# -gt 0 ]; do\n"
            "  if [ \"$1\" = --attach ]; then shift; [ -f \"$1\" ] || { echo MISSING >> \"$log\"; exit 2; }; fi\n"
            "  shift\n"
            "done\n"
            "exit %1\n")
            .arg(exitCode)
            .toUtf8());
    stub.close();
    stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QStringList LoggedArguments(const QString& folder)
{
    QFile log(QDir(folder).filePath(QStringLiteral("args.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(MailHandoff, AttachesEveryPageAndKeepsThemUntilALaterCleanUp)
{
    EnsureGuiApplication();
    QTemporaryDir bin, temp;
    ASSERT_TRUE(bin.isValid() && temp.isValid());
    WriteStub(bin.path(), 0);
    // Found on the PATH, as the desktop's own would be.
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ':' + oldPath);
    const MailHandoff mail(temp.path());
    qputenv("PATH", oldPath);

    const auto folder = mail.NewAttachmentFolder();
    ASSERT_TRUE(folder.Ok()) << folder.Message();
    EXPECT_TRUE(folder->startsWith(temp.path()));
    EXPECT_EQ(QFile::permissions(*folder) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    const auto files =
        ExportPages(sample::Pages(), sample::PageMm, QDir(*folder).filePath("Lumivar Projecto"), PageFileFormat::Bmp);
    ASSERT_TRUE(files.Ok()) << files.Message();
    ASSERT_EQ(files->size(), 3);
    EXPECT_TRUE(files->at(2).endsWith("Lumivar Projecto003.bmp"));

    const Status sent = mail.Send(*files);
    ASSERT_TRUE(sent.Ok()) << sent.Message();
    const QStringList expected{"--attach", files->at(0), "--attach", files->at(1), "--attach", files->at(2)};
    EXPECT_EQ(LoggedArguments(bin.path()), expected);

    // The mail program reads the files after the hand-over: they stay until they are old.
    for (const QString& f : *files)
        EXPECT_TRUE(QFile::exists(f));
    EXPECT_EQ(mail.CleanUp(std::chrono::hours(1)), 0);
    EXPECT_TRUE(QFile::exists(files->at(0)));

    // A folder of someone else's under the same name pattern is never touched.
    const QString foreign = QDir(temp.path()).filePath("lumivar-mail-foreign");
    ASSERT_TRUE(QDir().mkpath(foreign));
    QFile keep(QDir(foreign).filePath("keep.txt"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();

    EXPECT_EQ(mail.CleanUp(std::chrono::seconds(0)), 1);
    EXPECT_FALSE(QDir(*folder).exists());
    EXPECT_TRUE(QFile::exists(keep.fileName()));
}

TEST(MailHandoff, FailuresAreReported)
{
    QTemporaryDir bin, temp;
    ASSERT_TRUE(bin.isValid() && temp.isValid());
    QFile attachment(QDir(temp.path()).filePath("a.pdf"));
    ASSERT_TRUE(attachment.open(QIODevice::WriteOnly));
    attachment.close();

    // No mail program configured on the desktop (xdg-email's code 3), a program that is
    // not there, and an attachment that is not there.
    const Status unconfigured = MailHandoff(temp.path(), WriteStub(bin.path(), 3)).Send({attachment.fileName()});
    EXPECT_FALSE(unconfigured.Ok());
    EXPECT_NE(unconfigured.Message().find("programa de correio"), std::string::npos);
    EXPECT_FALSE(MailHandoff(temp.path(), bin.filePath("none")).Send({attachment.fileName()}).Ok());
    const Status missing = MailHandoff(temp.path(), WriteStub(bin.path(), 0)).Send({temp.filePath("gone.pdf")});
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.Message().find("gone.pdf"), std::string::npos);

    // A temporary folder that cannot be made (its parent is a file).
    EXPECT_FALSE(MailHandoff(attachment.fileName() + "/sub").NewAttachmentFolder().Ok());
}

} // namespace
} // namespace lumivar
