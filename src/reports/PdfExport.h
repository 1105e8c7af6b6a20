#pragma once
// Composed pages as a PDF file: every page a PDF page of the paper size, drawn from its
// vector picture, so text stays text (selectable, fonts embedded) and lines stay lines.

#include <QPicture>
#include <QSizeF>
#include <QString>

#include <vector>

namespace lumivar {

// Writes `pages` (each in device pixels of the composer, (0, 0) at the paper's corner,
// its bounding rectangle the whole paper) to `path`, with the document's title and
// author in the file's information. The file is written beside the target and moved
// into place only when complete: a failed export leaves an existing file untouched.
// False with `error` set on failure.
bool WritePdf(const std::vector<QPicture>& pages, QSizeF pageSizeMm, const QString& path, const QString& title,
              const QString& author, QString* error);

// Appends an information dictionary with title, author and creator to a PDF that Qt's
// writer produced, as an incremental update (the original bytes stay as they are).
QByteArray WithDocumentInfo(const QByteArray& pdf, const QString& title, const QString& author);

} // namespace lumivar
