#pragma once
// The page composer behind every printed document: it lays text lines and table rows
// out on pages of a chosen paper size and margins, starts new pages by itself when the
// next line does not fit, draws the header and footer of every page, and keeps each
// page as a vector picture that the preview, the printer and the file writers replay.
//
// Coordinates: the canvas of a page is in device pixels at Resolution dots per inch,
// with (0, 0) at the paper's top-left corner. The text cursor is in device pixels from
// the top-left corner of the usable area (inside the margins). Margins, table column
// widths and header/footer section widths are in the measure unit.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPicture>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace lumivar {

struct TPaginaRelatorio;

enum class MeasureUnit { Inches = 0, Millimetres = 1 };

// An image drawn on a page but kept beside its picture, not in it: a picture stores an
// image compressed anew on every page it is drawn on, and a PDF writer given the replayed
// pages keeps one copy per page. Kept beside them, the same image (the logo on every
// page) is compressed once and written once. Its box is in the page's device pixels.
struct PageImage {
    QRectF Box;
    QImage Image;
};
using PageImages = std::vector<PageImage>;

// Bits of the page border set: lines drawn along the margins of every page.
enum PageBorder : unsigned { BorderTop = 1, BorderBottom = 2, BorderLeft = 4, BorderRight = 8 };

// What the cell callback may change before a table cell is drawn.
struct TableCellStyle {
    int Column = 0; // from 1
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QColor Background; // invalid: none
    bool Grid = true; // the cell's grid lines, when the table grid is on
};

// One section of a header or footer, or one column of a table.
struct TableColumn {
    Qt::Alignment Align = Qt::AlignLeft;
    double Width = 0; // measure unit
};

// Parses a table format ("<12.50|^30.00|>8.00"); items without a known alignment
// mark or with an unreadable width are skipped. Widths are read with either decimal
// separator.
std::vector<TableColumn> ParseTableFormat(const QString& format, QChar separator = QLatin1Char('|'));

// The header/footer format with every "." and "," replaced by `decimal`, the rest
// (alignment marks, separators) left alone.
QString WithDecimalSeparator(QString format, QChar decimal);

class TPagePrinter {
public:
    static constexpr double Resolution = 600.0; // device pixels per inch of the pages
    static constexpr QChar CellSeparator = QLatin1Char('|');

    TPagePrinter();
    ~TPagePrinter();
    TPagePrinter(const TPagePrinter&) = delete;
    TPagePrinter& operator=(const TPagePrinter&) = delete;

    // --- Page geometry ---
    MeasureUnit Unit() const { return m_unit; }
    void SetUnit(MeasureUnit unit) { m_unit = unit; }
    QPageLayout::Orientation Orientation() const { return m_orientation; }
    void SetOrientation(QPageLayout::Orientation orientation) { m_orientation = orientation; }
    QPageSize PaperSize() const { return m_paper; }
    void SetPaperSize(const QPageSize& size) { m_paper = size; }
    unsigned PageBorders() const { return m_borders; }
    void SetPageBorders(unsigned borders) { m_borders = borders & 15u; }
    // Margins in the measure unit.
    double MarginTop = 25.4, MarginBottom = 25.4, MarginLeft = 25.4, MarginRight = 25.4;
    double LineSpacing = 1.5; // line height = font height × this
    // Pixels the page's owner draws directly below the usable area on every page (the
    // report's foot lines); the footer goes below them.
    int FootReserve = 0;

    // Paper size in millimetres, as oriented.
    QSizeF PageSizeMM() const;
    // Paper size in device pixels, as oriented.
    QSize PagePixels() const;
    // Measure units to device pixels.
    double ToPixels(double units) const;
    double FromPixels(double pixels) const;
    double UsableWidth() const; // measure unit
    // The usable area ends at the bottom margin, or higher when the bottom margin cannot
    // hold what is printed below the area: the FootReserve and the footer.
    double UsableHeight() const;
    int LeftOffset() const; // device pixels
    int TopOffset() const;
    int UsableWidthPixels() const;
    int UsableHeightPixels() const;
    // Line height of the body font, line spacing included, in device pixels.
    int LineHeight() const;
    // The same for any font.
    int LineHeightOf(const QFont& font) const;

    // --- Fonts ---
    // A font of the given family and size in points, sized in device pixels of the pages.
    static QFont PageFont(const QString& family, double points, bool bold = false, bool italic = false);
    QFont Font; // body font
    QColor FontColour = Qt::black;

    // --- Header and footer ---
    struct Band {
        QFont Font = PageFont(QStringLiteral("Courier New"), 10);
        QColor Colour = Qt::black;
        QString Format; // alignment marks and widths joined by CellSeparator
        QString Text; // section texts joined by CellSeparator; line feeds break lines
    };
    Band Header, Footer;
    QString Title = QStringLiteral("%s relatório"); // print-job title and "{$TITLE}"

    // Copies a project's page record: unit, orientation, borders, margins, and the
    // header and footer fonts, formats (decimals rewritten to `decimal`) and texts.
    void ApplyPageSettings(const TPaginaRelatorio& page, QChar decimal);

    // --- Document ---
    void BeginDoc(); // drops every page and starts the first
    void NewPage();
    void EndDoc();
    void Clear(); // an empty document: no page at all
    bool Composing() const { return m_painter != nullptr; }
    // Pages started so far, the one being composed included.
    int PageCount() const { return static_cast<int>(m_pages.size()) + (m_painter ? 1 : 0); }
    // The finished pages (all of them once EndDoc has run).
    const std::vector<QPicture>& Pages() const { return m_pages; }
    // The images kept beside each finished page (DrawSharedImage), one list per page.
    const std::vector<PageImages>& Images() const { return m_images; }
    // Draws `image` into `box` (device pixels) on the page being composed, beneath what
    // is drawn on it: for an image drawn on many pages, at the top before anything it
    // could cover.
    void DrawSharedImage(const QRectF& box, const QImage& image);
    // Canvas of the page being composed (null outside BeginDoc/EndDoc).
    QPainter* Canvas() { return m_painter.get(); }
    // Raised after every page has been started, the first included, with the cursor at
    // the top of the usable area.
    std::function<void()> OnNewPage;

    // --- Text cursor ---
    int CursorX = 0;
    int CursorY = 0;
    void WriteLine(const QString& text);
    void NewLine();
    // Starts a new page when `height` pixels no longer fit below the cursor.
    void EnsureRoom(int height);

    // --- Tables ---
    QString TableFormat;
    bool Grid = false;
    bool WordWrap = true;
    // A cell text wider than its cell (its widest word, when words wrap) is drawn in a
    // font made just small enough to fit, instead of running over the cell's edge.
    bool ShrinkToFit = false;
    int TableLeftOffset = -1; // <= 0: at the left margin; else device pixels from the paper's left edge
    QColor TableColour; // cell background; invalid: none
    std::function<void(TableCellStyle&)> OnCell;
    // Writes one row of cells joined by CellSeparator under the table format; with
    // `advance` the cursor moves below the row. Returns the row height in pixels.
    int WriteTableRow(const QString& row, bool advance = true);
    // The height in pixels the row would take, without writing it.
    int MeasureTableRow(const QString& row) const;

    // Draws `picture` (in device pixels of its own) stretched into `target`.
    static void DrawPicture(QPainter& painter, const QPicture& picture, const QRectF& target);
    // Draws a page, its kept images first, stretched into `target`.
    static void DrawPage(QPainter& painter, const QPicture& page, const PageImages& images, const QRectF& target);
    // The images of page `index` of `images`; none when the list has no entry for it.
    static const PageImages& ImagesOf(const std::vector<PageImages>& images, std::size_t index);
    // Draws the images at the painter's present mapping of page pixels, with the render
    // hints the pages are recorded with.
    static void DrawImages(QPainter& painter, const PageImages& images);

private:
    struct LaidCell {
        QRectF Box;
        QString Text;
        QFont Font;
        TableCellStyle Style;
        Qt::Alignment Align;
    };
    // The row's cells as the table format and the cell callback make them, with the
    // row's height.
    std::vector<LaidCell> LayOutRow(const QString& row, int& height) const;
    void StartPage();
    void FinishPage();
    void DrawBand(QPainter& painter, const Band& band, bool header);
    // Height of the band's sections as drawn (0 without sections), and its top on the page.
    double BandHeight(const Band& band) const;
    double FooterTop() const;
    // Pixels below the usable area: the bottom margin, or more when the foot lines and
    // the footer need it.
    int BottomPixels() const;
    QString ExpandTokens(const QString& text) const;
    int TableLeftPixels() const;

    MeasureUnit m_unit = MeasureUnit::Millimetres;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QPageSize m_paper{QPageSize::A4};
    unsigned m_borders = BorderTop | BorderBottom;

    std::vector<QPicture> m_pages;
    QPicture m_current; // recorded into while composing; moved into m_pages when finished
    std::vector<PageImages> m_images;
    PageImages m_currentImages;
    std::unique_ptr<QPainter> m_painter;
    int m_lineNumber = 0;
    bool m_inNewPage = false;
};

} // namespace lumivar
