// The report's pages through the frame's commands: page setup in the preview of one
// page, margins that leave no room to print (refused in the dialog, replaced with a note
// when a file holds them), and the report dialog naming a sheet the report leaves out.

#include "render/PageText.h"

#include "app/Main.h"
#include "project/ChildWin.h"
#include "reports/PreviewWindow.h"
#include "reports/PrintPreview.h"
#include "reports/ReportCommands.h"
#include "ui/IsolatedPreferences.h"

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <limits>

using namespace lumivar;

namespace {

const QString kSample = QStringLiteral(LUMIVAR_DATA_DIR "/samples/Escritorio.prj");

// The next message box's text, answered with OK as soon as it shows.
void AnswerNextMessageBox(QString* text)
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, text] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box && box->isVisible()) {
                *text = box->text();
                poll->stop();
                poll->deleteLater();
                box->button(QMessageBox::Ok)->click();
                return;
            }
        }
    });
    poll->start();
}

} // namespace

class ReportPagesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { KeepPreferencesIn(m_dir.path()); }

    // "Ver Antes" of the project window's page shows that page's sheet; changing the
    // page setup there recomposes that sheet, not the whole report.
    void pagePreviewKeepsItsSheetAfterPageSetup()
    {
        TMainForm frame;
        TProjMDIChild* project = frame.NewProjectWindow(kSample, false);
        QVERIFY(project);
        project->ShowPage(TProjMDIChild::DataPage);
        QCOMPARE(project->CurrentPageSheet(), 1);
        QAction* preview = nullptr;
        for (QAction* item : project->PageMenu()->actions())
            if (item->text() == QStringLiteral("Ver A&ntes"))
                preview = item;
        QVERIFY(preview);

        int before = 0, after = 0, logoPixels = 0;
        QStringList firstPage;
        const auto keep = ShowReportPreview();
        ShowReportPreview() = [&](TPrintPreviewWindow& window) {
            before = window.Document().PageCount();
            window.EditPageSetup = [](double& top, double& bottom, double& left, double& right, bool& landscape) {
                top = bottom = left = right = 20;
                landscape = true;
                return true;
            };
            window.PageSetup();
            after = window.Document().PageCount();
            if (after > 0)
                firstPage = PageReader(window.Document().Pages()[0]).Strings();
            // The page as the window paints it carries the logo kept beside the page's
            // picture: the luminaire's dark blue, which nothing else on the sheet uses.
            window.resize(900, 1100);
            const QImage shot = window.grab().toImage();
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    if (shot.pixelColor(x, y) == QColor(40, 60, 90))
                        ++logoPixels;
        };
        preview->trigger();
        ShowReportPreview() = keep;
        QCOMPARE(before, 1);
        QCOMPARE(after, 1);
        QVERIFY(firstPage.contains(QStringLiteral("Apresentação do Projecto")));
        QVERIFY2(logoPixels > 0, qPrintable(QString::number(logoPixels)));
        project->Document().Modified = false;
    }

    // The page-setup dialog refuses margins that leave no room for a report and keeps
    // what was typed, so the user can correct it; the project's record is untouched.
    void pageSetupRefusesMarginsWithoutRoom()
    {
        TMainForm frame;
        TProjMDIChild* project = frame.NewProjectWindow(kSample, false);
        QVERIFY(project);
        project->Document().Modified = false;
        const TPaginaRelatorio stored = project->Document().ReportPage;
        QString message;
        bool stillOpen = false;
        double shownTop = -1;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            auto* top = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("neSuperior"));
            auto* bottom = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("neInferior"));
            top->setValue(90);
            bottom->setValue(80);
            AnswerNextMessageBox(&message);
            QTimer::singleShot(200, [&, dialog, top] {
                stillOpen = dialog->isVisible();
                shownTop = top->value();
                QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
            });
            dialog->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
        });
        frame.Action(QStringLiteral("aConfPag"))->trigger();
        QVERIFY(message.startsWith(QStringLiteral("As margens não deixam espaço para imprimir")));
        QVERIFY(stillOpen);
        QCOMPARE(shownTop, 90.0);
        QVERIFY(project->Document().ReportPage == stored);
        QVERIFY(!project->Document().Modified);
    }

    // A file whose margins leave no room to print opens with a note; its report and the
    // page-setup dialog use the default margins.
    void fileWithImpossibleMarginsOpensWithANote()
    {
        QFile sample(kSample);
        QVERIFY(sample.open(QIODevice::ReadOnly));
        QByteArray bytes = sample.readAll();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        std::memcpy(bytes.data() + 18 + 784 + 8, &nan, sizeof nan); // the page record's top margin
        const QString path = m_dir.filePath(QStringLiteral("Margens.prj"));
        QFile copy(path);
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(bytes);
        copy.close();

        TMainForm frame;
        QString note;
        AnswerNextMessageBox(&note);
        TProjMDIChild* project = frame.NewProjectWindow(path, false);
        QVERIFY(project);
        QVERIFY(note.startsWith(QStringLiteral("As margens das páginas do relatório guardadas no projecto")));

        double shownTop = -1;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            shownTop = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("neSuperior"))->value();
            QMetaObject::invokeMethod(dialog, "reject");
        });
        frame.Action(QStringLiteral("aConfPag"))->trigger();
        QCOMPARE(shownTop, 15.0);
        project->Document().Modified = false;
    }

    // The report dialog says which sheet the report leaves out and why.
    void reportDialogNamesTheSheetLeftOut()
    {
        TMainForm frame;
        TProjMDIChild* project = frame.NewProjectWindow(kSample, false);
        QVERIFY(project);
        const auto sheetTexts = [&frame] {
            QStringList texts;
            QTimer::singleShot(0, [&texts] {
                QWidget* dialog = QApplication::activeModalWidget();
                QVERIFY(dialog);
                auto* list = dialog->findChild<QListWidget*>(QStringLiteral("clbFolhas"));
                for (int i = 0; i < list->count(); ++i)
                    texts << list->item(i)->text();
                QMetaObject::invokeMethod(dialog, "reject");
            });
            frame.Action(QStringLiteral("aFolhas"))->trigger();
            return texts;
        };
        // The sample defines no sections.
        QStringList texts = sheetTexts();
        QCOMPARE(texts.size(), 22);
        QCOMPARE(texts[19],
                 QStringLiteral("Secções de Iluminância\n    (fica de fora: o projecto não tem secções definidas)"));
        QCOMPARE(texts[17], QStringLiteral("Linhas Isolux"));

        project->Document().ReportOptions.UseProjectSections = 1;
        project->Document().ProjectData.Sections.Positions[0] = 2.5f;
        texts = sheetTexts();
        QCOMPARE(texts[19], QStringLiteral("Secções de Iluminância"));
        project->Document().Modified = false;
    }
};

QTEST_MAIN(ReportPagesTest)
#include "ReportPagesTest.moc"
