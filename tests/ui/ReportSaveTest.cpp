// The report's file output from the frame: the save dialog proposes the project's name,
// a written report is named in the status bar, and a failed one (or a failed hand-over
// to the mail program) says why.

#include "app/Main.h"
#include "app/SettingsBackend.h"
#include "project/ChildWin.h"
#include "reports/MailHandoff.h"
#include "reports/PreviewWindow.h"
#include "reports/PrintPreview.h"
#include "reports/ReportCommands.h"
#include "reports/ReportOutput.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace lumivar;

namespace {

const QString kSample = QStringLiteral(LUMIVAR_DATA_DIR "/samples/Escritorio.prj");

// Replaces the save dialog while alive: records what it proposed, answers `chosen` with
// the filter `filter`.
class SaveDialogAnswer {
public:
    SaveDialogAnswer(QString chosen, int filter) : m_saved(OutputHooks())
    {
        OutputHooks().ChooseFile = [this, chosen, filter](QWidget*, const QString&, const QString& proposed,
                                                          const QString&, int* index) {
            Proposed = proposed;
            *index = filter;
            return chosen;
        };
    }
    ~SaveDialogAnswer() { OutputHooks() = m_saved; }
    SaveDialogAnswer(const SaveDialogAnswer&) = delete;
    SaveDialogAnswer& operator=(const SaveDialogAnswer&) = delete;

    QString Proposed;

private:
    ReportOutputHooks m_saved;
};

} // namespace

class ReportSaveTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_projects;

    QString m_calculated; // the sample with its results

    // A frame with a calculated copy of the sample in "obra/".
    TProjMDIChild* OpenCopy(TMainForm& frame)
    {
        const QString path = m_dir.filePath(QStringLiteral("obra/Sala de reuniões.prj"));
        QFile::remove(path);
        if (!QFile::copy(m_calculated, path))
            return nullptr;
        TProjMDIChild* project = frame.NewProjectWindow(path, false);
        return project && frame.Action(QStringLiteral("aCriarPDF"))->isEnabled() ? project : nullptr;
    }

private slots:
    void initTestCase()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
        m_projects = m_dir.filePath(QStringLiteral("projectos"));
        for (const char* folder : {"projectos", "obra", "saida"})
            QVERIFY(QDir(m_dir.path()).mkpath(QString::fromLatin1(folder)));
        SettingsBackend backend;
        backend.Settings().setValue(QStringLiteral("Directorios/Projectos"), m_projects + QStringLiteral("/"));
        backend.Sync();

        m_calculated = m_dir.filePath(QStringLiteral("calculado.prj"));
        QVERIFY(QFile::copy(kSample, m_calculated));
        QFile::setPermissions(m_calculated, QFile::ReadOwner | QFile::WriteOwner);
        TMainForm frame;
        TProjMDIChild* project = frame.NewProjectWindow(m_calculated, false);
        QVERIFY(project);
        if (!project->HasValidResults()) {
            QSignalSpy finished(project, &TProjMDIChild::CalculationFinished);
            frame.Action(QStringLiteral("aCalculo"))->trigger();
            QVERIFY(finished.count() == 1 || finished.wait(120000));
            QVERIFY(project->HasValidResults());
            frame.Action(QStringLiteral("aGrava"))->trigger();
            QVERIFY(!project->Document().Modified);
        }
    }

    void pdfProposesTheProjectsNameAndSaysWhatItWrote_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("proposed"); // relative to the temporary folder
        QTest::newRow("saved project: its name beside it") << true << "obra/Sala de reuniões";
        QTest::newRow("never saved: its caption in the projects folder")
            << false << "projectos/Projecto de Iluminação 4";
    }

    void pdfProposesTheProjectsNameAndSaysWhatItWrote()
    {
        QFETCH(bool, saved);
        QFETCH(QString, proposed);
        TMainForm frame;
        TProjMDIChild* project = OpenCopy(frame);
        QVERIFY(project);
        if (!saved) {
            project->Document().FileName.clear();
            project->setWindowTitle(QStringLiteral("Projecto de Iluminação 4"));
        }
        const QString target = m_dir.filePath(QStringLiteral("saida/relatório"));
        const QString written = target + QStringLiteral(".pdf");
        QFile::remove(written);
        SaveDialogAnswer dialog(target, 0);
        frame.Action(QStringLiteral("aCriarPDF"))->trigger();
        QCOMPARE(QDir::cleanPath(dialog.Proposed), QDir::cleanPath(m_dir.filePath(proposed)));
        QVERIFY(QFile::exists(written));
        QCOMPARE(frame.statusBar()->currentMessage(), QStringLiteral("Gravado: %1").arg(written));
        project->Document().Modified = false;
    }

    // The preview's "Gravar para ficheiro" as pictures: one file a page, the first and the
    // last named.
    void picturesFromThePreviewNameTheFirstAndTheLast()
    {
        TMainForm frame;
        TProjMDIChild* project = OpenCopy(frame);
        QVERIFY(project);
        const QString target = m_dir.filePath(QStringLiteral("saida/folha"));
        SaveDialogAnswer dialog(target, FormatBmp);
        int pages = 0;
        const auto show = ShowReportPreview();
        ShowReportPreview() = [&pages](TPrintPreviewWindow& preview) {
            pages = preview.Document().PageCount();
            preview.Save();
        };
        frame.Action(QStringLiteral("aPrevisao"))->trigger();
        ShowReportPreview() = show;
        QVERIFY(pages > 1);
        const QString first = target + QStringLiteral("001.bmp");
        const QString last = target + QStringLiteral("%1.bmp").arg(pages, 3, 10, QLatin1Char('0'));
        QVERIFY(QFile::exists(first) && QFile::exists(last));
        QCOMPARE(frame.statusBar()->currentMessage(),
                 QStringLiteral("Gravadas %1 páginas: %2 a %3").arg(pages).arg(first, last));
        project->Document().Modified = false;
    }

    // "Envia por Email" without a mail program to take the sheets: the reason, not a
    // silent beep.
    void failedMailHandOverSaysWhy()
    {
        TMainForm frame;
        TProjMDIChild* project = OpenCopy(frame);
        QVERIFY(project);
        const ReportOutputHooks saved = OutputHooks();
        QTemporaryDir temp;
        const MailHandoff noMailProgram(temp.path(), m_dir.filePath(QStringLiteral("no-such-mail-program")));
        OutputHooks().MailFolder = [&noMailProgram] { return *noMailProgram.NewAttachmentFolder(); };
        OutputHooks().Mail = [&noMailProgram](const QStringList& files) { return noMailProgram.Send(files); };
        QString text;
        QTimer::singleShot(50, [&text] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            box->accept();
        });
        frame.Action(QStringLiteral("aEnviaEmail"))->trigger();
        OutputHooks() = saved;
        QVERIFY2(text.startsWith(QStringLiteral("As folhas não foram entregues ao programa de correio electrónico:\n"
                                                "Não foi possível abrir o programa de correio electrónico: ")),
                 qPrintable(text));
        project->Document().Modified = false;
    }

    void failedExportSaysWhy()
    {
        TMainForm frame;
        TProjMDIChild* project = OpenCopy(frame);
        QVERIFY(project);
        const QString target = m_dir.filePath(QStringLiteral("não existe/relatório.pdf"));
        SaveDialogAnswer dialog(target, 0);
        QString text;
        QTimer::singleShot(50, [&text] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            box->accept();
        });
        frame.Action(QStringLiteral("aCriarPDF"))->trigger();
        QVERIFY(!QFile::exists(target));
        // The file, then the reason the system gave.
        const QString head = QStringLiteral("Não foi possível gravar %1:\n").arg(target);
        QVERIFY2(text.startsWith(head) && text.size() > head.size(), qPrintable(text));
        QVERIFY(!frame.statusBar()->currentMessage().startsWith(QStringLiteral("Gravad")));
        project->Document().Modified = false;
    }
};

QTEST_MAIN(ReportSaveTest)
#include "ReportSaveTest.moc"
