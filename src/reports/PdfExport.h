#pragma once
// Composed pages as a PDF file: every page a PDF page of the paper size, drawn from its
// vector picture, so text stays text (selectable, fonts embedded) and lines stay lines.

#include "reports/PagePrinter.h"

#include <QPicture>
#include <QSizeF>
#include <QString>

#include <vector>

namespace lumivar {

// An entry of the PDF's outline: the page it opens (from 0) and its text.
struct PdfBookmark {
    int Page = 0;
    QString Title;
};

// Writes `pages` (each in device pixels of the composer, (0, 0) at the paper's corner,
// its bounding rectangle the whole paper) to `path`, with the document's title and
// author in the file's information. The file is written beside the target and moved
// into place only when complete: a failed export leaves an existing file untouched.
// False with `error` set on failure.
// `bookmarks` become the file's outline, shown by readers beside the pages. `images` are
// the images kept beside the pages (TPagePrinter::Images); one drawn on many pages is
// stored in the file once.
bool WritePdf(const std::vector<QPicture>& pages, QSizeF pageSizeMm, const QString& path, const QString& title,
              const QString& author, QString* error, const std::vector<PdfBookmark>& bookmarks = {},
              const std::vector<PageImages>& images = {});

// Appends an information dictionary with title, author and creator to a PDF that Qt's
// writer produced, as an incremental update (the original bytes stay as they are).
// With bookmarks the catalogue is restated with an outline of one entry per bookmark
// (Qt's writer has none of its own); bookmarks to pages that do not exist are left out.
QByteArray WithDocumentInfo(const QByteArray& pdf, const QString& title, const QString& author,
                            const std::vector<PdfBookmark>& bookmarks = {});

} // namespace lumivar
