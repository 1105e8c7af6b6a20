#include "views/UnSecDlg.h"

#include "calc/DialogButtons.h"
#include "views/ResPlanoGrf.h"
#include "views/ResultWidgets.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lumivar {

TSeccoesDlg::TSeccoesDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TSeccoesDlg"));
    setWindowTitle(tr("Secções de Iluminância"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);

    auto* left = new QVBoxLayout;
    top->addLayout(left);
    auto* orientationBox = new QGroupBox(tr("Secções"), this);
    orientationBox->setObjectName(QStringLiteral("rgSeccao"));
    auto* orientationLayout = new QVBoxLayout(orientationBox);
    m_orientation = new QButtonGroup(this);
    const QString orientations[] = {tr("&Longitudinal  ( Y constante )"), tr("&Transversal   ( X constante )")};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QRadioButton(orientations[i], orientationBox);
        m_orientation->addButton(button, i);
        orientationLayout->addWidget(button);
    }
    left->addWidget(orientationBox);

    auto* fields = new QGridLayout;
    const char names[] = "ABCDE";
    for (int j = 0; j < kSectionCount; ++j) {
        auto* swatch = new QLabel(this);
        swatch->setFixedSize(14, 14);
        swatch->setAutoFillBackground(true);
        QPalette p = swatch->palette();
        p.setColor(QPalette::Window, SectionColour(j));
        swatch->setPalette(p);
        swatch->setFrameShape(QFrame::Box);
        auto* label = new QLabel(QStringLiteral("&") + QLatin1Char(names[j]), this);
        auto* field = new QDoubleSpinBox(this);
        field->setObjectName(QStringLiteral("ne") + QLatin1Char(names[j]));
        field->setRange(0, 99999);
        field->setSingleStep(0.5);
        field->setDecimals(2);
        field->setSuffix(QStringLiteral(" m"));
        label->setBuddy(field);
        auto* clear = new QPushButton(QStringLiteral("X"), this);
        clear->setObjectName(QLatin1Char(names[j]) + QStringLiteral("sBtn"));
        clear->setFixedWidth(28);
        clear->setAutoDefault(false);
        connect(clear, &QPushButton::clicked, field, [field] { field->setValue(0); });
        connect(field, &QDoubleSpinBox::valueChanged, this, &TSeccoesDlg::Changed);
        fields->addWidget(swatch, j, 0);
        fields->addWidget(label, j, 1);
        fields->addWidget(field, j, 2);
        fields->addWidget(clear, j, 3);
        m_fields[j] = field;
    }
    left->addLayout(fields);
    left->addStretch(1);

    auto* previewBox = new QGroupBox(tr("Previsão"), this);
    auto* previewLayout = new QVBoxLayout(previewBox);
    previewLayout->setContentsMargins(2, 2, 2, 2);
    m_keyPlan = new KeyPlanWidget(22, 4, 12, 20, previewBox);
    m_keyPlan->setMinimumSize(260, 200);
    previewLayout->addWidget(m_keyPlan);
    top->addWidget(previewBox, 1);

    const DialogButtons buttons = MakeDialogButtons(this);
    buttons.Ok->setEnabled(true);
    layout->addLayout(buttons.Row);
    connect(m_orientation, &QButtonGroup::idClicked, this, &TSeccoesDlg::Changed);
}

void TSeccoesDlg::Setup(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires, int orientation,
                        const std::array<float, kSectionCount>& positions)
{
    TSecPlnGrf& plan = m_keyPlan->Plan();
    plan.SetRoom(project.Length, project.Width);
    plan.Luminaires = luminaires;
    const QSignalBlocker block(m_orientation);
    m_orientation->button(orientation == 1 ? 1 : 0)->setChecked(true);
    for (int j = 0; j < kSectionCount; ++j) {
        const QSignalBlocker blockField(m_fields[j]);
        m_fields[j]->setValue(positions[std::size_t(j)]);
    }
    Changed();
}

int TSeccoesDlg::Orientation() const
{
    return std::max(m_orientation->checkedId(), 0);
}

std::array<float, kSectionCount> TSeccoesDlg::Positions() const
{
    std::array<float, kSectionCount> out{};
    for (int j = 0; j < kSectionCount; ++j)
        out[std::size_t(j)] = float(m_fields[j]->value());
    return out;
}

void TSeccoesDlg::Changed()
{
    TSecPlnGrf& plan = m_keyPlan->Plan();
    plan.Orientation = Orientation();
    plan.Positions = Positions();
    m_keyPlan->update();
}

} // namespace lumivar
