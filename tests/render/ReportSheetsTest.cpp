// The project report's sheets: which sheets are drawn and in what order, one data sheet
// per placed luminaire type, the list of positions over several pages with its heading,
// the cover without the page frame, and the message when nothing is selected.

#include "GuiApplication.h"
#include "PageText.h"

#include "base/TextEncoding.h"
#include "photometry/DescriptionCatalogue.h"
#include "project/ProjectDocument.h"
#include "reports/PrnRelatorio.h"

#include <gtest/gtest.h>

#include <deque>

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
    for (const QPicture& page : report.Pages())
        out.Pages.emplace_back(page);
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

} // namespace
} // namespace lumivar
