// The memo sub-command: the descriptive memo of a project's luminaire families,
// assembled from the description catalogue and written as RTF, plain text or the
// printed pages as PDF.

#include "cli/Commands.h"
#include "project/ProjectFile.h"

#include <cstdio>
#include <string>

#ifdef LUMIVAR_CLI_REPORTS
#include "cli/HeadlessApplication.h"
#include "cli/ShippedCatalogue.h"
#include "memo/MemoAssembly.h"
#include "memo/MemoDocument.h"
#include "memo/PrnRichEdit.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>
#endif

namespace lumivar::cli {

int RunMemo(const Args& args)
{
    constexpr const char* usage = "usage: lumivar-cli memo FILE.prj -o MEMO.rtf|.txt|.pdf [--catalogue LumivarM.Rtf]\n";
    std::string project, out, cataloguePath;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size())
            out = args[++i];
        else if (args[i] == "--catalogue" && i + 1 < args.size())
            cataloguePath = args[++i];
        else if (project.empty() && !args[i].starts_with("-"))
            project = args[i];
        else {
            std::fputs(usage, stderr);
            return 2;
        }
    }
    if (project.empty() || out.empty()) {
        std::fputs(usage, stderr);
        return 2;
    }
#ifndef LUMIVAR_CLI_REPORTS
    std::fputs("memo: this build has no rich-text output (built without Qt)\n", stderr);
    return 1;
#else
    const QString target = QString::fromStdString(out);
    const QString suffix = QFileInfo(target).suffix().toLower();
    if (suffix != QStringLiteral("rtf") && suffix != QStringLiteral("txt") && suffix != QStringLiteral("pdf")) {
        std::fprintf(stderr, "memo: %s: the memo is written as .rtf, .txt or .pdf\n", out.c_str());
        return 2;
    }
    Result<ProjectReadResult> read = ReadProjectFile(project, ProjectDefaults{}, CurrentDateTime());
    if (!read) {
        std::fprintf(stderr, "memo: %s\n", read.Message().c_str());
        return 1;
    }
    const HeadlessApplication app;

    // The catalogue named on the command line must be read, as report asks; without one,
    // the catalogue the program reads.
    DescriptionCatalogue catalogue;
    if (!cataloguePath.empty()) {
        if (!LoadCatalogue(QString::fromStdString(cataloguePath), catalogue)) {
            std::fprintf(stderr, "memo: %s: not a readable description catalogue\n", cataloguePath.c_str());
            return 1;
        }
    } else if (const QString shipped = ShippedCataloguePath(); !LoadCatalogue(shipped, catalogue)) {
        std::fprintf(stderr, "memo: no description catalogue at %s; every family is reported as not found\n",
                     shipped.toStdString().c_str());
    }

    QTextDocument memo;
    PrepareMemoDocument(memo);
    SetRichText(memo, AssembleMemoText(MemoReferences(read->Document), catalogue));
    if (suffix == QStringLiteral("pdf")) {
        TPrnRichEdit document;
        document.BindProject(read->Document);
        document.ComposeCallback = [&memo](TPrintPreview& composer) { DrawMemo(composer, memo); };
        document.ComposeReport();
        if (!document.ExportPages(FormatPdf, target)) {
            std::fprintf(stderr, "memo: %s: %s\n", out.c_str(), document.LastError.toStdString().c_str());
            return 1;
        }
        std::printf("%s: %d page(s)\n", out.c_str(), document.PageCount());
        return 0;
    }
    const Status saved = SaveMemoFile(memo, target);
    if (!saved) {
        std::fprintf(stderr, "memo: %s\n", saved.Message().c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
#endif
}

} // namespace lumivar::cli
