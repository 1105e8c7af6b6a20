#include "views/LinIsoluxDlg.h"

#include "calc/DialogButtons.h"
#include "calc/IlluminanceGrid3D.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace lumivar {

namespace {

QColor ToColor(std::uint32_t bgr)
{
    return QColor(int(bgr & 255), int((bgr >> 8) & 255), int((bgr >> 16) & 255));
}

std::uint32_t ToBgr(const QColor& c)
{
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
}

} // namespace

TLinIsoluxDlg::TLinIsoluxDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Linhas Isolux"));
    auto* layout = new QVBoxLayout(this);

    auto* countRow = new QHBoxLayout;
    auto* countLabel = new QLabel(tr("&Nº linhas"), this);
    sneNumLinhas = new QSpinBox(this);
    sneNumLinhas->setObjectName(QStringLiteral("sneNumLinhas"));
    sneNumLinhas->setRange(3, 10);
    sneNumLinhas->setSingleStep(1);
    countLabel->setBuddy(sneNumLinhas);
    countRow->addWidget(countLabel);
    countRow->addWidget(sneNumLinhas);
    countRow->addStretch();
    layout->addLayout(countRow);

    cbAutomatic = new QCheckBox(tr("Linhas &Automáticas"), this);
    cbAutomatic->setObjectName(QStringLiteral("cbAutomatic"));
    layout->addWidget(cbAutomatic);

    gbValCores = new QGroupBox(tr("Valores && Cores"), this);
    gbValCores->setObjectName(QStringLiteral("gbValCores"));
    auto* groupLayout = new QVBoxLayout(gbValCores);
    auto* scroll = new QScrollArea(gbValCores);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* rows = new QWidget;
    for (int r = 0; r < kRows; ++r) {
        const int y = 25 * r + 1;
        Labels[std::size_t(r)] = new QLabel(QStringLiteral("&%1").arg(r + 1), rows);
        Labels[std::size_t(r)]->move(10, y + 3);
        auto* edit = new QSpinBox(rows);
        edit->setRange(0, 10000);
        edit->setSingleStep(25);
        edit->setSuffix(tr(" lux"));
        edit->setGeometry(25, y, 80, edit->sizeHint().height());
        Labels[std::size_t(r)]->setBuddy(edit);
        LevelEdits[std::size_t(r)] = edit;
        auto* square = new QToolButton(rows);
        square->setGeometry(25 + 80 + 10, y + 1, 21, 21);
        square->setAutoRaise(false);
        square->setToolTip(tr("Cor da linha"));
        connect(square, &QToolButton::clicked, this, [this, r] { ChooseColour(r); });
        ColourSquares[std::size_t(r)] = square;
        SetColour(r, 0);
    }
    rows->setMinimumSize(25 + 80 + 10 + 21 + 10, 25 * kRows + 4);
    scroll->setWidget(rows);
    scroll->setMinimumWidth(rows->minimumWidth() + 24);
    scroll->setMinimumHeight(25 * 6);
    groupLayout->addWidget(scroll);
    layout->addWidget(gbValCores);

    const DialogButtons buttons = MakeDialogButtons(this);
    OkBtn = buttons.Ok;
    CancelaBtn = buttons.Cancel;
    AjudaBtn = buttons.Help;
    OkBtn->setEnabled(true);
    layout->addLayout(buttons.Row);

    connect(cbAutomatic, &QCheckBox::toggled, gbValCores, [this](bool on) { gbValCores->setEnabled(!on); });
    connect(sneNumLinhas, &QSpinBox::valueChanged, this, &TLinIsoluxDlg::LineCountChanged);
    LineCountChanged(sneNumLinhas->value());
}

void TLinIsoluxDlg::SetColour(int row, std::uint32_t colour)
{
    m_colours[std::size_t(row)] = colour & 0xFFFFFFu;
    ColourSquares[std::size_t(row)]->setStyleSheet(
        QStringLiteral("QToolButton { background-color: %1; border: 1px solid gray; }").arg(ToColor(colour).name()));
}

void TLinIsoluxDlg::ChooseColour(int row)
{
    const QColor chosen = QColorDialog::getColor(ToColor(m_colours[std::size_t(row)]), this);
    if (chosen.isValid()) {
        SetColour(row, ToBgr(chosen));
    }
}

void TLinIsoluxDlg::LoadOptions(const TOpcoesIsolux& options)
{
    // The count first: changing it rewrites the levels, which the stored ones then replace.
    sneNumLinhas->setValue(std::clamp(static_cast<int>(options.LineCount), 3, 10));
    LineCountChanged(sneNumLinhas->value());
    cbAutomatic->setChecked(options.AutoLines != 0);
    gbValCores->setEnabled(options.AutoLines == 0);
    for (int r = 0; r < kRows; ++r) {
        LevelEdits[std::size_t(r)]->setValue(options.Levels[std::size_t(r)]);
        SetColour(r, options.Colours[std::size_t(r)]);
    }
}

void TLinIsoluxDlg::SetLimits(double minimum, double maximum)
{
    m_min = minimum;
    m_max = maximum;
    m_hasLimits = true;
    const int lo = static_cast<int>(std::floor(m_min)), hi = std::max(lo, static_cast<int>(std::ceil(m_max)));
    for (QSpinBox* edit : LevelEdits) {
        edit->setRange(lo, hi); // pulls a value outside into the range
    }
}

TOpcoesIsolux TLinIsoluxDlg::SaveOptions() const
{
    TOpcoesIsolux options;
    options.AutoLines = cbAutomatic->isChecked() ? 1 : 0;
    options.LineCount = sneNumLinhas->value();
    for (int r = 0; r < kRows; ++r) {
        options.Levels[std::size_t(r)] = LevelEdits[std::size_t(r)]->value();
        options.Colours[std::size_t(r)] = m_colours[std::size_t(r)];
    }
    return options;
}

void TLinIsoluxDlg::LineCountChanged(int count)
{
    for (int r = 0; r < kRows; ++r) {
        const bool shown = r < count;
        Labels[std::size_t(r)]->setVisible(shown);
        LevelEdits[std::size_t(r)]->setVisible(shown);
        ColourSquares[std::size_t(r)]->setVisible(shown);
    }
    if (!m_hasLimits) {
        return;
    }
    const std::vector<double> levels = RoundLevels(m_min, m_max, count);
    for (std::size_t j = 0; j < levels.size(); ++j) {
        LevelEdits[j]->setValue(static_cast<int>(std::lround(levels[j])));
    }
}

} // namespace lumivar
