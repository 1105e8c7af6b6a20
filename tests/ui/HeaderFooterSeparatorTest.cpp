// The separator of a stored header or footer ("|") never gets into a section's text:
// the header dialog refuses it where it is typed or pasted, and a band stored with one
// inside a section reads back without losing its words.

#include "reports/UnCRpDlg.h"
#include "reports/UnRelDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace lumivar;

namespace {

TPaginaRelatorio Page()
{
    TPaginaRelatorio page;
    page.MeasureUnit = 1;
    page.MarginTop = page.MarginBottom = 20;
    page.MarginLeft = page.MarginRight = 15; // usable width 180 mm on A4
    return page;
}

} // namespace

class HeaderFooterSeparatorTest : public QObject {
    Q_OBJECT

private slots:
    void typedAndPastedSeparatorsAreRefused()
    {
        TCabecRodapeDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* note = dialog.findChild<QLabel*>(QStringLiteral("SeparatorNote"));
        QVERIFY(note && !note->isVisible());
        QTextEdit* left = dialog.Memo(0);
        left->setFocus();
        QTest::keyClicks(left, QStringLiteral("Obra|12"));
        QCOMPARE(dialog.Sections()[0], QStringLiteral("Obra12"));
        QVERIFY(note->isVisible());
        QCOMPARE(left->textCursor().position(), 6); // the caret stays after what was typed

        QTextEdit* right = dialog.Memo(2);
        QApplication::clipboard()->setText(QStringLiteral("A|B||C"));
        right->setFocus();
        right->paste();
        QCOMPARE(dialog.Sections()[2], QStringLiteral("ABC"));
        // Undo takes back the paste, not only the refusal.
        right->undo();
        QCOMPARE(dialog.Sections()[2], QString());
    }

    void storedBandsReadBack_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("centre");
        QTest::addColumn<QString>("right");
        // Bands as stored files and preferences hold them read as they always did.
        QTest::newRow("three") << "<60.00|^60.00|>60.00"
                               << "a|{$TITLE}|p. {$PAGE}"
                               << "a"
                               << "{$TITLE}"
                               << "p. {$PAGE}";
        QTest::newRow("centre with blank partner") << "<60.00|^60.00|>60.00"
                                                   << "Obra|x| "
                                                   << "Obra"
                                                   << "x"
                                                   << "";
        QTest::newRow("fewer texts") << "<90.00|>90.00"
                                     << "a"
                                     << "a"
                                     << ""
                                     << "";
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << ""
                               << "";
        // A "|" once typed into a section: its words stay, in the last section.
        QTest::newRow("surplus text") << "<90.00|>90.00"
                                      << "a|b|c"
                                      << "a"
                                      << ""
                                      << "b c";
        QTest::newRow("surplus after centre") << "^180.00"
                                              << "Fase 1|Lote 2"
                                              << ""
                                              << "Fase 1 Lote 2"
                                              << "";
    }

    void storedBandsReadBack()
    {
        QFETCH(QString, format);
        QFETCH(QString, text);
        QFETCH(QString, left);
        QFETCH(QString, centre);
        QFETCH(QString, right);
        const std::array<QString, 3> sections = SplitHeaderFooter(format, text);
        QCOMPARE(sections[0], left);
        QCOMPARE(sections[1], centre);
        QCOMPARE(sections[2], right);
    }

    void separatorNeverJoinedIntoASection()
    {
        // Whoever hands sections over, the stored band keeps one text per section.
        const JoinedBand band = JoinHeaderFooter({QStringLiteral("a|b"), QString(), QStringLiteral("c")}, 180.0);
        QCOMPARE(band.Format, QStringLiteral("<90.00|>90.00"));
        QCOMPARE(band.Text, QStringLiteral("a b|c"));
        const auto back = SplitHeaderFooter(band.Format, band.Text);
        QCOMPARE(back[0], QStringLiteral("a b"));
        QCOMPARE(back[2], QStringLiteral("c"));
    }

    void headerTypedInTheReportDialogIsStoredWhole()
    {
        // As a user does it: the report dialog's "Cabeçalho" button, a "|" typed into
        // the left section, Ok.
        TRelatoriosDlg dialog(Page(), TOpcoesRelatorio{});
        QPushButton* headerButton = nullptr;
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Cabeçalho"))
                headerButton = b;
        QVERIFY(headerButton);
        bool typed = false;
        QTimer::singleShot(0, [&typed] {
            auto* band = qobject_cast<TCabecRodapeDlg*>(QApplication::activeModalWidget());
            if (!band)
                return;
            band->Memo(0)->setFocus();
            QTest::keyClicks(band->Memo(0), QStringLiteral("Obra | Lote"));
            band->Memo(2)->setPlainText(QStringLiteral("{$PAGE}"));
            typed = true;
            band->accept();
        });
        headerButton->click();
        QVERIFY(typed);
        const auto sections = dialog.SplitBand(true);
        QCOMPARE(sections[0], QStringLiteral("Obra  Lote"));
        QCOMPARE(sections[1], QString());
        QCOMPARE(sections[2], QStringLiteral("{$PAGE}"));
        QCOMPARE(QString::fromLatin1(dialog.Page().HeaderText.Text().c_str()), QStringLiteral("Obra  Lote|{$PAGE}"));
    }
};

QTEST_MAIN(HeaderFooterSeparatorTest)
#include "HeaderFooterSeparatorTest.moc"
