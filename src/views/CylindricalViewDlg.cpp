#include "views/CylindricalViewDlg.h"

#include "calc/DialogButtons.h"
#include "graphics/LocaleFormat.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lumivar {

CylindricalViewDlg::CylindricalViewDlg(const CylindricalGridPlan& plan, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CylindricalViewDlg"));
    setWindowTitle(tr("Iluminância cilíndrica"));
    auto* layout = new QVBoxLayout(this);
    m_grid = new QLabel(tr("Ēz, luz directa e reflectida, a %1 m do pavimento, na grelha %2 × %3 em que a "
                           "verificação de requisitos a avalia.")
                            .arg(FormatFixed(plan.Height, 2))
                            .arg(plan.PointsX)
                            .arg(plan.PointsY),
                        this);
    m_grid->setWordWrap(true);
    layout->addWidget(m_grid);

    auto* box = new QGroupBox(tr("Apresentação"), this);
    auto* boxLayout = new QVBoxLayout(box);
    m_mode = new QButtonGroup(this);
    const QString modes[] = {tr("&Valores"), tr("&Escala de tons")};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QRadioButton(modes[i], box);
        button->setObjectName(QStringLiteral("rbMode%1").arg(i));
        m_mode->addButton(button, i);
        boxLayout->addWidget(button);
    }
    layout->addWidget(box);
    m_showLuminaires = new QCheckBox(tr("M&ostra os aparelhos no plano"), this);
    m_showLuminaires->setObjectName(QStringLiteral("cbMostrar"));
    layout->addWidget(m_showLuminaires);

    const DialogButtons buttons = MakeDialogButtons(this);
    buttons.Ok->setEnabled(true);
    layout->addLayout(buttons.Row);
    SetChoice(false, true);
}

void CylindricalViewDlg::SetChoice(bool tones, bool showLuminaires)
{
    m_mode->button(tones ? 1 : 0)->setChecked(true);
    m_showLuminaires->setChecked(showLuminaires);
}

bool CylindricalViewDlg::Tones() const
{
    return m_mode->checkedId() == 1;
}

bool CylindricalViewDlg::ShowLuminaires() const
{
    return m_showLuminaires->isChecked();
}

} // namespace lumivar
