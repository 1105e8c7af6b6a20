#include "reports/UnCRpDlg.h"

#include "calc/DialogButtons.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivar {

std::array<QString, 3> SplitHeaderFooter(const QString& format, const QString& text, QChar separator)
{
    std::array<QString, 3> out;
    const QStringList items = format.split(separator);
    QStringList texts = text.split(separator);
    // More texts than sections: a separator was typed inside a section before it was
    // refused. The surplus is kept in the last section, so that editing the band loses
    // none of its words; the printed page still reads the band as it always did.
    if (texts.size() > items.size() && !items.isEmpty()) {
        const QStringList surplus = texts.mid(items.size());
        texts = texts.mid(0, items.size());
        texts.back() += QLatin1Char(' ') + surplus.join(QLatin1Char(' '));
    }
    for (int i = 0; i < items.size(); ++i) {
        const QString item = items[i].trimmed();
        if (item.isEmpty())
            continue;
        const QString value = i < texts.size() ? texts[i].trimmed() : QString();
        if (item.startsWith(QLatin1Char('<')))
            out[0] = value;
        else if (item.startsWith(QLatin1Char('^')))
            out[1] = value;
        else if (item.startsWith(QLatin1Char('>')))
            out[2] = value;
    }
    return out;
}

JoinedBand JoinHeaderFooter(std::array<QString, 3> s, double usableWidth, QChar separator)
{
    // A separator inside a section would split it into two when the band is read back.
    for (QString& t : s)
        t.replace(separator, QLatin1Char(' '));
    int used = 0;
    for (const QString& t : s)
        used += t.isEmpty() ? 0 : 1;
    if (!s[1].isEmpty() && used == 2) {
        (s[0].isEmpty() ? s[0] : s[2]) = QStringLiteral(" ");
        used = 3;
    }
    if (used == 0)
        used = 3;
    const QString width = QString::number(usableWidth / used, 'f', 2);
    static const char marks[] = "<^>";
    QStringList format, text;
    for (std::size_t i = 0; i < 3; ++i) {
        if (s[i].isEmpty())
            continue;
        format << QLatin1Char(marks[i]) + width;
        text << QString(s[i]).remove(QLatin1Char('\r'));
    }
    return {format.join(separator), text.join(separator)};
}

TCabecRodapeDlg::TCabecRodapeDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CabecRodapeDlg"));
    auto* layout = new QVBoxLayout(this);
    // One text in two lines, so that a translation can break its sentence where its
    // own word order wants.
    layout->addWidget(
        new QLabel(tr("Para alterar o cabeçalho ou rodapé, deve seleccionar quais as secções que deseja usar e\n"
                      "escrever o que deseja, pode também incluir marcas para o nº de página, título, data e hora..."),
                   this));

    auto* tools = new QHBoxLayout;
    const auto tool = [&](const char* name, const QString& text, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setToolTip(tip);
        b->setFocusPolicy(Qt::NoFocus); // the memo being edited keeps the focus
        tools->addWidget(b);
        return b;
    };
    connect(tool("sbFonte", tr("A"), tr("Fonte de letra")), &QToolButton::clicked, this, &TCabecRodapeDlg::ChooseFont);
    m_colourButton = tool("sbCor", QString(), tr("Cor da letra"));
    connect(m_colourButton, &QToolButton::clicked, this, &TCabecRodapeDlg::ChooseColour);
    connect(tool("sbPagina", tr("#"), tr("Número da página")), &QToolButton::clicked, this,
            [this] { InsertMark(QStringLiteral("{$PAGE}")); });
    QToolButton* title = tool("sbTitulo", tr("T"), tr("Título"));
    title->setStyleSheet(QStringLiteral("font-weight: bold; color: navy;"));
    connect(title, &QToolButton::clicked, this, [this] { InsertMark(QStringLiteral("{$TITLE}")); });
    connect(tool("sbData", tr("D"), tr("Data")), &QToolButton::clicked, this,
            [this] { InsertMark(QStringLiteral("{$DATE}")); });
    connect(tool("sbHora", tr("H"), tr("Hora")), &QToolButton::clicked, this,
            [this] { InsertMark(QStringLiteral("{$TIME}")); });
    tools->addStretch(1);
    layout->addLayout(tools);

    auto* grid = new QGridLayout;
    const QString captions[] = {tr("Secção &Esquerda"), tr("Secção &Central"), tr("Secção &Direita")};
    const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const char* names[] = {"MemoEsquerda", "MemoCentral", "MemoDireita"};
    for (int i = 0; i < 3; ++i) {
        auto* memo = new QTextEdit(this);
        memo->setObjectName(QString::fromLatin1(names[i]));
        memo->setAcceptRichText(false);
        memo->setTabChangesFocus(true);
        QTextOption option = memo->document()->defaultTextOption();
        option.setAlignment(aligns[i]);
        memo->document()->setDefaultTextOption(option);
        connect(memo, &QTextEdit::textChanged, this, [this, memo] { RefuseSeparator(memo); });
        auto* label = new QLabel(captions[i], this);
        label->setBuddy(memo);
        grid->addWidget(label, 0, i);
        grid->addWidget(memo, 1, i);
        m_memos[std::size_t(i)] = memo;
    }
    layout->addLayout(grid);

    m_separatorNote = new QLabel(
        tr("O carácter \"%1\" separa as secções: não pode ser escrito no texto de uma secção.").arg(kSeparator), this);
    m_separatorNote->setObjectName(QStringLiteral("SeparatorNote"));
    m_separatorNote->setWordWrap(true);
    m_separatorNote->hide();
    layout->addWidget(m_separatorNote);

    SetBandColour(m_colour);

    const DialogButtons buttons = MakeDialogButtons(this);
    buttons.Ok->setEnabled(true);
    layout->addLayout(buttons.Row);
}

void TCabecRodapeDlg::SetSections(const std::array<QString, 3>& sections)
{
    for (std::size_t i = 0; i < 3; ++i)
        m_memos[i]->setPlainText(QString(sections[i]).replace(kSeparator, QLatin1Char(' ')));
    m_separatorNote->hide();
}

void TCabecRodapeDlg::RefuseSeparator(QTextEdit* memo)
{
    if (m_refusing || !memo->toPlainText().contains(kSeparator))
        return;
    // Typed or pasted: taken out again where it went in, the caret staying where it was.
    m_refusing = true;
    QTextCursor found = memo->document()->find(QString(kSeparator));
    QTextCursor edit(memo->document());
    edit.joinPreviousEditBlock();
    while (!found.isNull()) {
        found.removeSelectedText();
        found = memo->document()->find(QString(kSeparator), found);
    }
    edit.endEditBlock();
    m_refusing = false;
    m_separatorNote->show();
    QApplication::beep();
}

std::array<QString, 3> TCabecRodapeDlg::Sections() const
{
    return {m_memos[0]->toPlainText(), m_memos[1]->toPlainText(), m_memos[2]->toPlainText()};
}

void TCabecRodapeDlg::SetBandFont(const QFont& font)
{
    m_font = font;
    for (QTextEdit* memo : m_memos)
        memo->setFont(font);
}

void TCabecRodapeDlg::SetBandColour(const QColor& colour)
{
    m_colour = colour.isValid() ? colour : QColor(Qt::black);
    for (QTextEdit* memo : m_memos) {
        QPalette palette = memo->palette();
        palette.setColor(QPalette::Text, m_colour);
        memo->setPalette(palette);
    }
    QPixmap swatch(16, 16);
    swatch.fill(m_colour);
    {
        QPainter frame(&swatch);
        frame.setPen(palette().color(QPalette::WindowText));
        frame.drawRect(0, 0, 15, 15);
    }
    m_colourButton->setIcon(QIcon(swatch));
}

void TCabecRodapeDlg::InsertMark(const QString& mark)
{
    for (QTextEdit* memo : m_memos)
        if (memo->hasFocus() || QApplication::focusWidget() == memo) {
            memo->textCursor().insertText(mark); // the caret ends right after the mark
            return;
        }
}

void TCabecRodapeDlg::ChooseFont()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, m_font, this, tr("Fonte de letra"));
    if (ok)
        SetBandFont(font);
}

void TCabecRodapeDlg::ChooseColour()
{
    const QColor colour =
        PickColour ? PickColour(m_colour) : QColorDialog::getColor(m_colour, this, tr("Cor da letra"));
    if (colour.isValid())
        SetBandColour(colour);
}

} // namespace lumivar
