// The project report's sheets: which sheets are drawn and in what order, one data sheet
// per placed luminaire type, the list of positions over several pages with its heading,
// the cover without the page frame, the message when nothing is selected, and the result
// sheets with their pictures and statistics.

#include "GuiApplication.h"
#include "PageText.h"

#include "base/TextEncoding.h"
#include "calc/DirectCalculation.h"
#include "calc/ProjectUgr.h"
#include "calc/UgrTableCache.h"
#include "graphics/LocaleFormat.h"
#include "photometry/DescriptionCatalogue.h"
#include "project/ProjectDocument.h"
#include "reports/PrnRelatorio.h"
#include "reports/UgrLines.h"
#include "views/ResPlanoGrf.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontDatabase>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <optional>

namespace lumivar {
namespace {

std::unique_ptr<TRefLuminaria> Reference(const char* name)
{
    auto ref = std::make_unique<TRefLuminaria>();
    ref->Data.Reference = name;
    ref->Data.LampKindCount = 1;
    ref->Data.LampCount[0] = 2;
    ref->Data.LampFlux[0] = 3350;
    ref->Data.LampPower[0] = 36;
    ref->Data.LampName[0] = "TL5 36W";
    ref->Data.LengthC = 1200;
    ref->Data.WidthL = 300;
    ref->Data.HeightA = 80;
    ref->GammaCount = 19;
    ref->CPlaneCount = 24;
    for (auto& row : ref->Intensities)
        row.fill(200);
    return ref;
}

// Three luminaire types of which the first and the third are placed; `placed`
// luminaires in all.
ProjectDocument Project(int placed = 3)
{
    ProjectDocument doc;
    doc.ProjectData.ProjectName = Utf8ToCp1252("Escritório Norte");
    doc.ProjectData.Designer = "Ana Reis";
    doc.ProjectData.Length = 10;
    doc.ProjectData.Width = 6;
    doc.ProjectData.Height = 3;
    doc.ProjectData.WorkPlaneHeight = 0.8f;
    doc.ReportPage.MeasureUnit = 1;
    doc.ReportPage.MarginTop = doc.ReportPage.MarginBottom = 20;
    doc.ReportPage.MarginLeft = doc.ReportPage.MarginRight = 15;
    doc.ReportPage.HeaderFormat = "<90.00|>90.00";
    doc.ReportPage.HeaderText = "{$TITLE}|{$PAGE}";
    doc.LuminaireRefs.push_back(Reference("ALFA 2x36"));
    doc.LuminaireRefs.push_back(Reference("BETA 1x58"));
    doc.LuminaireRefs.push_back(Reference("GAMA 4x14"));
    for (int i = 0; i < placed; ++i) {
        TObjectoLuminaria l;
        l.RefIndex = i == 1 ? 2 : 0;
        l.X = 1.0f + float(i % 9);
        l.Y = 1.0f + float(i / 9) * 0.05f;
        l.Z = 3;
        l.Number = i + 1;
        doc.AddLuminaire(l);
    }
    return doc;
}

void Select(ProjectDocument& doc, std::initializer_list<int> sheets)
{
    doc.ReportOptions.Sheets.fill(0);
    for (int s : sheets)
        doc.ReportOptions.Sheets[std::size_t(s)] = 1;
}

struct Composed {
    std::deque<PageReader> Pages; // readers stay where they were made
    QString Message;
};

Composed Compose(ProjectDocument& doc, const DescriptionCatalogue& catalogue = {})
{
    TPrnRelatorio report;
    report.BindProject(doc);
    report.DimensionsForced = true;
    report.Catalogue = &catalogue;
    report.ImagesFolder = QString(); // no pictures
    report.FootLines = {QStringLiteral("Rua do Sol 1"), QStringLiteral("Lisboa"), QStringLiteral("tel. 21 000 00 00")};
    Composed out;
    report.Inform = [&out](const QString& text) { out.Message = text; };
    report.ComposeReport();
    for (std::size_t i = 0; i < report.Pages().size(); ++i)
        out.Pages.emplace_back(report.Pages()[i], TPagePrinter::ImagesOf(report.PageImagesList(), i));
    return out;
}

TEST(ReportSheetsTest, SheetsInTheirOrderWithOneDataSheetPerPlacedType)
{
    EnsureGuiApplication();
    ProjectDocument doc = Project();
    Select(doc, {20, 4, 3, 2, 1, 0});
    EXPECT_EQ(TPrnRelatorio::SheetOrder(doc), (std::vector<int>{0, 1, 2, 3, 3, 4, 20}));

    // The catalogue describes ALFA only; GAMA's box says it was not found.
    const std::string rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}[ALFA]\\par {\\b Corpo em alum\\'ednio}\\par []\\par}";
    const Result<DescriptionCatalogue> catalogue = DescriptionCatalogue::FromBytes(rtf);
    ASSERT_TRUE(catalogue);
    const Composed report = Compose(doc, *catalogue);
    ASSERT_EQ(report.Pages.size(), 7u);
    const QString titles[] = {QString(),
                              QStringLiteral("Apresentação do Projecto"),
                              QStringLiteral("Desenho Cotado"),
                              QStringLiteral("Ficha de Produto"),
                              QStringLiteral("Ficha de Produto"),
                              QStringLiteral("Listagem de Cotas"),
                              QStringLiteral("Custo do Projecto")};
    for (std::size_t i = 1; i < 7; ++i)
        EXPECT_TRUE(report.Pages[i].Has(titles[i])) << i;
    EXPECT_TRUE(report.Pages[0].Has(QStringLiteral("Projecto de Iluminação")));
    EXPECT_TRUE(report.Pages[3].Has(QStringLiteral("ALFA 2x36")));
    EXPECT_TRUE(report.Pages[3].Strings().join(QLatin1Char(' ')).contains(QStringLiteral("Corpo em alumínio")));
    EXPECT_TRUE(report.Pages[4].Has(QStringLiteral("GAMA 4x14")));
    EXPECT_TRUE(report.Pages[4].Strings().join(QLatin1Char(' ')).contains(QStringLiteral("[GAMA]")));
    // The unplaced BETA appears nowhere: no data sheet, no luminaire row, no cost block.
    for (const PageReader& page : report.Pages)
        EXPECT_FALSE(page.Has(QStringLiteral("BETA 1x58")));
    // The presentation totals only what is placed: 3 luminaires × 2 lamps × 36 W.
    EXPECT_TRUE(report.Pages[1].Has(QStringLiteral("216")));
}

TEST(ReportSheetsTest, PositionsListRepeatsItsHeadingOnEveryPage)
{
    EnsureGuiApplication();
    ProjectDocument doc = Project(90);
    Select(doc, {4});
    const Composed report = Compose(doc);
    ASSERT_GE(report.Pages.size(), 3u);
    for (std::size_t i = 0; i < report.Pages.size(); ++i) {
        const PageReader& page = report.Pages[i];
        EXPECT_TRUE(page.Has(QStringLiteral("Listagem de Cotas"))) << i;
        EXPECT_TRUE(page.Has(QStringLiteral("Cotas"))) << i;
        EXPECT_TRUE(page.Has(QStringLiteral("Ang.(º)"))) << i;
        EXPECT_TRUE(page.Has(QString::number(i + 1))) << i; // the header's page number
        // The heading sits above the page's rows.
        EXPECT_LT(page.YOf(QStringLiteral("Ang.(º)")), page.YOf(QStringLiteral("ALFA 2x36"))) << i;
    }
    EXPECT_TRUE(report.Pages.back().Has(QStringLiteral("90")));
    EXPECT_TRUE(report.Pages[0].Has(QStringLiteral("Escritório Norte relatório"))); // {$TITLE}
}

TEST(ReportSheetsTest, CoverAloneHasFootLinesButNoFrame)
{
    EnsureGuiApplication();
    ProjectDocument doc = Project();
    Select(doc, {0});
    const Composed report = Compose(doc);
    ASSERT_EQ(report.Pages.size(), 1u);
    const PageReader& cover = report.Pages[0];
    EXPECT_TRUE(cover.Has(QStringLiteral("Projecto de Iluminação")));
    EXPECT_TRUE(cover.Has(QStringLiteral("Lisboa")));
    EXPECT_FALSE(cover.Has(QStringLiteral("Projecto:"))); // the header table
    EXPECT_FALSE(cover.Has(QStringLiteral("Projectista:")));
    EXPECT_GT(cover.YOf(QStringLiteral("Lisboa")), cover.YOf(QStringLiteral("Projecto de Iluminação")));
}

TEST(ReportSheetsTest, NoSheetSelectedGivesTheMessageAndNoPage)
{
    EnsureGuiApplication();
    ProjectDocument doc = Project();
    Select(doc, {});
    doc.ReportOptions.Sheets[25] = 1; // beyond the sheets that exist
    const Composed report = Compose(doc);
    EXPECT_TRUE(report.Pages.empty());
    EXPECT_EQ(report.Message, QStringLiteral("Não existem folhas de relatório seleccionadas!!"));
}

// A calculated project: six luminaires spread over the room.
ProjectDocument Calculated()
{
    ProjectDocument doc = Project(6);
    for (std::size_t i = 0; i < doc.Luminaires.size(); ++i) {
        doc.Luminaires[i].X = 2.0f + 3.0f * float(i % 3);
        doc.Luminaires[i].Y = i < 3 ? 1.5f : 4.5f;
    }
    doc.ProjectData.GridDivisions = {10, 6, 6, 3, 10, 6};
    doc.ProjectData.MaintenanceFactor = 1.25f;
    doc.ProjectData.Reflectance = {50, 50, 50, 50, 70, 20};
    const Status done = CalculateIlluminances(doc.ProjectData, doc.Luminaires, CalculationOptions{});
    EXPECT_TRUE(done) << done.Message();
    return doc;
}

// The text that follows `label` in reading order on the page.
QString After(const PageReader& page, const QString& label)
{
    const QStringList texts = page.Strings();
    const qsizetype i = texts.indexOf(label);
    return i >= 0 && i + 2 < texts.size() ? texts[i + 2] : QString(); // label, ":", value
}

TEST(ReportSheetsTest, ValuesSheetWritesThePlaneNumbersAndItsStatistics)
{
    EnsureGuiApplication();
    ProjectDocument doc = Calculated();
    doc.ReportOptions.UseProjectValues = 0;
    doc.ReportOptions.ValuesPointsX = 8;
    doc.ReportOptions.ValuesPointsY = 5;
    Select(doc, {10});
    const Composed report = Compose(doc);
    ASSERT_EQ(report.Pages.size(), 1u);
    const PageReader& page = report.Pages[0];
    EXPECT_TRUE(page.Has(QStringLiteral("Iluminâncias directas Plano Trabalho")));
    EXPECT_TRUE(page.Has(QStringLiteral("Altura do plano de trabalho : 0.80 m")));

    // The 8 x 5 grid's numbers; the band's extremes are this grid's, and say so.
    EXPECT_TRUE(page.Has(QStringLiteral("(grelha 8 × 5)")));
    const QString least = After(page, QStringLiteral("Mínima"));
    const QString most = After(page, QStringLiteral("Máxima"));
    ASSERT_FALSE(least.isEmpty());
    std::vector<int> numbers;
    const double top = page.YOf(QStringLiteral("Iluminâncias directas Plano Trabalho"));
    const double band = page.YOf(QStringLiteral("Altura do plano de trabalho : 0.80 m"));
    for (const PageText& text : page.Texts) {
        bool ok = false;
        const int n = text.Text.toInt(&ok);
        if (ok && text.At.y() > top && text.At.y() < band && n > 10)
            numbers.push_back(n);
    }
    ASSERT_EQ(numbers.size(), 40u);
    EXPECT_EQ(*std::min_element(numbers.begin(), numbers.end()), least.toInt());
    EXPECT_EQ(*std::max_element(numbers.begin(), numbers.end()), most.toInt());
    EXPECT_GT(least.toInt(), 0);
}

// The presentation sheet's minimum is the calculation's, the picture sheets' their
// own grids': each names its grid, and printing changes no stored result.
TEST(ReportSheetsTest, EachMinimumNamesItsGrid)
{
    EnsureGuiApplication();
    ProjectDocument doc = Calculated();
    doc.ProjectData.TonesView = {3, 40, 24, 2, 0, 0, {}};
    doc.ReportOptions.UseProjectTones = 1;
    const TResultadosCalculo stored = doc.ProjectData.Results;
    Select(doc, {1, 16});
    const Composed report = Compose(doc);
    ASSERT_EQ(report.Pages.size(), 2u);
    EXPECT_TRUE(report.Pages[0].Has(QStringLiteral("Plano de trabalho, grelha de cálculo 10 × 6")));
    EXPECT_TRUE(report.Pages[1].Has(QStringLiteral("(grelha 40 × 24)")));
    EXPECT_EQ(doc.ProjectData.Results, stored);

    // The tone sheet's minimum is the least value of its own grid.
    TResPlanoGrf view(TResPlanoGrf::TonesMode);
    view.SetData(&doc.ProjectData, doc.Luminaires, WorkPlane);
    const PlaneStats own = view.ComputeTones(2, 40, 24, false, false);
    EXPECT_EQ(After(report.Pages[1], QStringLiteral("Mínima")), QString::number(std::lround(own.Minimum)));
}

int ColouredPixels(const QImage& image, const QRect& box)
{
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (const QColor c = image.pixelColor(x, y); c.saturation() > 60 && c.value() > 60)
                ++count;
    return count;
}

TEST(ReportSheetsTest, ToneSheetPaintsColoursAndNothingWithoutResults)
{
    EnsureGuiApplication();
    ProjectDocument doc = Calculated();
    Select(doc, {16});
    TPrnRelatorio report;
    report.BindProject(doc);
    report.ComposeReport();
    ASSERT_EQ(report.PageCount(), 1);
    const QPicture& page = report.Pages()[0];
    const QRect bounds = page.boundingRect();
    QImage image(bounds.width() / 8, bounds.height() / 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TPagePrinter::DrawPicture(painter, page, QRectF(image.rect()));
    }
    // The tone picture fills the middle of the page.
    const QRect middle(image.width() / 4, image.height() * 3 / 10, image.width() / 2, image.height() / 4);
    EXPECT_GT(ColouredPixels(image, middle), middle.width() * middle.height() / 2);
    const PageReader reader(page);
    EXPECT_TRUE(reader.Has(QStringLiteral("Lux")));
    EXPECT_TRUE(reader.Has(QStringLiteral("Mínima/Média")));

    // Results no longer valid: the framed page with its title, no picture, no figures.
    doc.InvalidateResults();
    const Composed stale = Compose(doc);
    ASSERT_EQ(stale.Pages.size(), 1u);
    EXPECT_TRUE(stale.Pages[0].Has(QStringLiteral("Iluminâncias directas Plano Trabalho")));
    EXPECT_FALSE(stale.Pages[0].Has(QStringLiteral("Mínima")));
    EXPECT_FALSE(stale.Pages[0].Has(QStringLiteral("Lux")));
}

TEST(ReportSheetsTest, SectionsSheetListsTheReportsSections)
{
    EnsureGuiApplication();
    ProjectDocument doc = Calculated();
    doc.ReportOptions.UseProjectSections = 0;
    doc.ReportOptions.SectionA = 1.5f;
    doc.ReportOptions.SectionB = 4.5f;
    Select(doc, {19});
    const Composed report = Compose(doc);
    ASSERT_EQ(report.Pages.size(), 1u);
    const PageReader& page = report.Pages[0];
    EXPECT_TRUE(page.Has(QStringLiteral("Secções:")));
    EXPECT_EQ(After(page, QStringLiteral("Secção A")), QStringLiteral("1.50 m"));
    EXPECT_EQ(After(page, QStringLiteral("Secção B")), QStringLiteral("4.50 m"));
    EXPECT_FALSE(page.Has(QStringLiteral("Secção C")));
}

// A project without sections has no sections sheet: the client's report carries no
// empty frame and no instruction to the user. Alone, the sheet gives no page and the
// reason; among others, the pages go on without it and are titled after what they show.
TEST(ReportSheetsTest, SectionsSheetLeftOutWithoutSections)
{
    EnsureGuiApplication();
    ProjectDocument doc = Calculated();
    doc.ReportOptions.UseProjectSections = 1;
    doc.ProjectData.Sections.Positions.fill(0);
    const QString reason =
        QStringLiteral("A folha \"Secções de Iluminância\" fica de fora: o projecto não tem secções definidas.");
    Select(doc, {19});
    const Composed alone = Compose(doc);
    EXPECT_TRUE(alone.Pages.empty());
    EXPECT_EQ(alone.Message, reason);

    Select(doc, {19, 20});
    EXPECT_EQ(TPrnRelatorio::SheetOrder(doc), std::vector<int>{20});
    const Composed report = Compose(doc);
    ASSERT_EQ(report.Pages.size(), 1u);
    EXPECT_TRUE(report.Pages[0].Has(QStringLiteral("Custo do Projecto")));
    EXPECT_FALSE(report.Pages[0].Has(QStringLiteral("Secções de Iluminância")));
    EXPECT_TRUE(report.Message.isEmpty());

    // The report's own sections count as well: one position is enough for the sheet.
    doc.ReportOptions.UseProjectSections = 0;
    doc.ReportOptions.SectionB = 2;
    EXPECT_EQ(TPrnRelatorio::SheetOrder(doc), (std::vector<int>{19, 20}));
    EXPECT_TRUE(TPrnRelatorio::LeftOutReason(doc, 19).isEmpty());
}

// The footer keeps below the foot lines whatever the bottom margin: where the margin is
// too small for both, the usable area ends higher, and the sheet's last line stays above
// the foot lines.
TEST(ReportSheetsTest, FooterStaysBelowTheFootLines)
{
    EnsureGuiApplication();
    const double paperHeight = 297 / 25.4 * TPagePrinter::Resolution;
    for (const double margin : {5.0, 10.0, 15.0, 20.0, 25.0, 40.0}) {
        SCOPED_TRACE(margin);
        ProjectDocument doc = Calculated();
        doc.ReportPage.MarginBottom = margin;
        doc.ReportPage.FooterFontName = "Arial";
        doc.ReportPage.FooterFontSize = 9;
        doc.ReportPage.FooterFormat = "<90.00|>90.00";
        doc.ReportPage.FooterText = Utf8ToCp1252("Rodapé|Pág. {$PAGE}");
        Select(doc, {1});
        const Composed report = Compose(doc);
        ASSERT_EQ(report.Pages.size(), 1u);
        const PageReader& page = report.Pages[0];
        const auto at = [&page](const QString& text) {
            for (const PageText& t : page.Texts)
                if (t.Text == text)
                    return t;
            ADD_FAILURE() << text.toStdString();
            return PageText{};
        };
        const PageText foot = at(QStringLiteral("tel. 21 000 00 00"));
        const PageText footer = at(QStringLiteral("Rodapé"));
        const PageText first = at(QStringLiteral("Rua do Sol 1"));
        const PageText last = at(QStringLiteral("W/m²"));
        EXPECT_GT(footer.At.y() - QFontMetricsF(footer.Font).ascent(),
                  foot.At.y() + QFontMetricsF(foot.Font).descent());
        EXPECT_LT(footer.At.y() + QFontMetricsF(footer.Font).descent(), paperHeight);
        EXPECT_GT(first.At.y() - QFontMetricsF(first.Font).ascent(), last.At.y() + QFontMetricsF(last.Font).descent());
    }
}

// Margins that leave no room to print (from a damaged file) give the pages of the
// default margins, not dozens of pages of fragments, and the user is told.
TEST(ReportSheetsTest, ImpossibleMarginsPrintWithTheDefaultsAndANote)
{
    EnsureGuiApplication();
    ProjectDocument doc = Project();
    doc.ReportPage.MarginTop = 15;
    doc.ReportPage.MarginBottom = 25;
    Select(doc, {1, 4});
    const Composed usual = Compose(doc);
    ASSERT_EQ(usual.Pages.size(), 2u);
    EXPECT_TRUE(usual.Message.isEmpty());
    for (const double top : {std::nan(""), -30.0, 200.0, 1e12}) {
        SCOPED_TRACE(top);
        doc.ReportPage.MarginTop = top;
        const Composed report = Compose(doc);
        ASSERT_EQ(report.Pages.size(), 2u);
        EXPECT_EQ(report.Message, QString::fromUtf8("As margens das páginas do relatório guardadas no projecto não "
                                                    "deixam espaço para imprimir: são usadas as margens por omissão "
                                                    "(15 mm; 25 mm em baixo)."));
        EXPECT_EQ(report.Pages[1].YOf(QStringLiteral("Cotas")), usual.Pages[1].YOf(QStringLiteral("Cotas")));
    }
}

// A calculated project with every sheet: sections, a glare table, a catalogue
// description and a two-sentence observation.
ProjectDocument Complete()
{
    ProjectDocument doc = Calculated();
    doc.ReportOptions.UseProjectSections = 0;
    doc.ReportOptions.SectionA = 1.5f;
    doc.ReportOptions.SectionB = 4.5f;
    for (auto& row : doc.LuminaireRefs[0]->UGRTable)
        row.fill(19.4f);
    doc.Observations = Utf8ToCp1252(
        "Iluminação geral com grelhas de baixa luminância, para trabalho continuado com ecrãs em todo o espaço aberto. "
        "As paredes do lado norte são realçadas com projectores assimétricos montados junto ao tecto falso.");
    Select(doc, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    return doc;
}

const char* const kCatalogue = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 [ALFA]\\par "
                               "Corpo e grelha\\par \\pard\\li567 {\\i Reflector}\\tab alum\\'ednio\\par \\pard "
                               "Fim da descri\\'e7\\'e3o\\par []\\par}";

// Every sheet fits its page, upright and on turned paper: the report has one page per
// sheet drawn, and the cover keeps its last row ("Rubrica") on its page.
TEST(ReportSheetsTest, EverySheetFitsItsPageUprightAndTurned)
{
    EnsureGuiApplication();
    const Result<DescriptionCatalogue> catalogue = DescriptionCatalogue::FromBytes(kCatalogue);
    ASSERT_TRUE(catalogue);
    for (const std::uint8_t orientation : {0, 1}) {
        SCOPED_TRACE(int(orientation));
        ProjectDocument doc = Complete();
        doc.ReportPage.Orientation = orientation;
        const std::vector<int> order = TPrnRelatorio::SheetOrder(doc);
        ASSERT_EQ(order.size(), 22u);
        const Composed report = Compose(doc, *catalogue);
        ASSERT_EQ(report.Pages.size(), order.size());
        EXPECT_TRUE(report.Pages[0].Has(QStringLiteral("Rubrica")));
        EXPECT_TRUE(report.Pages[1].Has(QStringLiteral("W/m²")));
        EXPECT_TRUE(report.Pages[3].Has(QStringLiteral("2H")));
        EXPECT_TRUE(report.Pages.back().Has(QStringLiteral("SOMATÓRIO DOS CUSTOS DO 1º ANO")));
        // The data sheet's blocks do not run into each other: the dimensions end left
        // of the description, the description above the glare table.
        const PageReader& data = report.Pages[3];
        const double glare = data.YOf(QStringLiteral("Valores UGR corrigidos"));
        const double description = data.XOf(QStringLiteral("Corpo e grelha"));
        ASSERT_GT(glare, 0);
        ASSERT_GT(description, 0);
        const double perMm = TPagePrinter::Resolution / 25.4;
        const double rightHalf = perMm * (15 + (orientation ? 267 : 180) / 2.0);
        for (const PageText& t : data.Texts) {
            if (t.Text == QStringLiteral("Comprimento:") || t.Text == QStringLiteral("1200 mm")) {
                EXPECT_LT(t.At.x() + t.Width, description) << t.Text.toStdString();
            }
            // The polar diagram's labels (Arial too) lie in the left half.
            if (t.Font.family() == QStringLiteral("Arial") && t.At.x() >= rightHalf) {
                EXPECT_LT(t.At.y(), glare - QFontMetricsF(t.Font).height()) << t.Text.toStdString();
            }
        }
    }
}

// The cover gives the observations at most four lines: a longer text ends in an
// ellipsis, and the rows after it stay on the cover.
TEST(ReportSheetsTest, CoverKeepsTheObservationsToFourLines)
{
    EnsureGuiApplication();
    ProjectDocument doc = Complete();
    Select(doc, {0});
    for (const int sentences : {2, 12}) {
        QString notes;
        for (int i = 0; i < sentences; ++i)
            notes +=
                QStringLiteral("Frase número %1 das observações, comprida bastante para ocupar mais de meia linha. ")
                    .arg(i + 1);
        doc.Observations = Utf8ToCp1252(notes.toStdString());
        const Composed report = Compose(doc);
        ASSERT_EQ(report.Pages.size(), 1u) << sentences;
        const PageReader& cover = report.Pages[0];
        EXPECT_TRUE(cover.Has(QStringLiteral("Rubrica")));
        EXPECT_GT(cover.YOf(QStringLiteral("Rubrica")), cover.YOf(QStringLiteral("Observações")));
        const QString joined = cover.Strings().join(QLatin1Char(' '));
        EXPECT_TRUE(joined.contains(QStringLiteral("Frase número 1 ")));
        EXPECT_EQ(joined.contains(QStringLiteral("…")), sentences > 2) << sentences;
    }
}

// The description keeps the catalogue's paragraph indent and its tabs, which stop every
// half inch as in the editor the catalogue was written with.
TEST(ReportSheetsTest, DataSheetKeepsTheDescriptionsIndentsAndTabs)
{
    EnsureGuiApplication();
    ProjectDocument doc = Project(1);
    Select(doc, {3});
    const Result<DescriptionCatalogue> catalogue = DescriptionCatalogue::FromBytes(kCatalogue);
    ASSERT_TRUE(catalogue);
    const Composed report = Compose(doc, *catalogue);
    ASSERT_EQ(report.Pages.size(), 1u);
    const PageReader& page = report.Pages[0];
    const double left = page.XOf(QStringLiteral("Corpo e grelha"));
    const double indented = page.XOf(QStringLiteral("Reflector"));
    const double tabbed = page.XOf(QStringLiteral("alumínio"));
    ASSERT_GT(left, 0);
    const double perMm = TPagePrinter::Resolution / 25.4;
    EXPECT_NEAR(indented - left, 10 * perMm, 2); // 567 twips: 1 cm
    EXPECT_EQ(page.XOf(QStringLiteral("Fim da descrição")), left);
    const double stop = TPagePrinter::Resolution / 2;
    EXPECT_GT(tabbed, indented);
    // Measured from the box's left edge, not from the paragraph's indent.
    EXPECT_NEAR(std::remainder(tabbed - left, stop), 0, 2) << (tabbed - left) / stop;
}

// A GLDF reference brings its own picture and description: the sheet draws the picture
// in the picture's box and the description where the catalogue, which knows only the
// program's families, has none.
TEST(ReportSheetsTest, DataSheetOfAGldfReferenceShowsItsOwnPictureAndDescription)
{
    EnsureGuiApplication();
    ProjectDocument doc = Project(1);
    Select(doc, {3});
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(red.save(&buffer, "PNG"));
    TRefLuminaria& ref = *doc.LuminaireRefs[0];
    ref.Picture = LuminairePicture("PNG", Bytes(png.begin(), png.end()));
    ref.Data.Description = "Leuchte aus dem Container";
    ref.Data.Characteristics[1] = "GLDF: ldc/a.ldt";

    const Composed report = Compose(doc);
    ASSERT_EQ(report.Pages.size(), 1u);
    EXPECT_TRUE(report.Pages[0].Has(QStringLiteral("Leuchte aus dem Container")));
    EXPECT_FALSE(report.Pages[0].Has(QStringLiteral("Não foi encontrada")));

    TPrnRelatorio printed;
    printed.BindProject(doc);
    printed.ImagesFolder = QString();
    printed.ComposeReport();
    ASSERT_EQ(printed.PageCount(), 1);
    const QPicture& page = printed.Pages()[0];
    QImage image(page.boundingRect().width() / 8, page.boundingRect().height() / 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TPagePrinter::DrawPicture(painter, page, QRectF(image.rect()));
    }
    // The picture's square, top left under the title.
    const QRect topLeft(0, image.height() / 6, image.width() / 3, image.height() / 4);
    EXPECT_GT(ColouredPixels(image, topLeft), 100);

    // A reference without a picture of its own draws none there.
    ref.Picture = {};
    TPrnRelatorio plain;
    plain.BindProject(doc);
    plain.ImagesFolder = QString();
    plain.ComposeReport();
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TPagePrinter::DrawPicture(painter, plain.Pages()[0], QRectF(image.rect()));
    }
    EXPECT_EQ(ColouredPixels(image, topLeft), 0);
}

// Where the minimum prints as 0 lux the uniformities say nothing: their cells stay empty
// on the result sheets as on the presentation sheet, instead of "1:0.00" or "1:13726.78".
TEST(ReportSheetsTest, UniformitiesStayEmptyWithoutAMinimum)
{
    const struct {
        double Over, Minimum;
        std::optional<double> Ratio;
    } cases[] = {{400, 200, 2.0}, {400, 0.5, 800.0}, {400, 0.49, {}}, {400, 0, {}},
                 {0, 0, {}},      {400, -3, {}},     {0, 200, {}},    {std::nan(""), 200, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(UniformityRatio(c.Over, c.Minimum), c.Ratio) << c.Over << " / " << c.Minimum;

    EnsureGuiApplication();
    ProjectDocument doc = Calculated();
    for (auto& ref : doc.LuminaireRefs) // no light at or above the horizontal
        for (std::size_t gamma = 18; gamma < ref->Intensities.size(); ++gamma)
            ref->Intensities[gamma].fill(0);
    const Status done = CalculateIlluminances(doc.ProjectData, doc.Luminaires, CalculationOptions{});
    ASSERT_TRUE(done) << done.Message();
    doc.ProjectData.ValuesView.IlluminanceKind = 0; // direct light only: none on the ceiling
    Select(doc, {5, 10});
    const Composed report = Compose(doc);
    ASSERT_EQ(report.Pages.size(), 2u);
    const auto ratios = [](const PageReader& page) {
        return page.Strings().filter(QRegularExpression(QStringLiteral("^ ?1:"))).size();
    };
    EXPECT_EQ(After(report.Pages[0], QStringLiteral("Mínima")), QStringLiteral("0"));
    EXPECT_EQ(ratios(report.Pages[0]), 0);
    EXPECT_EQ(ratios(report.Pages[1]), 2);
}

// Every text of the report is set in a font this machine has, or in one the report maps
// to a font it has: none is left to whatever the system picks.
TEST(ReportSheetsTest, EveryTextIsSetInAFontTheMachineHasOrMaps)
{
    EnsureGuiApplication();
    ProjectDocument doc = Complete();
    const Result<DescriptionCatalogue> catalogue = DescriptionCatalogue::FromBytes(kCatalogue);
    ASSERT_TRUE(catalogue);
    const Composed report = Compose(doc, *catalogue);
    ASSERT_FALSE(report.Pages.empty());
    QSet<QString> families;
    for (const PageReader& page : report.Pages)
        for (const PageText& t : page.Texts)
            families.insert(t.Font.family());
    for (const QString& family : families)
        EXPECT_TRUE(QFontDatabase::hasFamily(family) || !QFont::substitutes(family).isEmpty()) << family.toStdString();
}

// The isolux sheet of a project whose levels were never set stores the levels it
// printed, whether the project asks for automatic lines or for its own (then the
// printed chart has lines instead of none); levels the user set are kept.
TEST(ReportSheetsTest, IsoluxSheetKeepsTheLevelsItPrinted)
{
    EnsureGuiApplication();
    for (const bool automatic : {true, false}) {
        ProjectDocument doc = Calculated();
        doc.ProjectData.Isolux.AutoLines = automatic ? 1 : 0;
        doc.ProjectData.Isolux.LineCount = 5;
        doc.ProjectData.Isolux.Levels.fill(0);
        doc.ProjectData.Isolux.Colours.fill(0);
        Select(doc, {17});
        const Composed first = Compose(doc);
        ASSERT_EQ(first.Pages.size(), 1u);
        const TOpcoesIsolux filled = doc.ProjectData.Isolux;
        // Round levels: automatic lines draw at most the count asked for, chosen ones all.
        const std::size_t count = automatic ? std::size_t(std::count_if(filled.Levels.begin(), filled.Levels.end(),
                                                                        [](std::int32_t v) { return v != 0; }))
                                            : 5u;
        EXPECT_GE(count, 2u);
        EXPECT_LE(count, 5u);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_GT(filled.Levels[i], i > 0 ? filled.Levels[i - 1] : 0) << automatic << " level " << i;
            EXPECT_EQ(filled.Levels[i] % 10, 0) << automatic << " level " << i;
            EXPECT_NE(filled.Colours[i], 0u) << automatic << " level " << i;
            // The legend shows the lines printed.
            EXPECT_TRUE(first.Pages[0].Has(QString::number(filled.Levels[i]))) << automatic << " level " << i;
        }
        EXPECT_EQ(filled.Levels[5], 0);
        Compose(doc);
        EXPECT_EQ(doc.ProjectData.Isolux, filled) << automatic;
    }

    ProjectDocument doc = Calculated();
    doc.ProjectData.Isolux.AutoLines = 0;
    doc.ProjectData.Isolux.LineCount = 3;
    doc.ProjectData.Isolux.Levels = {150, 250, 350, 0, 0, 0, 0, 0, 0, 0};
    doc.ProjectData.Isolux.Colours = {0xFF, 0xFF00, 0xFF0000, 0, 0, 0, 0, 0, 0, 0};
    const TOpcoesIsolux mine = doc.ProjectData.Isolux;
    Select(doc, {17});
    const Composed report = Compose(doc);
    EXPECT_EQ(doc.ProjectData.Isolux, mine);
    EXPECT_TRUE(report.Pages[0].Has(QStringLiteral("250")));
}

// The presentation sheet gives the room's glare rating as the summary does; a data sheet
// shows the glare table the file brought or, where it brought none, the one computed from
// the photometry, headed as such.
TEST(ReportSheetsTest, GlareRatingAndComputedGlareTable)
{
    EnsureGuiApplication();
    ProjectDocument doc = Calculated();
    Select(doc, {1, 3});
    const ProjectUgr ugr = EvaluateProjectUgr(doc);
    ASSERT_TRUE(ugr.Worst && ugr.WorstObserver);
    Composed report = Compose(doc);
    ASSERT_EQ(report.Pages.size(), 3u); // presentation, ALFA's and GAMA's data sheets
    EXPECT_EQ(After(report.Pages[0], QStringLiteral("Encandeamento (UGR)")), UgrResultText(ugr));
    EXPECT_TRUE(report.Pages[1].Has(QStringLiteral("Valores UGR corrigidos, calculados da fotometria")));
    EXPECT_TRUE(report.Pages[1].Has(QStringLiteral("12H")));

    for (auto& row : doc.LuminaireRefs[0]->UGRTable)
        row.fill(19.4f);
    report = Compose(doc);
    EXPECT_TRUE(report.Pages[1].Has(QStringLiteral("Valores UGR corrigidos")));
    EXPECT_FALSE(report.Pages[1].Has(QStringLiteral("Valores UGR corrigidos, calculados da fotometria")));
    EXPECT_TRUE(report.Pages[1].Has(QStringLiteral("19,4")) || report.Pages[1].Has(QStringLiteral("19.4")));
}

// The computed glare table is remembered between compositions; an edited reference's
// data sheet shows the table of its new photometry, as a composition that remembers
// nothing does, and the presentation's rating follows it too.
TEST(ReportSheetsTest, EditedPhotometryNeverShowsARememberedGlareTable)
{
    EnsureGuiApplication();
    ProjectDocument doc = Calculated();
    Select(doc, {1, 3});
    const QStringList before = Compose(doc).Pages[1].Strings();
    ASSERT_TRUE(before.contains(QStringLiteral("Valores UGR corrigidos, calculados da fotometria")));
    EXPECT_EQ(Compose(doc).Pages[1].Strings(), before);

    const std::vector<std::function<void(TRefLuminaria&)>> edits = {
        [](TRefLuminaria& r) {
            for (auto& row : r.Intensities)
                for (int c = 0; c < kCPlanes; c += 2)
                    row[std::size_t(c)] *= 1.6;
        },
        [](TRefLuminaria& r) { r.Data.WidthL *= 3; },
        [](TRefLuminaria& r) { r.Data.LampFlux[0] *= 2; },
    };
    QStringList previous = before;
    for (std::size_t i = 0; i < edits.size(); ++i) {
        edits[i](*doc.LuminaireRefs[0]);
        const Composed remembered = Compose(doc);
        const QStringList edited = remembered.Pages[1].Strings();
        const QString rating = After(remembered.Pages[0], QStringLiteral("Encandeamento (UGR)"));
        SharedUgrTables().Clear();
        const Composed fresh = Compose(doc);
        EXPECT_EQ(edited, fresh.Pages[1].Strings()) << "edit " << i;
        EXPECT_EQ(rating, After(fresh.Pages[0], QStringLiteral("Encandeamento (UGR)"))) << "edit " << i;
        EXPECT_NE(edited, previous) << "edit " << i;
        previous = edited;
    }
}

// The glare table's reflectance headings are numbers like any other on the sheet: the
// locale decides their decimal separator.
TEST(ReportSheetsTest, GlareTableHeadingsFollowTheLocale)
{
    EnsureGuiApplication();
    ProjectDocument doc = Project(1);
    for (auto& row : doc.LuminaireRefs[0]->UGRTable)
        row.fill(19.4f);
    Select(doc, {3});
    const struct {
        QLocale Locale;
        const char* Reflectance;
        const char* Value;
    } cases[] = {{QLocale(QLocale::Portuguese, QLocale::Portugal), "0,7", "19,4"},
                 {QLocale(QLocale::English, QLocale::UnitedStates), "0.7", "19.4"}};
    const QLocale keep;
    for (const auto& c : cases) {
        QLocale::setDefault(c.Locale);
        const Composed report = Compose(doc);
        ASSERT_EQ(report.Pages.size(), 1u);
        const QStringList texts = report.Pages[0].Strings();
        EXPECT_TRUE(texts.contains(QStringLiteral("Valores UGR corrigidos")));
        EXPECT_EQ(texts.count(QLatin1String(c.Reflectance)), 4) << c.Reflectance;
        EXPECT_EQ(texts.count(QStringLiteral("0,2")) + texts.count(QStringLiteral("0.2")), 10);
        EXPECT_TRUE(texts.contains(QLatin1String(c.Value))) << c.Value;
    }
    QLocale::setDefault(keep);
}

// Translated headings of the glare table, longer than the texts as designed.
class LongHeadings : public QTranslator {
public:
    explicit LongHeadings(QHash<QString, QString> texts) : m_texts(std::move(texts)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(context, "TPrnRelatorio") == 0 ? m_texts.value(QString::fromUtf8(source)) : QString();
    }

private:
    QHash<QString, QString> m_texts;
};

// The headings over the glare values fit their cells, as designed and translated: every
// line of them starts and ends inside the column it belongs to, and no word is lost.
TEST(ReportSheetsTest, GlareTableHeadingsStayInsideTheirColumns)
{
    EnsureGuiApplication();
    ProjectDocument doc = Project(1);
    for (auto& row : doc.LuminaireRefs[0]->UGRTable)
        row.fill(19.4f);
    Select(doc, {3});
    const QString dims = QStringLiteral("Dimensões do espaço");
    const QString across = QStringLiteral("Vista transversal à(s) lâmpada(s)");
    const QString along = QStringLiteral("Vista longitudinal à(s) lâmpada(s)");
    const QHash<QString, QString> languages[] = {
        {},
        {{dims, QStringLiteral("Raumabmessungen")},
         {across, QStringLiteral("Blickrichtung quer zur Lampenachse")},
         {along, QStringLiteral("Blickrichtung längs zur Lampenachse")}},
        {{dims, QStringLiteral("Dimensions du local")},
         {across, QStringLiteral("Vue perpendiculaire à l'axe des lampes")},
         {along, QStringLiteral("Vue dans l'axe des lampes")}},
    };
    // The table's columns on this page: the margins are 15 mm, the usable width 180 mm.
    const auto px = [](double mm) { return mm / 25.4 * TPagePrinter::Resolution; };
    const double v = 180.0 / 244.0;
    const double left = px(15 + 121 * v);
    const double edges[] = {left, left + px(32 * v), left + px(77 * v), left + px(122 * v)};
    for (const auto& texts : languages) {
        LongHeadings translator(texts);
        QCoreApplication::installTranslator(&translator);
        const Composed report = Compose(doc);
        QCoreApplication::removeTranslator(&translator);
        ASSERT_EQ(report.Pages.size(), 1u);
        const PageReader& page = report.Pages[0];
        const QString headings[] = {texts.value(dims, dims), texts.value(across, across), texts.value(along, along)};
        SCOPED_TRACE(headings[1].toStdString());
        // The heading row lies between the working plane's row and the first room size.
        double top = -1;
        for (const PageText& t : page.Texts)
            if (top < 0 && t.Text.trimmed() == QStringLiteral("Plano Trabalho"))
                top = t.At.y();
        const double bottom = page.YOf(QStringLiteral("2H"));
        ASSERT_GT(top, 0);
        ASSERT_GT(bottom, top);
        QString drawn[3];
        for (const PageText& t : page.Texts) {
            // The polar diagram's labels on the left share these heights.
            if (t.At.y() <= top || t.At.y() >= bottom || t.At.x() < edges[0])
                continue;
            const int column = int(std::upper_bound(std::begin(edges), std::end(edges), t.At.x()) - edges) - 1;
            ASSERT_LT(column, 3) << t.Text.toStdString();
            EXPECT_LE(t.At.x() + t.Width, edges[column + 1]) << t.Text.toStdString();
            drawn[column] += t.Text;
        }
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(drawn[c].remove(QLatin1Char(' ')), QString(headings[c]).remove(QLatin1Char(' ')));
    }
}

// The compliance sheet follows the presentation and reads the same grid: its Ēm is the
// presentation's average, both say which grid. Asked for Ēm,z, it draws the values of
// the cylindrical grid.
TEST(ReportSheetsTest, ComplianceSheetAgreesWithThePresentation)
{
    EnsureGuiApplication();
    ProjectDocument doc = Project();
    doc.ProjectData.Illuminance = 100;
    doc.ProjectData.MaintenanceFactor = 1.25f;
    doc.ProjectData.Reflectance = {50, 50, 50, 50, 70, 20};
    doc.ProjectData.GridDivisions = {10, 6, 8, 4, 10, 6};
    ASSERT_TRUE(CalculateIlluminances(doc.ProjectData, doc.Luminaires, CalculationOptions{}));
    Select(doc, {21, 1});
    EXPECT_EQ(TPrnRelatorio::SheetOrder(doc), (std::vector<int>{1, 21}));
    const TResultadoSuperficie& plane = doc.ProjectData.Results.Surfaces[WorkPlane];
    const QString average = FormatFixed(plane.Average + plane.Indirect, 0);

    TPrnRelatorio report;
    report.BindProject(doc);
    ComplianceInputs inputs;
    inputs.Requirements.Em = 100;
    inputs.Requirements.U0 = 0.6;
    inputs.Requirements.Rugl = 19;
    inputs.Requirements.Ra = 80;
    inputs.Requirements.EmWall = 50;
    inputs.Requirements.U0Wall = 0.1;
    inputs.Requirements.EmCeiling = 30;
    inputs.Requirements.Emz = 50;
    inputs.Requirements.EmzHeight = 1.2;
    report.Requirements = inputs;
    report.ComposeReport();
    ASSERT_EQ(report.PageCount(), 2);
    const PageReader presentation(report.Pages()[0]);
    const PageReader compliance(report.Pages()[1]);
    EXPECT_TRUE(compliance.Has(QStringLiteral("Verificação de Requisitos")));
    EXPECT_TRUE(presentation.Has(QStringLiteral("Plano de trabalho, grelha de cálculo 10 × 6")));
    EXPECT_TRUE(compliance.Has(QStringLiteral("Plano de trabalho, grelha de cálculo 10 × 6")));
    EXPECT_TRUE(presentation.Has(average));
    EXPECT_TRUE(compliance.Has(average + QStringLiteral(" lx")));
    EXPECT_TRUE(compliance.Has(QStringLiteral("MF %1 = 1 / %2 (factor de manutenção dos dados do projecto)")
                                   .arg(FormatFixed(0.8, 2), FormatFixed(1.25, 2))));
    // The cylindrical grid's 60 values are printed on the sheet.
    const QStringList texts = compliance.Strings();
    const auto numbers = std::count_if(texts.begin(), texts.end(), [](const QString& t) {
        bool ok = false;
        t.toInt(&ok);
        return ok;
    });
    EXPECT_GE(numbers, 60);
    EXPECT_TRUE(texts.join(QLatin1Char(' ')).contains(QStringLiteral("Iluminância cilíndrica Ēm,z a ")));
}

} // namespace
} // namespace lumivar
