// The costs page of the project window and the comparison of two open projects:
// the ten rows, the three messages, the payback, and the amortisation chart.

#include "costs/AmortiGrf.h"
#include "costs/CostsPage.h"
#include "costs/UnCmpPrj.h"
#include "graphics/LocaleFormat.h"
#include "project/ChildWin.h"
#include "reports/PreviewWindow.h"
#include "reports/PrintPreview.h"

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace lumivar;

namespace {

QString Sample(const char* name)
{
    return QStringLiteral(LUMIVAR_DATA_DIR "/samples/") + QLatin1String(name);
}

std::unique_ptr<TProjMDIChild> Open(const char* name)
{
    auto window = std::make_unique<TProjMDIChild>();
    window->ShowWarning = [](const QString& text) { qWarning("%s", qPrintable(text)); };
    if (!window->OpenProject(Sample(name)))
        return nullptr;
    return window;
}

QString Money(double value)
{
    return FormatMoney(value, 2);
}

} // namespace

class CostsCompTest : public QObject {
    Q_OBJECT

private slots:
    void CostsPageLists();
    void ComparisonOfTwoProjects();
    void MessagesAndChoices();
};

void CostsCompTest::CostsPageLists()
{
    auto window = Open("Escritorio.prj");
    QVERIFY(window);
    window->UpdateCosts();
    QTreeWidget* refs = window->CostsList()->References();
    QCOMPARE(refs->columnCount(), 14);
    QCOMPARE(refs->topLevelItemCount(), 3);
    QTreeWidgetItem* louvre = refs->topLevelItem(0);
    QCOMPARE(louvre->text(0), QStringLiteral("LMV 4136 236 Louvre encastrado"));
    QCOMPARE(louvre->text(1), QStringLiteral("8"));
    QCOMPARE(louvre->text(3), FormatFixed(2600, 0) + QStringLiteral(" h"));
    QCOMPARE(louvre->text(4), QStringLiteral("TL-D 36W/840"));
    QCOMPARE(louvre->text(6), FormatFixed(15000, 0) + QStringLiteral(" h"));
    QCOMPARE(louvre->text(11), FormatMoney(0.162, 3));

    QTreeWidget* totals = window->CostsList()->Totals();
    QCOMPARE(totals->topLevelItemCount(), 4);
    QCOMPARE(totals->topLevelItem(3)->text(0), QStringLiteral("SOMATÓRIO DOS CUSTOS 1º ANO"));
    QCOMPARE(totals->topLevelItem(0)->text(1), Money(1608.30));

    // Without placed luminaires the lists keep what they showed.
    window->Document().Luminaires.clear();
    window->UpdateCosts();
    QCOMPARE(refs->topLevelItemCount(), 3);
}

void CostsCompTest::ComparisonOfTwoProjects()
{
    auto a = Open("Escritorio.prj");
    auto b = Open("EscritorioElectronico.prj");
    QVERIFY(a && b);
    TCustosComp dialog(a.get(), {a.get(), b.get()}, nullptr);
    // With exactly one other project the comparison ran at once.
    QCOMPARE(dialog.ProjectB(), b.get());
    QCOMPARE(dialog.LastIndex(), 0);
    QCOMPARE(dialog.Projects()->itemText(0),
             QStringLiteral("EscritorioElectronico -  Nº 2026/015  |   Escritório do piso 1 - balastros electrónicos  "
                            "|   Equipa Lumivar"));
    const CostComparison& c = dialog.Comparison();
    QTreeWidget* rows = dialog.CostRows();
    QCOMPARE(rows->topLevelItemCount(), 10);
    QCOMPARE(rows->topLevelItem(0)->text(1), Money(c.A.Acquisition));
    QCOMPARE(rows->topLevelItem(3)->text(2), Money(c.TotalB()));
    QCOMPARE(rows->topLevelItem(5)->text(1), Money(c.TotalA() - c.TotalB()));
    QVERIFY(rows->topLevelItem(5)->text(1).contains(QLatin1Char('-')));
    QCOMPARE(rows->topLevelItem(9)->text(1), FormatFixed(c.Payback, 2) + QStringLiteral(" Anos"));
    QVERIFY(c.Payback > 4 && c.Payback < 4.5);

    // The chart: both lines and, in red, the payback line over the time axis.
    QVERIFY(dialog.Chart()->Ready());
    TAmortiGrf* chart = dialog.Chart();
    chart->SetClientSize(500, 300);
    QImage image(500, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        chart->PaintOn(&painter);
    }
    const int x = chart->XToScreen(chart->Setup().PaybackX);
    int red = 0;
    for (int y = 0; y < 300; ++y) {
        const QColor px = image.pixelColor(x, y);
        red += px.red() > 200 && px.green() < 80 && px.blue() < 80 ? 1 : 0;
    }
    QVERIFY2(red > 20, qPrintable(QString::number(red)));

    // "&Impressão...": one page of the comparison, titled, on A's page settings.
    int pages = 0;
    QString title;
    dialog.ShowPreview = [&](TPrintPreviewWindow& preview) {
        pages = preview.Document().PageCount();
        title = TPrintPreview::PageTitle(preview.Document().SheetKind, nullptr, false);
        QCOMPARE(preview.Document().Project, &a->Document());
    };
    QVERIFY(dialog.PrintButton()->isEnabled());
    QTest::mouseClick(dialog.PrintButton(), Qt::LeftButton);
    QCOMPARE(pages, 1);
    QCOMPARE(title, QStringLiteral("Custos comparativos de Projectos"));
}

void CostsCompTest::MessagesAndChoices()
{
    auto a = Open("Escritorio.prj");
    auto variant = Open("EscritorioElectronico.prj");
    auto same = Open("Escritorio.prj");
    auto cheaper = Open("EscritorioElectronico.prj");
    auto empty = Open("EscritorioElectronico.prj");
    QVERIFY(a && variant && same && cheaper && empty);
    // Cheaper to buy and to run than A.
    for (auto& ref : cheaper->Document().LuminaireRefs)
        ref->Costs.LuminairePrice = 1;
    for (auto& ref : empty->Document().LuminaireRefs)
        ref->Costs = TCustosLuminaria{};

    QStringList messages;
    TCustosComp dialog(a.get(), {variant.get(), a.get(), same.get(), cheaper.get(), empty.get()}, nullptr);
    dialog.ShowInformation = [&](const QString& text) { messages << text; };
    QComboBox* combo = dialog.Projects();
    QCOMPARE(combo->count(), 4);
    QCOMPARE(combo->currentIndex(), -1); // several candidates: nothing chosen yet
    QVERIFY(!dialog.PrintButton()->isEnabled());
    QTreeWidget* rows = dialog.CostRows();

    combo->setCurrentIndex(0);
    QVERIFY(messages.isEmpty());
    QCOMPARE(dialog.LastIndex(), 0);
    const QString payback = rows->topLevelItem(9)->text(1);
    QVERIFY(payback.endsWith(QStringLiteral("Anos")));

    // Choosing the same project again does nothing.
    dialog.ChooseProject(0);
    QVERIFY(messages.isEmpty());

    // Equal running costs: the figures are shown, no payback, back to the last choice.
    combo->setCurrentIndex(1);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(QStringLiteral("não existe um valor de poupança anual")));
    QCOMPARE(rows->topLevelItem(9)->text(1), QStringLiteral("?????"));
    QCOMPARE(rows->topLevelItem(7)->text(1), Money(0));
    QCOMPARE(rows->topLevelItem(3)->text(1), rows->topLevelItem(3)->text(2));
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(dialog.ProjectB(), same.get());

    // One project cheaper on both counts: no payback, and the message names it.
    combo->setCurrentIndex(2);
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages[1].contains(QStringLiteral("o projecto EscritorioElectronico.prj tem custos")));
    QCOMPARE(rows->topLevelItem(9)->text(1), QStringLiteral("?????"));
    QCOMPARE(dialog.Comparison().Outcome, ComparisonOutcome::CheaperOnBoth);
    QCOMPARE(dialog.LastIndex(), 0);

    // A project without costs: told, nothing compared, back to the last choice.
    const QString before = rows->topLevelItem(0)->text(2);
    combo->setCurrentIndex(3);
    QCOMPARE(messages.size(), 3);
    QVERIFY(messages[2].startsWith(QStringLiteral("O projecto: \n\n            EscritorioElectronico.prj")));
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(rows->topLevelItem(0)->text(2), before);

    // Fewer than two projects: only the message.
    QStringList told;
    TCustosComp::Execute(a.get(), {a.get()}, nullptr, [&](const QString& text) { told << text; });
    QCOMPARE(told, QStringList{TCustosComp::FewProjectsMessage()});
}

QTEST_MAIN(CostsCompTest)
#include "CostsCompTest.moc"
