#pragma once
// Writing a composed document's pages to files: one picture file per page (EMF, BMP,
// JPEG), and the naming rules shared by the save and e-mail commands.
//
// A page is a QPicture whose bounding rectangle (QPicture::setBoundingRect) is the whole
// page, in whatever units the composer laid it out; it is stretched onto the page's size
// in millimetres, as the preview and the printer draw it.

#include "base/Result.h"
#include "reports/PagePrinter.h"

#include <QPicture>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

class QImage;

namespace lumivar {

// The numbering of the composer's FileFormat and MailFormat.
enum class PageFileFormat { Pdf = 0, Emf = 1, Bmp = 2, Jpeg = 3 };

// Resolution of the BMP and JPEG pages (dots per inch).
inline constexpr int PageBitmapDpi = 150;

// ".pdf", ".emf", ".bmp", ".jpg".
QString PageFileExtension(PageFileFormat format);

// The name the save dialog's choice becomes: the format's extension is appended unless
// the name already ends in it, compared without regard to case ("plan.JPG" stays,
// "report.pdf" saved as JPEG becomes "report.pdf.jpg").
QString WithFormatExtension(const QString& chosenName, PageFileFormat format);

// File of page `pageNumber` (1-based) of an export to `fileName`: the name without its
// extension, the number padded with zeros to at least three digits, then the name's own
// extension, or the format's when the name has none ("plan.emf", 2 -> "plan002.emf").
QString PageFileName(const QString& fileName, int pageNumber, PageFileFormat format);

// Writes one file per page in EMF, BMP or JPEG, numbered from `firstPageNumber`, each
// through a temporary file so a failure never leaves a damaged page on disk. Returns the
// names written, in page order. PDF is not a per-page format: the composer writes it.
Result<QStringList> ExportPages(const std::vector<QPicture>& pages, QSizeF pageSizeMm, const QString& fileName,
                                PageFileFormat format, int firstPageNumber = 1,
                                const std::vector<PageImages>& images = {});

// A page drawn on white at `dpi` (the BMP/JPEG output; also what tests compare against).
QImage RenderPageImage(const QPicture& page, QSizeF pageSizeMm, int dpi, const PageImages& images = {});

} // namespace lumivar
