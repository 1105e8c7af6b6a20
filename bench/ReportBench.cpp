// The report of a large project: 100 luminaire references with full intensity
// tables, 1000 luminaires placed in a 50 m x 20 m hall, results calculated. The
// report composes the default sheets with one data sheet per placed type and the
// list of positions, then is written as a PDF file. (Opening and saving a project of
// this size are timed in LiveBench.)

#include "calc/DirectCalculation.h"
#include "project/ProjectDocument.h"
#include "reports/PrnRelatorio.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

namespace lumivar {
namespace {

constexpr int kReferences = 100;
constexpr int kColumnsOfLuminaires = 50;
constexpr int kRowsOfLuminaires = 20;

std::unique_ptr<TRefLuminaria> Reference(int kind)
{
    auto ref = std::make_unique<TRefLuminaria>();
    const std::string name = "REF " + std::to_string(kind + 1) + " 2x28W";
    ref->Data.Reference = name.c_str();
    ref->Data.LampKindCount = 1;
    ref->Data.LampCount[0] = 2;
    ref->Data.LampFlux[0] = 2000 + 25 * kind;
    ref->Data.LampPower[0] = 28;
    ref->Data.LampName[0] = "T5 28W";
    ref->Data.LengthC = 1200;
    ref->Data.WidthL = 150 + kind;
    ref->Data.HeightA = 60;
    ref->GammaCount = kGammaRows;
    ref->CPlaneCount = kCPlanes;
    for (int g = 0; g < kGammaRows; ++g) {
        for (int c = 0; c < kCPlanes; ++c) {
            const double gamma = 5.0 * g * std::numbers::pi / 180;
            const double plane = 15.0 * c * std::numbers::pi / 180;
            const double down = g <= 18 ? std::cos(gamma) : 0.0;
            ref->Intensities[g][c] = 250 * down * (1 + 0.003 * kind * std::sin(gamma) * std::cos(plane)) + 5;
        }
    }
    return ref;
}

ProjectDocument MakeProject()
{
    ProjectDocument doc = ProjectDocument::New(ProjectDefaults{}, 45000);
    doc.ProjectData.ProjectName = "Pavilhao";
    doc.ProjectData.Length = 50;
    doc.ProjectData.Width = 20;
    doc.ProjectData.Height = 6;
    doc.ProjectData.WorkPlaneHeight = 0.85f;
    for (int kind = 0; kind < kReferences; ++kind) {
        doc.LuminaireRefs.push_back(Reference(kind));
    }
    for (int i = 0; i < kColumnsOfLuminaires * kRowsOfLuminaires; ++i) {
        TObjectoLuminaria l;
        l.RefIndex = i % kReferences;
        l.X = 0.5f + float(i % kColumnsOfLuminaires);
        l.Y = 0.5f + float(i / kColumnsOfLuminaires);
        l.Z = 5.5f;
        l.Angle = float(15 * (i % 4));
        l.Number = i + 1;
        doc.AddLuminaire(l);
    }
    // The data sheets of the placed types and the list of positions besides the defaults.
    doc.ReportOptions.Sheets[3] = 1;
    doc.ReportOptions.Sheets[4] = 1;
    return doc;
}

// The project, calculated, with a folder of its own for the PDF file.
struct Fixture {
    QTemporaryDir Folder;
    ProjectDocument Document = MakeProject();

    Fixture()
    {
        std::vector<TObjectoLuminaria> placed = Document.Luminaires;
        for (TObjectoLuminaria& l : placed) {
            l.Ref = Document.LuminaireRefs[std::size_t(l.RefIndex)].get();
        }
        (void)CalculateIlluminances(Document.ProjectData, placed);
    }
};

Fixture& TheFixture()
{
    static Fixture fixture;
    return fixture;
}

// The report's pages; -1 when the project holds no results to show.
int Compose(TPrnRelatorio& report, ProjectDocument& document)
{
    if (document.ProjectData.Results.DirectDone == 0) {
        return -1;
    }
    report.BindProject(document);
    report.ImagesFolder = QString();
    report.ComposeReport();
    return int(report.Pages().size());
}

void BM_ComposeReport(benchmark::State& state)
{
    Fixture& f = TheFixture();
    int pages = 0;
    for (auto _ : state) {
        TPrnRelatorio report;
        pages = Compose(report, f.Document);
        if (pages < 0) {
            state.SkipWithError("the project was not calculated");
            return;
        }
        benchmark::DoNotOptimize(report.Pages().data());
    }
    state.counters["pages"] = pages;
}

void BM_ReportToPdf(benchmark::State& state)
{
    Fixture& f = TheFixture();
    const QString pdf = QDir(f.Folder.path()).filePath(QStringLiteral("relatorio.pdf"));
    int pages = 0;
    for (auto _ : state) {
        TPrnRelatorio report;
        pages = Compose(report, f.Document);
        if (pages < 0) {
            state.SkipWithError("the project was not calculated");
            return;
        }
        if (!report.ExportPages(FormatPdf, pdf)) {
            state.SkipWithError(report.LastError.toStdString().c_str());
            return;
        }
    }
    state.counters["pages"] = pages;
    state.counters["bytes"] = double(QFileInfo(pdf).size());
}

BENCHMARK(BM_ComposeReport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace lumivar

// The report paints with fonts, which need a GUI application; no screen is needed.
int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
