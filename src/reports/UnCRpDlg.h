#pragma once
// The header or footer of the report pages as three sections (left, centre, right),
// each a few lines of text into which marks for the page number, the title, the date
// and the time can be inserted, all in one font.
//
// A band is stored as a format ("<w|^w|>w", one item per used section) and a text (the
// used sections' texts joined by the same separator).

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QString>

#include <array>
#include <functional>

class QLabel;
class QTextEdit;
class QToolButton;

namespace lumivar {

// The three sections of a stored band, left, centre, right; each trimmed of blanks. The
// separator never belongs to a section's text: texts beyond the format's sections (a
// separator once typed into a section) join the last section after a blank.
std::array<QString, 3> SplitHeaderFooter(const QString& format, const QString& text,
                                         QChar separator = QLatin1Char('|'));

struct JoinedBand {
    QString Format;
    QString Text;
};
// The stored form of three sections on a page `usableWidth` wide (measure unit). A
// centre section beside a single side section gets a blank partner on the other side
// so that it stays in the middle of the page; carriage returns are dropped and a
// separator inside a section becomes a blank.
JoinedBand JoinHeaderFooter(std::array<QString, 3> sections, double usableWidth, QChar separator = QLatin1Char('|'));

class TCabecRodapeDlg : public QDialog {
    Q_OBJECT

public:
    explicit TCabecRodapeDlg(QWidget* parent = nullptr);

    void SetSections(const std::array<QString, 3>& sections);
    std::array<QString, 3> Sections() const;
    void SetBandFont(const QFont& font);
    QFont BandFont() const { return m_font; }
    // The colour the band's text is printed in; the memos show their text in it.
    void SetBandColour(const QColor& colour);
    QColor BandColour() const { return m_colour; }
    // Asks for a colour starting from the current one; an invalid colour when cancelled.
    // The colour dialog unless replaced (tests answer without a window).
    std::function<QColor(const QColor& current)> PickColour;

    QTextEdit* Memo(int section) const { return m_memos[std::size_t(section)]; }
    // Inserts a mark ("{$PAGE}", ...) at the caret of the memo that has the focus.
    void InsertMark(const QString& mark);

    // The separator of the stored band: refused (with a beep and a note) where typed.
    static constexpr QChar kSeparator = QLatin1Char('|');

private:
    void ChooseFont();
    void RefuseSeparator(QTextEdit* memo);
    void ChooseColour();

    std::array<QTextEdit*, 3> m_memos{};
    QToolButton* m_colourButton = nullptr;
    QLabel* m_separatorNote = nullptr;
    bool m_refusing = false;
    QFont m_font;
    QColor m_colour = Qt::black;
};

} // namespace lumivar
