#include "reports/PagePrinter.h"

#include "base/TextEncoding.h"
#include "project/PaginaRelatorio.h"

#include <QDate>
#include <QFontMetricsF>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace lumivar {

namespace {

constexpr double kMillimetresPerInch = 25.4;

int MmToPixels(double mm)
{
    return static_cast<int>(std::lround(mm / kMillimetresPerInch * TPagePrinter::Resolution));
}

// Space between a table cell's grid and its text.
int CellPaddingX()
{
    return MmToPixels(0.8);
}
int CellPaddingY()
{
    return MmToPixels(0.25);
}
// The grid and border lines: thin enough for small tables, still visible when printed.
double GridPenWidth()
{
    return TPagePrinter::Resolution * 0.15 / kMillimetresPerInch;
}
double BorderPenWidth()
{
    return TPagePrinter::Resolution * 0.3 / kMillimetresPerInch;
}

// Windows colour values: 0x00BBGGRR; the system colours (high byte set) become black,
// which is what they are on white paper.
QColor FromColourRef(std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    if (v > 0xFFFFFFu)
        return Qt::black;
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

QFont BandFont(const std::string& name, std::int32_t size, std::uint8_t style)
{
    const QString family = name.empty() ? QStringLiteral("Arial") : QString::fromStdString(Cp1252ToUtf8(name));
    // A negative size is a character height in screen pixels at 96 per inch.
    const double points = size > 0 ? size : size < 0 ? -size * 72.0 / 96.0 : 9.0;
    QFont font = TPagePrinter::PageFont(family, points, (style & 1) != 0, (style & 2) != 0);
    font.setUnderline((style & 4) != 0);
    font.setStrikeOut((style & 8) != 0);
    return font;
}

QString BandText(const std::string& cp1252)
{
    QString text = QString::fromStdString(Cp1252ToUtf8(cp1252));
    text.remove(QLatin1Char('\r'));
    return text;
}

// `font`, or a smaller one in which `text` fits `width`: every word of it when words
// wrap, every line of it when they do not. Page fonts are sized in pixels; a font sized
// in points is left as it is.
QFont FittedFont(QFont font, const QString& text, double width, bool wordWrap)
{
    // Compiled once per thread: this runs for every cell of every table row.
    thread_local const QRegularExpression spaces(QStringLiteral("\\s+"));
    const QStringList pieces = wordWrap ? text.split(spaces, Qt::SkipEmptyParts) : text.split(QLatin1Char('\n'));
    const auto widest = [&pieces](const QFont& f) {
        const QFontMetricsF metrics(f);
        double w = 0;
        for (const QString& piece : pieces)
            w = std::max(w, metrics.horizontalAdvance(piece));
        return w;
    };
    const double needed = widest(font);
    if (needed <= width || font.pixelSize() <= 1)
        return font;
    // Widths grow nearly in proportion to the size; the loop settles what rounding and
    // kerning leave over.
    int size = std::max(1, static_cast<int>(std::floor(font.pixelSize() * width / needed)));
    font.setPixelSize(size);
    while (size > 1 && widest(font) > width)
        font.setPixelSize(--size);
    return font;
}

} // namespace

std::vector<TableColumn> ParseTableFormat(const QString& format, QChar separator)
{
    std::vector<TableColumn> columns;
    for (const QString& raw : format.split(separator)) {
        const QString item = raw.trimmed();
        if (item.isEmpty())
            continue;
        TableColumn column;
        switch (item.front().unicode()) {
        case '<':
            column.Align = Qt::AlignLeft;
            break;
        case '^':
            column.Align = Qt::AlignHCenter;
            break;
        case '>':
            column.Align = Qt::AlignRight;
            break;
        default:
            continue;
        }
        QString width = item.mid(1).trimmed();
        width.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        column.Width = width.toDouble(&ok);
        if (!ok || !std::isfinite(column.Width) || column.Width < 0)
            continue;
        columns.push_back(column);
    }
    return columns;
}

QString WithDecimalSeparator(QString format, QChar decimal)
{
    for (QChar& c : format)
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            c = decimal;
    return format;
}

TPagePrinter::TPagePrinter() : Font(PageFont(QStringLiteral("Courier New"), 10)) {}

TPagePrinter::~TPagePrinter()
{
    if (m_painter)
        m_painter->end();
}

QFont TPagePrinter::PageFont(const QString& family, double points, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * Resolution / 72.0))));
    font.setBold(bold);
    font.setItalic(italic);
    // Outlines at their true widths, so that a page measures the same on every device.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

QSizeF TPagePrinter::PageSizeMM() const
{
    const QSizeF size = m_paper.size(QPageSize::Millimeter);
    return m_orientation == QPageLayout::Landscape ? size.transposed() : size;
}

QSize TPagePrinter::PagePixels() const
{
    const QSizeF mm = PageSizeMM();
    return {MmToPixels(mm.width()), MmToPixels(mm.height())};
}

double TPagePrinter::ToPixels(double units) const
{
    return m_unit == MeasureUnit::Millimetres ? units / kMillimetresPerInch * Resolution : units * Resolution;
}

double TPagePrinter::FromPixels(double pixels) const
{
    return m_unit == MeasureUnit::Millimetres ? pixels / Resolution * kMillimetresPerInch : pixels / Resolution;
}

double TPagePrinter::UsableWidth() const
{
    return FromPixels(PagePixels().width()) - MarginLeft - MarginRight;
}

double TPagePrinter::UsableHeight() const
{
    return FromPixels(UsableHeightPixels());
}

int TPagePrinter::LeftOffset() const
{
    return static_cast<int>(std::lround(ToPixels(MarginLeft)));
}

int TPagePrinter::TopOffset() const
{
    return static_cast<int>(std::lround(ToPixels(MarginTop)));
}

int TPagePrinter::UsableWidthPixels() const
{
    return std::max(1, PagePixels().width() - LeftOffset() - static_cast<int>(std::lround(ToPixels(MarginRight))));
}

int TPagePrinter::UsableHeightPixels() const
{
    return std::max(1, PagePixels().height() - TopOffset() - BottomPixels());
}

int TPagePrinter::BottomPixels() const
{
    const int margin = static_cast<int>(std::lround(ToPixels(MarginBottom)));
    const double footer = BandHeight(Footer) > 0 ? PagePixels().height() - FooterTop() + MmToPixels(1.5) : 0;
    return std::max(margin, FootReserve + static_cast<int>(std::ceil(footer)));
}

int TPagePrinter::LineHeight() const
{
    return LineHeightOf(Font);
}

int TPagePrinter::LineHeightOf(const QFont& font) const
{
    return static_cast<int>(std::ceil(QFontMetricsF(font).height() * LineSpacing));
}

void TPagePrinter::ApplyPageSettings(const TPaginaRelatorio& page, QChar decimal)
{
    m_unit = page.MeasureUnit != 0 ? MeasureUnit::Millimetres : MeasureUnit::Inches;
    m_orientation = page.Orientation != 0 ? QPageLayout::Landscape : QPageLayout::Portrait;
    SetPageBorders(page.PageBorders);
    MarginTop = page.MarginTop;
    MarginBottom = page.MarginBottom;
    MarginLeft = page.MarginLeft;
    MarginRight = page.MarginRight;

    Header.Font = BandFont(page.HeaderFontName.Text(), page.HeaderFontSize, page.HeaderFontStyle);
    Header.Colour = FromColourRef(page.HeaderFontColour);
    Header.Format = WithDecimalSeparator(QString::fromStdString(Cp1252ToUtf8(page.HeaderFormat.Text())), decimal);
    Header.Text = BandText(page.HeaderText.Text());

    Footer.Font = BandFont(page.FooterFontName.Text(), page.FooterFontSize, page.FooterFontStyle);
    Footer.Colour = FromColourRef(page.FooterFontColour);
    Footer.Format = WithDecimalSeparator(QString::fromStdString(Cp1252ToUtf8(page.FooterFormat.Text())), decimal);
    Footer.Text = BandText(page.FooterText.Text());
}

void TPagePrinter::BeginDoc()
{
    if (m_painter)
        m_painter->end();
    m_painter.reset();
    m_pages.clear();
    m_images.clear();
    StartPage();
}

void TPagePrinter::NewPage()
{
    if (!m_painter) {
        BeginDoc();
        return;
    }
    FinishPage();
    StartPage();
}

void TPagePrinter::EndDoc()
{
    if (m_painter)
        FinishPage();
}

void TPagePrinter::Clear()
{
    if (m_painter)
        m_painter->end();
    m_painter.reset();
    m_pages.clear();
    m_images.clear();
    m_currentImages.clear();
}

void TPagePrinter::StartPage()
{
    m_current = QPicture();
    m_currentImages.clear();
    m_current.setBoundingRect(QRect(QPoint(0, 0), PagePixels()));
    m_painter = std::make_unique<QPainter>(&m_current);
    m_painter->setRenderHint(QPainter::Antialiasing);
    m_painter->setRenderHint(QPainter::TextAntialiasing);
    CursorX = 0;
    CursorY = 0;
    m_lineNumber = 1;

    QPainter& p = *m_painter;
    p.save();
    if (m_borders != 0) {
        p.setPen(QPen(Qt::black, BorderPenWidth()));
        const QRectF r(LeftOffset(), TopOffset(), UsableWidthPixels(), UsableHeightPixels());
        if (m_borders & BorderTop)
            p.drawLine(r.topLeft(), r.topRight());
        if (m_borders & BorderBottom)
            p.drawLine(r.bottomLeft(), r.bottomRight());
        if (m_borders & BorderLeft)
            p.drawLine(r.topLeft(), r.bottomLeft());
        if (m_borders & BorderRight)
            p.drawLine(r.topRight(), r.bottomRight());
    }
    DrawBand(p, Header, true);
    p.restore();

    if (OnNewPage && !m_inNewPage) {
        m_inNewPage = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{m_inNewPage};
        OnNewPage();
    }
}

void TPagePrinter::FinishPage()
{
    m_painter->save();
    DrawBand(*m_painter, Footer, false);
    m_painter->restore();
    m_painter->end();
    m_painter.reset();
    m_current.setBoundingRect(QRect(QPoint(0, 0), PagePixels()));
    m_pages.push_back(m_current);
    m_images.push_back(std::move(m_currentImages));
    m_currentImages.clear();
    m_current = QPicture();
}

void TPagePrinter::DrawSharedImage(const QRectF& box, const QImage& image)
{
    if (m_painter && !image.isNull())
        m_currentImages.push_back({box, image});
}

QString TPagePrinter::ExpandTokens(const QString& text) const
{
    if (!text.contains(QLatin1String("{$")))
        return text;
    const QLocale locale;
    // The long time format without the zone name that Qt adds to it.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QLatin1Char('t'));
    QString out = text;
    out.replace(QLatin1String("{$PAGE}"), QString::number(PageCount()));
    out.replace(QLatin1String("{$DATE}"), locale.toString(QDate::currentDate(), QLocale::ShortFormat));
    out.replace(QLatin1String("{$TIME}"), locale.toString(QTime::currentTime(), timeFormat.trimmed()));
    out.replace(QLatin1String("{$TITLE}"), Title);
    out.replace(QLatin1String("{$LINE}"), QString::number(m_lineNumber));
    return out;
}

double TPagePrinter::BandHeight(const Band& band) const
{
    const std::vector<TableColumn> sections = ParseTableFormat(band.Format, CellSeparator);
    const QStringList texts = band.Text.split(CellSeparator);
    const QFontMetricsF metrics(band.Font);
    constexpr int kUnbounded = 1 << 20;
    double height = 0;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const QString text =
            ExpandTokens(i < static_cast<std::size_t>(texts.size()) ? texts[static_cast<int>(i)] : QString());
        const double w = ToPixels(sections[i].Width);
        height = std::max(height, metrics
                                      .boundingRect(QRectF(0, 0, w, kUnbounded), Qt::TextWordWrap,
                                                    text.isEmpty() ? QStringLiteral(" ") : text)
                                      .height());
    }
    return height;
}

// The footer ends 10 mm above the paper's bottom edge, below the foot lines the page
// frame writes under the usable area (BottomPixels keeps the area above both).
double TPagePrinter::FooterTop() const
{
    return PagePixels().height() - MmToPixels(10.0) - BandHeight(Footer);
}

void TPagePrinter::DrawBand(QPainter& painter, const Band& band, bool header)
{
    const std::vector<TableColumn> sections = ParseTableFormat(band.Format, CellSeparator);
    if (sections.empty())
        return;
    const QStringList texts = band.Text.split(CellSeparator);
    QStringList expanded;
    for (std::size_t i = 0; i < sections.size(); ++i)
        expanded.append(
            ExpandTokens(i < static_cast<std::size_t>(texts.size()) ? texts[static_cast<int>(i)] : QString()));
    const double height = BandHeight(band);
    // The header sits just above the top margin.
    const double gap = MmToPixels(1.5);
    const double y = header ? std::max<double>(0, TopOffset() - gap - height) : FooterTop();
    double x = LeftOffset();
    painter.setFont(band.Font);
    painter.setPen(band.Colour);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const double w = ToPixels(sections[i].Width);
        painter.drawText(QRectF(x, y, w, height), static_cast<int>(sections[i].Align) | Qt::AlignTop | Qt::TextWordWrap,
                         expanded[static_cast<int>(i)]);
        x += w;
    }
}

void TPagePrinter::EnsureRoom(int height)
{
    if (!m_painter) {
        BeginDoc();
        return;
    }
    // A line taller than the whole usable area goes where it is: a new page would not
    // hold it either.
    if (CursorY > 0 && CursorY + height > UsableHeightPixels() && !m_inNewPage)
        NewPage();
}

void TPagePrinter::WriteLine(const QString& text)
{
    const int height = LineHeight();
    EnsureRoom(height);
    QPainter& p = *m_painter;
    p.save();
    p.setFont(Font);
    p.setPen(FontColour);
    p.drawText(QPointF(LeftOffset() + CursorX, TopOffset() + CursorY + QFontMetricsF(Font).ascent()), text);
    p.restore();
    NewLine();
}

void TPagePrinter::NewLine()
{
    CursorX = 0;
    CursorY += LineHeight();
    ++m_lineNumber;
}

int TPagePrinter::TableLeftPixels() const
{
    return TableLeftOffset <= 0 ? LeftOffset() : TableLeftOffset;
}

std::vector<TPagePrinter::LaidCell> TPagePrinter::LayOutRow(const QString& row, int& height) const
{
    const std::vector<TableColumn> columns = ParseTableFormat(TableFormat, CellSeparator);
    height = 0;
    if (columns.empty())
        return {};
    const QStringList cells = row.split(CellSeparator);
    const int padX = CellPaddingX();
    const int padY = CellPaddingY();
    constexpr int kUnbounded = 1 << 20;

    std::vector<LaidCell> drawn;
    double x = TableLeftPixels();
    double textHeight = QFontMetricsF(Font).height();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        LaidCell cell;
        cell.Text = i < static_cast<std::size_t>(cells.size()) ? cells[static_cast<int>(i)] : QString();
        cell.Style.Column = static_cast<int>(i) + 1;
        cell.Style.Bold = Font.bold();
        cell.Style.Italic = Font.italic();
        cell.Style.Underline = Font.underline();
        cell.Style.Background = TableColour;
        if (OnCell)
            OnCell(cell.Style);
        cell.Font = Font;
        cell.Font.setBold(cell.Style.Bold);
        cell.Font.setItalic(cell.Style.Italic);
        cell.Font.setUnderline(cell.Style.Underline);
        cell.Align = columns[i].Align;
        const double w = ToPixels(columns[i].Width);
        cell.Box = QRectF(x, 0, w, 0);
        const double inner = std::max(1.0, w - 2 * padX);
        if (ShrinkToFit)
            cell.Font = FittedFont(cell.Font, cell.Text, inner, WordWrap);
        const QFontMetricsF metrics(cell.Font);
        const double h =
            WordWrap ? metrics.boundingRect(QRectF(0, 0, inner, kUnbounded), Qt::TextWordWrap, cell.Text).height()
                     : metrics.height() * (cell.Text.count(QLatin1Char('\n')) + 1);
        textHeight = std::max(textHeight, h);
        drawn.push_back(cell);
        x += w;
    }
    height = static_cast<int>(std::ceil(textHeight)) + 2 * padY;
    return drawn;
}

int TPagePrinter::MeasureTableRow(const QString& row) const
{
    int height = 0;
    LayOutRow(row, height);
    return height;
}

int TPagePrinter::WriteTableRow(const QString& row, bool advance)
{
    int height = 0;
    std::vector<LaidCell> drawn = LayOutRow(row, height);
    if (drawn.empty())
        return 0;
    if (!m_painter)
        BeginDoc();
    const int padX = CellPaddingX();
    const int padY = CellPaddingY();
    EnsureRoom(height);

    QPainter& p = *m_painter;
    p.save();
    const double top = TopOffset() + CursorY;
    for (LaidCell& cell : drawn) {
        cell.Box.moveTop(top);
        cell.Box.setHeight(height);
        if (cell.Style.Background.isValid())
            p.fillRect(cell.Box, cell.Style.Background);
        p.setFont(cell.Font);
        p.setPen(FontColour);
        const QRectF inner = cell.Box.adjusted(padX, padY, -padX, -padY);
        p.drawText(inner, static_cast<int>(cell.Align) | Qt::AlignTop | (WordWrap ? Qt::TextWordWrap : 0), cell.Text);
        if (Grid && cell.Style.Grid) {
            p.setPen(QPen(Qt::black, GridPenWidth()));
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell.Box);
        }
    }
    p.restore();
    if (advance) {
        CursorX = 0;
        CursorY += height;
        ++m_lineNumber;
    }
    return height;
}

void TPagePrinter::DrawImages(QPainter& painter, const PageImages& images)
{
    if (images.empty())
        return;
    painter.save();
    // As a recorded page replays: smooth edges, images scaled without smoothing.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const PageImage& image : images)
        painter.drawImage(image.Box, image.Image);
    painter.restore();
}

const PageImages& TPagePrinter::ImagesOf(const std::vector<PageImages>& images, std::size_t index)
{
    static const PageImages none;
    return index < images.size() ? images[index] : none;
}

void TPagePrinter::DrawPage(QPainter& painter, const QPicture& page, const PageImages& images, const QRectF& target)
{
    const QRect source = page.boundingRect();
    if (source.isEmpty() || target.isEmpty())
        return;
    if (!images.empty()) {
        painter.save();
        painter.translate(target.topLeft());
        painter.scale(target.width() / source.width(), target.height() / source.height());
        painter.translate(-source.topLeft());
        DrawImages(painter, images);
        painter.restore();
    }
    DrawPicture(painter, page, target);
}

void TPagePrinter::DrawPicture(QPainter& painter, const QPicture& picture, const QRectF& target)
{
    const QRect source = picture.boundingRect();
    if (source.isEmpty() || target.isEmpty())
        return;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / source.width(), target.height() / source.height());
    painter.translate(-source.topLeft());
    // Replaying a picture scales it by the device's resolution over the picture's own;
    // the pages are laid out in their own pixels, so that scaling is undone here.
    if (const QPaintDevice* device = painter.device()) {
        if (device->logicalDpiX() > 0 && device->logicalDpiY() > 0)
            painter.scale(static_cast<double>(picture.logicalDpiX()) / device->logicalDpiX(),
                          static_cast<double>(picture.logicalDpiY()) / device->logicalDpiY());
    }
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

} // namespace lumivar
