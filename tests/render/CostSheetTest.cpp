// The report's cost sheet: a reference name longer than its cell is printed whole,
// inside the cell, rather than cut at both edges.

#include "GuiApplication.h"
#include "PageText.h"

#include "project/ProjectDocument.h"
#include "reports/PrnRelatorio.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace lumivar {
namespace {

ProjectDocument CostedProject(const char* name)
{
    ProjectDocument doc;
    doc.ProjectData.Length = 10;
    doc.ProjectData.Width = 6;
    doc.ProjectData.Height = 3;
    doc.ReportPage.MeasureUnit = 1;
    doc.ReportPage.MarginTop = doc.ReportPage.MarginBottom = 20;
    doc.ReportPage.MarginLeft = doc.ReportPage.MarginRight = 15;
    auto ref = std::make_unique<TRefLuminaria>();
    ref->Data.Reference = name;
    ref->Data.LampKindCount = 1;
    ref->Data.LampCount[0] = 2;
    ref->Data.LampName[0] = "TL-D 36W/840";
    ref->Costs.LuminairePrice = 120;
    ref->Costs.AnnualUse = 2600;
    doc.LuminaireRefs.push_back(std::move(ref));
    TObjectoLuminaria l;
    l.RefIndex = 0;
    l.X = l.Y = 1;
    l.Z = 3;
    l.Number = 1;
    doc.AddLuminaire(l);
    doc.ReportOptions.Sheets.fill(0);
    doc.ReportOptions.Sheets[20] = 1;
    return doc;
}

TEST(CostSheetTest, ReferenceNamesArePrintedWholeInsideTheirCell)
{
    EnsureGuiApplication();
    const char* names[] = {
        "LMV 4136 236 Louvre encastrado", // wraps onto more lines
        "LMV-4136-236-LOUVRE-ENCASTRADO-ESPECIAL", // one word wider than the cell: set smaller
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        ProjectDocument doc = CostedProject(name);
        TPrnRelatorio report;
        report.BindProject(doc);
        report.ImagesFolder = QString();
        report.ComposeReport();
        ASSERT_EQ(report.Pages().size(), 1u);
        const PageReader page(report.Pages().front());

        // The name's column: from 15 % to 35 % of the usable width.
        const double usable = report.ImprimPag.UsableWidthPixels();
        const double left = report.ImprimPag.LeftOffset() + 0.15 * usable;
        const double right = left + 0.20 * usable;
        const QStringList words = QString::fromLatin1(name).split(QLatin1Char(' '));
        QStringList printed;
        for (const PageText& t : page.Texts) {
            if (!words.contains(t.Text.split(QLatin1Char(' ')).value(0)))
                continue;
            printed << t.Text;
            EXPECT_GE(t.At.x(), left - 1) << t.Text.toStdString();
            EXPECT_LE(t.At.x() + t.Width, right + 1) << t.Text.toStdString();
        }
        EXPECT_EQ(printed.join(QLatin1Char(' ')).toStdString(), name);
    }
}

} // namespace
} // namespace lumivar
