#include "views/UnIluDlg.h"

#include "app/PreferencePresets.h"
#include "calc/DialogButtons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace lumivar {

TIluminanciasDlg::TIluminanciasDlg(bool tones, bool hasWorkArea, QWidget* parent)
    : QDialog(parent), m_tones(tones), m_hasWorkArea(hasWorkArea)
{
    setObjectName(QStringLiteral("TIluminanciasDlg"));
    setWindowTitle(tones ? tr("Escala de Tons da iluminância") : tr("Valores de iluminância"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);

    auto* planeBox = new QGroupBox(tr("Plano"), this);
    planeBox->setObjectName(QStringLiteral("rgPlano"));
    auto* planeLayout = new QVBoxLayout(planeBox);
    m_plane = new QButtonGroup(this);
    const QString planes[] = {tr("&Tecto"),    tr("Parede &A"), tr("Parede &B"),
                              tr("Parede &C"), tr("Parede &D"), tr("&Plano de Trabalho")};
    for (int i = 0; i < 6; ++i) {
        auto* button = new QRadioButton(planes[i], planeBox);
        m_plane->addButton(button, i);
        planeLayout->addWidget(button);
    }
    top->addWidget(planeBox);

    auto* qualityBox = new QGroupBox(tr("Qualidade"), this);
    qualityBox->setObjectName(QStringLiteral("rgQualidade"));
    auto* qualityLayout = new QGridLayout(qualityBox);
    m_quality = new QButtonGroup(this);
    const QString qualities[] = {tr("Bai&xa"), tr("&Média"), tr("A&lta"), tr("a &escolha...")};
    const int kind = tones ? int(ResultViewKind::ToneScale) : int(ResultViewKind::Values);
    for (int q = 0; q < 4; ++q) {
        auto* button = new QRadioButton(qualities[q], qualityBox);
        m_quality->addButton(button, q);
        qualityLayout->addWidget(button, q, 0);
        if (q < 3) {
            const int n = QualityPoints(kind, q);
            m_qualityCounts[q] = new QLineEdit(QStringLiteral(" (%1 x %2)").arg(n).arg(n), qualityBox);
            m_qualityCounts[q]->setObjectName(
                QStringList{QStringLiteral("edQBaixa"), QStringLiteral("edQMedia"), QStringLiteral("edQAlta")}[q]);
            m_qualityCounts[q]->setReadOnly(true);
            m_qualityCounts[q]->setFrame(false);
            QPalette p = m_qualityCounts[q]->palette();
            p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
            m_qualityCounts[q]->setPalette(p);
            qualityLayout->addWidget(m_qualityCounts[q], q, 1);
        }
    }
    auto* pointsRow = new QHBoxLayout;
    m_pointsX = new QSpinBox(qualityBox);
    m_pointsX->setObjectName(QStringLiteral("sneX"));
    m_pointsY = new QSpinBox(qualityBox);
    m_pointsY->setObjectName(QStringLiteral("sneY"));
    for (QSpinBox* box : {m_pointsX, m_pointsY}) {
        box->setRange(1, tones ? 999 : 99);
        box->setSingleStep(tones ? 10 : 2);
        connect(box, &QSpinBox::valueChanged, this, &TIluminanciasDlg::PointsEdited);
    }
    pointsRow->addWidget(new QLabel(QStringLiteral("X"), qualityBox));
    pointsRow->addWidget(m_pointsX);
    pointsRow->addWidget(new QLabel(QStringLiteral("Y"), qualityBox));
    pointsRow->addWidget(m_pointsY);
    qualityLayout->addLayout(pointsRow, 4, 0, 1, 2);
    top->addWidget(qualityBox);

    auto* kindRow = new QHBoxLayout;
    auto* kindLabel = new QLabel(tr("&Iluminâncias"), this);
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("cbIluminan"));
    m_kind->addItems({tr("Directa"), tr("Indirecta"), tr("Directa + Indirecta")});
    kindLabel->setBuddy(m_kind);
    kindRow->addWidget(kindLabel);
    kindRow->addWidget(m_kind, 1);
    layout->addLayout(kindRow);

    m_showLuminaires = new QCheckBox(tr("M&ostra os aparelhos no plano"), this);
    m_showLuminaires->setObjectName(QStringLiteral("cbMostrar"));
    layout->addWidget(m_showLuminaires);
    m_workAreaOnly = new QCheckBox(tr("Apresenta apenas o &Local de Trabalho"), this);
    m_workAreaOnly->setObjectName(QStringLiteral("cbApenasLocalTrab"));
    m_workAreaOnly->setVisible(hasWorkArea);
    layout->addWidget(m_workAreaOnly);

    const DialogButtons buttons = MakeDialogButtons(this);
    buttons.Ok->setEnabled(true);
    layout->addLayout(buttons.Row);

    connect(m_plane, &QButtonGroup::idClicked, this, &TIluminanciasDlg::PlaneChosen);
    connect(m_quality, &QButtonGroup::idClicked, this, &TIluminanciasDlg::QualityChosen);
}

void TIluminanciasDlg::SetSettings(const TVistaResultados& settings, int surface)
{
    surface = std::clamp(surface, 0, 5);
    m_plane->button(surface)->setChecked(true);
    PlaneChosen(surface);
    const int quality = std::clamp(int(settings.Quality), 0, 3);
    m_quality->button(quality)->setChecked(true);
    m_settingPoints = true;
    m_pointsX->setValue(settings.PointsX);
    m_pointsY->setValue(settings.PointsY);
    m_settingPoints = false;
    m_kind->setCurrentIndex(std::clamp(int(settings.IlluminanceKind), 0, 2));
    m_showLuminaires->setChecked(settings.ShowLuminaires != 0);
    m_workAreaOnly->setChecked(settings.WorkAreaOnly != 0);
}

TVistaResultados TIluminanciasDlg::Settings() const
{
    TVistaResultados s;
    s.Quality = std::max(m_quality->checkedId(), 0);
    s.PointsX = m_pointsX->value();
    s.PointsY = m_pointsY->value();
    s.IlluminanceKind = m_kind->currentIndex();
    s.ShowLuminaires = m_showLuminaires->isChecked() ? 1 : 0;
    s.WorkAreaOnly = m_hasWorkArea && m_workAreaOnly->isChecked() ? 1 : 0;
    return s;
}

int TIluminanciasDlg::Surface() const
{
    return std::max(m_plane->checkedId(), 0);
}

void TIluminanciasDlg::PlaneChosen(int surface)
{
    m_workAreaOnly->setEnabled(surface == WorkPlane);
    m_showLuminaires->setEnabled(surface == Ceiling || surface == WorkPlane);
}

void TIluminanciasDlg::QualityChosen(int quality)
{
    if (quality > 2)
        return;
    const int n = QualityPoints(m_tones ? int(ResultViewKind::ToneScale) : int(ResultViewKind::Values), quality);
    m_settingPoints = true;
    m_pointsX->setValue(n);
    m_pointsY->setValue(n);
    m_settingPoints = false;
}

void TIluminanciasDlg::PointsEdited()
{
    if (m_settingPoints)
        return;
    m_quality->button(3)->setChecked(true); // "a &escolha..."
}

} // namespace lumivar
