#include "project/PageMargins.h"

#include "project/PaginaRelatorio.h"
#include "project/ProjectFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumivar {
namespace {

TEST(PageMargins, UsableOnlyWhenTheyLeaveRoomForAReport)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* Name;
        double Top, Bottom, Left, Right;
        bool Millimetres, Landscape, Usable;
    } cases[] = {
        {"new project", 15, 25, 15, 15, true, false, true},
        {"turned", 15, 25, 15, 15, true, true, true},
        {"no margins", 0, 0, 0, 0, true, false, true},
        {"width at the least", 10, 10, 55, 55, true, false, true},
        {"width just below", 10, 10, 55, 55.01, true, false, false},
        {"height at the least, turned", 30, 30, 15, 15, true, true, true},
        {"height below, turned", 30, 30.5, 15, 15, true, true, false},
        {"sum over the paper", 150, 150, 15, 15, true, false, false},
        {"negative", -5, 25, 15, 15, true, false, false},
        {"not a number", nan, 25, 15, 15, true, false, false},
        {"infinite", 15, 25, inf, 15, true, false, false},
        {"huge", 15, 25, 1e300, 15, true, false, false},
        {"inches", 0.6, 1, 0.6, 0.6, false, false, true},
        {"inches read as millimetres would be", 3, 3, 2, 2, false, false, false},
    };
    for (const auto& c : cases) {
        TPaginaRelatorio page;
        page.MeasureUnit = c.Millimetres ? 1 : 0;
        page.Orientation = c.Landscape ? 1 : 0;
        page.MarginTop = c.Top;
        page.MarginBottom = c.Bottom;
        page.MarginLeft = c.Left;
        page.MarginRight = c.Right;
        EXPECT_EQ(MarginsUsable(page), c.Usable) << c.Name;
        const TPaginaRelatorio before = page;
        EXPECT_EQ(UseUsableMargins(page), !c.Usable) << c.Name;
        if (c.Usable) {
            EXPECT_EQ(page, before) << c.Name;
        } else {
            // The defaults, in the page's own unit.
            const double mm = c.Millimetres ? 1 : 25.4;
            EXPECT_DOUBLE_EQ(page.MarginTop * mm, 15) << c.Name;
            EXPECT_DOUBLE_EQ(page.MarginBottom * mm, 25) << c.Name;
            EXPECT_DOUBLE_EQ(page.MarginLeft * mm, 15) << c.Name;
            EXPECT_DOUBLE_EQ(page.MarginRight * mm, 15) << c.Name;
            EXPECT_TRUE(MarginsUsable(page)) << c.Name;
        }
    }
}

// A file whose margins leave no room to print opens with a note; the record keeps what
// the file holds, so nothing is changed behind the user's back.
TEST(PageMargins, FileWithImpossibleMarginsOpensWithANote)
{
    for (const double top : {15.0, -40.0, std::numeric_limits<double>::quiet_NaN(), 290.0}) {
        ProjectDocument doc = ProjectDocument::New(ProjectDefaults{}, 45000);
        doc.ReportPage.MarginTop = top;
        const Bytes bytes = WriteProjectBytes(doc);
        const Result<ProjectReadResult> read = ReadProjectBytes(bytes, "margens.prj", ProjectDefaults{}, 45000);
        ASSERT_TRUE(read) << read.Message();
        EXPECT_EQ(read->PageNote.Empty(), top == 15.0) << top;
        EXPECT_EQ(read->PageNote.Empty(), MarginsUsable(read->Document.ReportPage)) << top;
        EXPECT_FALSE(read->Document.Modified);
    }
}

} // namespace
} // namespace lumivar
