// The costs page of the project window and the comparison of two open projects:
// the ten rows, the three messages, the payback, and the amortisation chart.

#include "app/Main.h"
#include "app/PreferencesStore.h"
#include "costs/AmortiGrf.h"
#include "costs/CostsPage.h"
#include "costs/UnCmpPrj.h"
#include "graphics/LocaleFormat.h"
#include "project/ChildWin.h"
#include "reports/PreviewWindow.h"
#include "reports/PrintPreview.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cmath>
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
    void RefusedChoiceKeepsOneProjectB();
    void MoneyInTheUsersCurrencyWhateverTheLanguage();
    void CurrencyChosenInThePreferencesReachesTheCostsPage();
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
    // The purchase difference that the saving pays back in the payback's years.
    QCOMPARE(rows->topLevelItem(5)->text(1), Money(c.A.Acquisition - c.B.Acquisition));
    QVERIFY(rows->topLevelItem(5)->text(1).contains(QLatin1Char('-')));
    QCOMPARE(std::abs(c.A.Acquisition - c.B.Acquisition) / c.Saving, c.Payback);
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
    // Each line is its project's accumulated cost: both pass, in black, through the
    // cost each project has run up at the payback (3711 for the samples) and end at
    // their own cost at the axis' end.
    const auto blackNear = [&](float years, double cost) {
        const int cx = chart->XToScreen(years);
        const int cy = chart->YToScreen(float(cost));
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const QPoint at(cx + dx, cy + dy);
                if (image.rect().contains(at) && image.pixelColor(at).lightness() < 60)
                    return true;
            }
        return false;
    };
    const float t = chart->Setup().PaybackX;
    const float mid = t / 2;
    QVERIFY(std::abs(c.A.Acquisition + c.A.Running() * c.Payback - 3711) < 1);
    QVERIFY(blackNear(t * 0.999f, c.A.Acquisition + c.A.Running() * c.Payback));
    QVERIFY(blackNear(mid, c.A.Acquisition + c.A.Running() * mid));
    QVERIFY(blackNear(mid, c.B.Acquisition + c.B.Running() * mid));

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

    // Equal running costs: the figures are shown with no payback, and the list stays
    // on the project they are of; no chart belongs to them.
    combo->setCurrentIndex(1);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(QStringLiteral("não existe um valor de poupança anual")));
    QCOMPARE(rows->topLevelItem(9)->text(1), QStringLiteral("?????"));
    QCOMPARE(rows->topLevelItem(7)->text(1), Money(0));
    QCOMPARE(rows->topLevelItem(3)->text(1), rows->topLevelItem(3)->text(2));
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(dialog.ProjectB(), same.get());
    QVERIFY(!dialog.Chart()->Ready());

    // One project cheaper on both counts: no payback, and the message names it.
    combo->setCurrentIndex(2);
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages[1].contains(QStringLiteral("o projecto EscritorioElectronico.prj tem custos")));
    QCOMPARE(rows->topLevelItem(9)->text(1), QStringLiteral("?????"));
    QCOMPARE(dialog.Comparison().Outcome, ComparisonOutcome::CheaperOnBoth);
    QCOMPARE(dialog.LastIndex(), 2);
    QCOMPARE(dialog.ProjectB(), cheaper.get());

    // A project without costs: told, nothing compared, back to the last choice.
    const QString before = rows->topLevelItem(0)->text(2);
    combo->setCurrentIndex(3);
    QCOMPARE(messages.size(), 3);
    QVERIFY(messages[2].startsWith(QStringLiteral("O projecto: \n\n            EscritorioElectronico.prj")));
    QCOMPARE(combo->currentIndex(), 2);
    QCOMPARE(dialog.ProjectB(), cheaper.get());
    QCOMPARE(rows->topLevelItem(0)->text(2), before);

    // Fewer than two projects: only the message.
    QStringList told;
    TCustosComp::Execute(a.get(), {a.get()}, nullptr, [&](const QString& text) { told << text; });
    QCOMPARE(told, QStringList{TCustosComp::FewProjectsMessage()});
}

void CostsCompTest::RefusedChoiceKeepsOneProjectB()
{
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    // C: the variant without any cost figure, so that its comparison is refused.
    const QString pathC = settings.filePath(QStringLiteral("SemCustos.prj"));
    QVERIFY(QFile::copy(Sample("EscritorioElectronico.prj"), pathC));
    TMainForm frame;
    TProjMDIChild* b = frame.NewProjectWindow(Sample("EscritorioElectronico.prj"), false);
    TProjMDIChild* c = frame.NewProjectWindow(pathC, false);
    TProjMDIChild* a = frame.NewProjectWindow(Sample("Escritorio.prj"), false);
    QVERIFY(a && b && c);
    for (auto& ref : c->Document().LuminaireRefs)
        ref->Costs = TCustosLuminaria{};
    if (!a->HasValidResults()) {
        QVERIFY(a->RunCalculation());
        a->WaitForCalculation();
    }
    frame.RefreshCommands();
    QCOMPARE(frame.ActiveProject(), a);
    QVERIFY(frame.Action(QStringLiteral("aCustosComp"))->isEnabled());

    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TCustosComp*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        const auto close = qScopeGuard([dialog] { dialog->accept(); }); // also when a check fails
        QStringList messages;
        dialog->ShowInformation = [&](const QString& text) { messages << text; };
        QComboBox* combo = dialog->Projects();
        QCOMPARE(combo->count(), 2);
        const int indexB = dialog->Projects()->findText(TCustosComp::ProjectLabel(b));
        const int indexC = 1 - indexB;
        const QString bAcquisition = Money(ProjectCosts(b->Document().LuminaireRefs).Acquisition);

        combo->setCurrentIndex(indexB);
        QCOMPARE(dialog->ProjectB(), b);
        QVERIFY(dialog->Chart()->Ready());

        // C is refused: B stays the project named, shown, charted and printed.
        combo->setCurrentIndex(indexC);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(dialog->ProjectB(), b);
        QCOMPARE(combo->currentIndex(), indexB);
        QCOMPARE(dialog->CostRows()->topLevelItem(0)->text(2), bAcquisition);
        QVERIFY(dialog->Chart()->Ready());
        const TProjMDIChild* printedB = nullptr;
        dialog->ShowPreview = [&](TPrintPreviewWindow& preview) {
            QCOMPARE(preview.Document().Project, &a->Document());
            printedB = dialog->ProjectB();
        };
        dialog->PrintButton()->click();
        QCOMPARE(printedB, b);

        // Choosing B again after the refusal changes nothing.
        combo->setCurrentIndex(indexB);
        QCOMPARE(messages.size(), 1);
        checked = true;
    });
    frame.Action(QStringLiteral("aCustosComp"))->trigger();
    QVERIFY(checked);
    for (TProjMDIChild* window : {a, b, c})
        window->Document().Modified = false;
}

void CostsCompTest::MoneyInTheUsersCurrencyWhateverTheLanguage()
{
    // Euros entered, an English interface: the costs page and the comparison show euros.
    const QLocale keep;
    PreferencesStore& prefs = AppPreferences();
    const std::optional<CurrencyFormat> keepCurrency = prefs.Currency;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    prefs.Currency = CurrencyFormat{"€", false};

    auto window = Open("Escritorio.prj");
    auto other = Open("EscritorioElectronico.prj");
    QVERIFY(window && other);
    window->UpdateCosts();
    const QString nbsp(QChar(0x00A0));
    QCOMPARE(window->CostsList()->Totals()->topLevelItem(0)->text(1), "1,608.30" + nbsp + "€");
    TCustosComp dialog(window.get(), {window.get(), other.get()}, nullptr);
    QCOMPARE(dialog.CostRows()->topLevelItem(0)->text(1), "1,608.30" + nbsp + "€");

    prefs.Currency = keepCurrency;
    QLocale::setDefault(keep);
}

void CostsCompTest::CurrencyChosenInThePreferencesReachesTheCostsPage()
{
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    TMainForm frame;
    TProjMDIChild* project = frame.NewProjectWindow(Sample("Escritorio.prj"), false);
    QVERIFY(project);
    project->UpdateCosts();
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        const auto close = qScopeGuard([dialog] { // unless Ok was reached
            if (dialog->isVisible())
                dialog->reject();
        });
        auto* symbol = dialog->findChild<QComboBox*>(QStringLiteral("cbMoeda"));
        auto* position = dialog->findChild<QComboBox*>(QStringLiteral("cbMoedaPosicao"));
        QVERIFY(symbol && position);
        symbol->setCurrentText(QStringLiteral("$"));
        position->setCurrentIndex(1);
        dialog->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
    });
    frame.Action(QStringLiteral("aPreferencias"))->trigger();
    QCOMPARE(AppPreferences().Currency, (std::optional<CurrencyFormat>{{"$", true}}));
    const QString shown = project->CostsList()->Totals()->topLevelItem(0)->text(1);
    QVERIFY2(shown.startsWith(QStringLiteral("$1")), qPrintable(shown));
    project->Document().Modified = false;
}

QTEST_MAIN(CostsCompTest)
#include "CostsCompTest.moc"
