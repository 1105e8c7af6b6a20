#include "costs/PrnCustosComp.h"

#include "base/TextEncoding.h"
#include "costs/AmortiGrf.h"
#include "graphics/LocaleFormat.h"
#include "graphics/UnGrafic.h"
#include "project/ProjectDocument.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPicture>

#include <cmath>

namespace lumivar {

namespace {

QString Text(std::string_view cp1252)
{
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

QString DateAndTime(double days)
{
    const double whole = std::floor(days);
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
    const QTime time = QTime(0, 0).addMSecs(static_cast<int>(std::lround((days - whole) * 86400000.0)) % 86400000);
    return QLocale().toString(QDateTime(date, time), QLocale::ShortFormat);
}

// "<12.00|<10.00|..." from alignment marks and widths in 32nds of the usable width.
QString Format(TPrintPreview& composer, std::initializer_list<std::pair<char, double>> columns)
{
    const double u = composer.ImprimPag.UsableWidth() / 32.0;
    QStringList items;
    for (const auto& [align, width] : columns)
        items << QLatin1Char(align) + QString::number(width * u, 'f', 2);
    return items.join(composer.CellSeparator);
}

} // namespace

void DrawCostComparison(TPrintPreview& composer, const ComparedProject& a, const ComparedProject& b,
                        const CostComparison& c, TAmortiGrf& chart, QSize chartSize)
{
    composer.BeginSheet(TPrnCustosComp::Kind);
    TPagePrinter& page = composer.ImprimPag;
    const QChar bar = composer.CellSeparator;
    const auto row = [&](std::initializer_list<QString> cells) {
        QStringList list(cells);
        page.WriteTableRow(list.join(bar));
    };
    const auto rule = [&] { composer.DrawRule(page.LineHeight(), 0, 0); };

    // Which project is which.
    page.Grid = false;
    page.Font = TPagePrinter::PageFont(QStringLiteral("Arial Narrow"), 12, true);
    page.FontColour = Qt::black;
    page.TableFormat = Format(composer, {{'<', 12}, {'<', 10}, {'<', 10}});
    page.WriteTableRow(QString() + bar +
                           QCoreApplication::translate("TPrnCustosComp", "Solução %1").arg(QLatin1Char('A')) + bar +
                           QCoreApplication::translate("TPrnCustosComp", "Solução %1").arg(QLatin1Char('B')),
                       false);
    rule();
    page.NewLine();

    page.Font = TPagePrinter::PageFont(QStringLiteral("Arial Narrow"), 12);
    const TDadosProjecto& pa = a.Document->ProjectData;
    const TDadosProjecto& pb = b.Document->ProjectData;
    row({QCoreApplication::translate("TPrnCustosComp", "Ficheiro"), a.FileName, b.FileName});
    row({QCoreApplication::translate("TPrnCustosComp", "Projecto"), Text(pa.ProjectName.View()),
         Text(pb.ProjectName.View())});
    row({QCoreApplication::translate("TPrnCustosComp", "Número"), Text(pa.Number.View()), Text(pb.Number.View())});
    row({QCoreApplication::translate("TPrnCustosComp", "Data"), DateAndTime(pa.DateTime), DateAndTime(pb.DateTime)});
    page.WriteTableRow(QCoreApplication::translate("TPrnCustosComp", "Espaço") + bar + Text(pa.Space.View()) + bar +
                           Text(pb.Space.View()),
                       false);
    rule();
    page.NewLine();
    page.NewLine();

    // The figures.
    const auto money = [](double v) { return FormatMoney(v, 2); };
    page.TableFormat = Format(composer, {{'<', 11}, {'>', 9}, {'>', 9}});
    row({QCoreApplication::translate("TPrnCustosComp", "Custos de Aquisição"), money(c.A.Acquisition),
         money(c.B.Acquisition)});
    row({QCoreApplication::translate("TPrnCustosComp", "Custos Consumo de Energia Anual"), money(c.A.Energy),
         money(c.B.Energy)});
    row({QCoreApplication::translate("TPrnCustosComp", "Custos de Manutenção Anual"), money(c.A.Maintenance),
         money(c.B.Maintenance)});
    row({QCoreApplication::translate("TPrnCustosComp", "Somatório de Custos do 1º Ano"), money(c.TotalA()),
         money(c.TotalB())});
    page.NewLine();
    // The purchase difference that the saving pays back, as in the comparison window.
    row({QCoreApplication::translate("TPrnCustosComp", "Custos de aquisição = Solução A - Solução B"),
         money(c.A.Acquisition - c.B.Acquisition)});
    page.NewLine();
    row({QCoreApplication::translate("TPrnCustosComp", "Poupança Anual"), money(c.Saving)});
    page.NewLine();
    row({QCoreApplication::translate("TPrnCustosComp", "Amortização"),
         c.Payback >= 0
             ? FormatFixed(c.Payback, 2) + QLatin1Char(' ') + QCoreApplication::translate("TPrnCustosComp", "Anos")
             : QStringLiteral("?????")});
    page.NewLine();

    // The chart, drawn at its own size and stretched over the rest of the usable area;
    // without a payback the window's chart still shows an earlier comparison, which has
    // no place beside these figures.
    if (c.Payback >= 0 && chart.Ready() && chartSize.width() > 0 && chartSize.height() > 0) {
        QPicture picture;
        {
            QPainter painter(&picture);
            const int keepWidth = chart.ClientWidth();
            const int keepHeight = chart.ClientHeight();
            chart.SetClientSize(chartSize.width(), chartSize.height());
            chart.PaintOn(&painter);
            chart.SetClientSize(keepWidth, keepHeight);
        }
        picture.setBoundingRect(QRect(QPoint(0, 0), chartSize)); // the chart's whole area, margins included
        int left = page.LeftOffset();
        int top = page.TopOffset() + page.CursorY;
        int width = page.UsableWidthPixels();
        int height = page.TopOffset() + page.UsableHeightPixels() - top;
        if (height > 0 && page.Canvas()) {
            FitAspect(left, top, width, height, float(chartSize.height()) / float(chartSize.width()));
            TPagePrinter::DrawPicture(*page.Canvas(), picture, QRectF(left, top, width, height));
        }
    }
    composer.EndSheet();
}

} // namespace lumivar

namespace lumivar {

bool WriteCostComparisonPdf(const ComparedProject& a, const ComparedProject& b, const QString& path, QString* error)
{
    const CostComparison c =
        CompareCosts(ProjectCosts(a.Document->LuminaireRefs), ProjectCosts(b.Document->LuminaireRefs));
    TAmortiGrf chart;
    if (c.Payback >= 0)
        chart.SetUp(AmortisationSetup(c));
    TPrnCustosComp report;
    report.BindProject(*a.Document); // A's page settings and header
    report.ComposeCallback = [&](TPrintPreview& composer) {
        DrawCostComparison(composer, a, b, c, chart, QSize(DefaultChartWidth, DefaultChartHeight));
    };
    report.ComposeReport();
    if (!report.ExportPages(FormatPdf, path)) {
        if (error)
            *error = report.LastError;
        return false;
    }
    return true;
}

} // namespace lumivar
