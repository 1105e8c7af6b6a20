// The preview window's commands on a document of plain text lines: zoom box, page box,
// the click toggle, page setup recomposing, printing (to a PDF printer) and saving.

#include "reports/PrintPreview.h"
#include "project/ProjectDocument.h"
#include "reports/PageSetupDlg.h"
#include "reports/PageView.h"
#include "reports/PreviewWindow.h"
#include "reports/ReportOutput.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace lumivar {

// Lines numbered 1..Lines under the frame: how many pages they need follows the margins.
class LinesDocument : public TPrintPreview {
public:
    int Lines = 150;
    LinesDocument()
    {
        ComposeCallback = [this](TPrintPreview& p) {
            p.BeginSheet(22);
            for (int i = 1; i <= Lines; ++i)
                p.ImprimPag.WriteLine(QStringLiteral("Linha %1").arg(i));
            p.EndSheet();
        };
    }
    void ComposeReport() override { ComposeWithCallback(22); }
};

class PrintPreviewTest : public QObject {
    Q_OBJECT

private slots:
    void ZoomBoxReadsPercentagesAndRefusesText()
    {
        LinesDocument doc;
        doc.ComposeReport();
        TPrintPreviewWindow window(doc);
        QCOMPARE(window.View()->Zoom(), 28);
        const struct {
            const char* typed;
            int zoom;
        } cases[] = {{" 150 %", 150}, {"abc", 150}, {"75", 75}, {"%", 75}, {"12.5%", 75}};
        for (const auto& c : cases) {
            window.ZoomBox()->setEditText(QString::fromLatin1(c.typed));
            window.ZoomTextAccepted();
            QCOMPARE(window.View()->Zoom(), c.zoom);
            QCOMPARE(window.ZoomBox()->currentText(), QStringLiteral("%1%").arg(c.zoom));
        }
        window.ZoomItemChosen(0);
        QCOMPARE(window.View()->Zoom(), 250);
        window.ZoomItemChosen(11); // "Toda a Página"
        QVERIFY(window.View()->Zoom() < 250);
        QCOMPARE(window.ZoomBox()->currentText(), QStringLiteral("%1%").arg(window.View()->Zoom()));

        // A click goes to 100 % and the next one back to the zoom before it.
        const int fitted = window.View()->Zoom();
        window.PageClicked();
        QCOMPARE(window.View()->Zoom(), 100);
        window.PageClicked();
        QCOMPARE(window.View()->Zoom(), fitted);
        QCOMPARE(window.ZoomBox()->currentText(), QStringLiteral("%1%").arg(fitted));
    }

    void PageBoxAndButtonsKeepWithinTheDocument()
    {
        LinesDocument doc;
        doc.Lines = 260;
        doc.ComposeReport();
        const int n = doc.PageCount();
        QVERIFY(n >= 5);
        TPrintPreviewWindow window(doc);
        QCOMPARE(window.PageLabel()->text(), QStringLiteral("Pag. 1  de %1").arg(n));
        const struct {
            const char* typed;
            int page;
        } cases[] = {{"3", 3}, {"0", 3}, {"x", 3}, {"99", n}, {"-2", n}, {"1", 1}};
        for (const auto& c : cases) {
            window.PageBox()->setText(QString::fromLatin1(c.typed));
            window.PageTextAccepted();
            QCOMPARE(window.View()->CurrentPage(), c.page);
            QCOMPARE(window.PageBox()->text(), QString::number(c.page));
        }
        window.GoPrevious();
        QCOMPARE(window.View()->CurrentPage(), 1);
        window.GoLast();
        QCOMPARE(window.PageLabel()->text(), QStringLiteral("Pag. %1  de %1").arg(n));
        window.GoNext();
        QCOMPARE(window.View()->CurrentPage(), n);
        window.GoPrevious();
        QCOMPARE(window.View()->CurrentPage(), n - 1);
        window.GoFirst();
        QCOMPARE(window.View()->CurrentPage(), 1);
    }

    void PageSetupRecomposesAndStaysOnThePage()
    {
        LinesDocument doc;
        doc.Lines = 200;
        doc.ComposeReport();
        const int before = doc.PageCount();
        TPrintPreviewWindow window(doc);
        window.View()->GoToPage(3);
        double margin = 60;
        window.EditPageSetup = [&](double& top, double& bottom, double& left, double& right, bool&) {
            top = bottom = left = right = margin;
            return true;
        };
        window.PageSetup();
        QVERIFY(doc.PageCount() > before); // smaller pages, more of them
        QCOMPARE(doc.ImprimPag.MarginTop, 60.0);
        QCOMPARE(window.View()->CurrentPage(), 3);
        QCOMPARE(window.PageLabel()->text(), QStringLiteral("Pag. 3  de %1").arg(doc.PageCount()));

        // Back to small margins and fewer pages: page 5 is gone, the view stays in range.
        window.View()->GoToPage(doc.PageCount());
        margin = 10;
        window.PageSetup();
        QVERIFY(window.View()->CurrentPage() >= 1);
        QVERIFY(window.View()->CurrentPage() <= doc.PageCount());

        // A cancelled dialog changes nothing.
        window.EditPageSetup = [](double&, double&, double&, double&, bool&) { return false; };
        const int pages = doc.PageCount();
        window.PageSetup();
        QCOMPARE(doc.PageCount(), pages);
        QCOMPARE(doc.ImprimPag.MarginLeft, 10.0);
    }

    void FirstSizeFitsTheScreen()
    {
        LinesDocument doc;
        doc.ComposeReport();
        TPrintPreviewWindow window(doc);
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        QVERIFY2(window.width() <= screen.width() && window.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                .arg(window.width())
                                .arg(window.height())
                                .arg(screen.width())
                                .arg(screen.height())));
    }

    void PrintMessages()
    {
        LinesDocument empty;
        TPrintPreviewWindow window(empty);
        QStringList told;
        window.Inform = [&](const QString& text) { told << text; };
        bool printed = false;
        window.PrintHook = [&] {
            printed = true;
            return false; // the user cancelled
        };
        window.Print();
        QCOMPARE(told, QStringList{QStringLiteral("!! Não há nada para imprimir !!")});
        QVERIFY(!printed);

        empty.ComposeReport();
        window.DocumentComposed();
        window.Print();
        QVERIFY(printed);
        QCOMPARE(told.last(), QStringLiteral("Foi cancelada a impressão."));
    }

    void PrintsTheRangeAndCopiesOnAPdfPrinter()
    {
        LinesDocument doc;
        doc.Lines = 260;
        doc.ComposeReport();
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        PreparePrinter(doc, printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        printer.setCopyCount(2);
        printer.setCollateCopies(true);
        QVERIFY(PrintDocument(doc, printer, nullptr));

        const int copiesInFile = printer.supportsMultipleCopies() ? 1 : 2;
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {printer.outputFileName(), QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString out = QString::fromUtf8(text.readAllStandardOutput());
        // Pages 2 and 3 only (page 1 holds lines 1..; page 4 starts later), collated.
        QVERIFY(!out.contains(QStringLiteral("Linha 1\n")));
        QCOMPARE(out.count(QLatin1Char('\f')), 2 * copiesInFile);
        const auto firstOfPage2 = QRegularExpression(QStringLiteral("Linha (\\d+)")).match(out);
        QVERIFY(firstOfPage2.hasMatch());
        // Page 1 holds a few dozen lines (below the logo), so page 2 starts well past them.
        QVERIFY(firstOfPage2.captured(1).toInt() > 20);
    }

    void SaveAddsTheExtensionAndAsksBeforeOverwriting()
    {
        LinesDocument doc;
        doc.Lines = 10;
        doc.ComposeReport();
        QTemporaryDir dir;
        ReportOutputHooks saved = OutputHooks();
        QString chosen = dir.filePath(QStringLiteral("plan.txt"));
        OutputHooks().ChooseFile = [&](QWidget*, const QString& title, const QString&, const QString& filters, int* i) {
            EXPECT_TITLE(title);
            *i = 0;
            Q_UNUSED(filters);
            return chosen;
        };
        int asked = 0;
        bool answer = false;
        OutputHooks().Confirm = [&](QWidget*, const QString&) {
            ++asked;
            return answer;
        };
        QVERIFY(SaveToFile(doc, nullptr, false));
        const QString written = dir.filePath(QStringLiteral("plan.txt.pdf"));
        QVERIFY(QFile::exists(written));
        QCOMPARE(asked, 0);

        // Saving again: refusing the overwrite keeps the file as it was.
        QFile file(written);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept");
        file.close();
        QVERIFY(!SaveToFile(doc, nullptr, true));
        QCOMPARE(asked, 1);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept"));
        file.close();

        // A name that already ends in the extension, in capitals, keeps it.
        chosen = dir.filePath(QStringLiteral("REPORT.PDF"));
        QVERIFY(SaveToFile(doc, nullptr, true));
        QVERIFY(QFile::exists(chosen));
        QCOMPARE(SavedFileName(QStringLiteral("report.pdf"), FormatJpeg), QStringLiteral("report.pdf.jpg"));
        QCOMPARE(SavedFileName(QStringLiteral("plan.JPG"), FormatJpeg), QStringLiteral("plan.JPG"));
        OutputHooks() = saved;
    }

    void MailFormatChoiceSendsAtOnceAndStays()
    {
        LinesDocument doc;
        doc.Lines = 180;
        doc.ComposeReport();
        const int pages = doc.PageCount();
        QTemporaryDir dir;
        ReportOutputHooks saved = OutputHooks();
        OutputHooks().MailFolder = [&] { return dir.path(); };
        QList<QStringList> sent;
        OutputHooks().Mail = [&](const QStringList& files) -> Status {
            for (const QString& f : files)
                if (!QFile::exists(f)) // the mail program must still find them
                    return Error{"missing attachment"};
            sent << files;
            return Done{};
        };
        TPrintPreviewWindow window(doc);
        window.ChooseMailFormat(FormatBmp);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].size(), pages);
        QVERIFY(sent[0][0].endsWith(QStringLiteral("Lumivar Projecto001.bmp")));
        window.SendMail(); // the button again: BMP again
        QCOMPARE(sent.size(), 2);
        QVERIFY(sent[1][0].endsWith(QStringLiteral(".bmp")));
        QVERIFY(SendByEmail(doc, nullptr, true)); // the project's direct e-mail: PDF
        QCOMPARE(sent[2], QStringList{dir.filePath(QStringLiteral("Lumivar Projecto.pdf"))});
        OutputHooks() = saved;
    }

    void PageSetupDialogEditsTheRecordInItsUnit()
    {
        struct Case {
            std::uint8_t unit;
            double stored;
            double shown;
            double typed;
        };
        const Case cases[] = {{1, 15.004, 15.0, 20.0}, {0, 0.98765, 0.988, 1.25}};
        for (const Case& c : cases) {
            TPaginaRelatorio page;
            page.MeasureUnit = c.unit;
            page.MarginTop = page.MarginBottom = page.MarginLeft = page.MarginRight = c.stored;
            double shown = -1;
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<TPageSetupDlg*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                shown = dialog->MarginTop();
                dialog->findChild<QDoubleSpinBox*>(QStringLiteral("neSuperior"))->setValue(c.typed);
                dialog->findChild<QRadioButton*>(QStringLiteral("rbHorizontal"))->setChecked(true);
                dialog->accept();
            });
            QVERIFY(TPageSetupDlg::Edit(page));
            QCOMPARE(shown, c.shown);
            QCOMPARE(page.MarginTop, c.typed);
            QCOMPARE(page.MarginLeft, c.shown);
            QCOMPARE(page.Orientation, std::uint8_t(1));

            // Confirmed without a change: the record is left as it is.
            QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
            const TPaginaRelatorio before = page;
            QVERIFY(!TPageSetupDlg::Edit(page));
            QVERIFY(page == before);
        }
    }

private:
    static void EXPECT_TITLE(const QString& title) { QCOMPARE(title, QStringLiteral("Gravar como")); }
};

} // namespace lumivar

QTEST_MAIN(lumivar::PrintPreviewTest)
#include "PrintPreviewTest.moc"
