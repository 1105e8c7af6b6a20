#pragma once
// The options of the cylindrical illuminance view: values or tones, and the luminaires'
// outlines. The grid and the height are not chosen here: they are those the task's
// requirements are judged on, which the dialog names.

#include "calc/CylindricalIlluminance.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLabel;

namespace lumivar {

class CylindricalViewDlg : public QDialog {
    Q_OBJECT

public:
    explicit CylindricalViewDlg(const CylindricalGridPlan& plan, QWidget* parent = nullptr);

    void SetChoice(bool tones, bool showLuminaires);
    bool Tones() const;
    bool ShowLuminaires() const;

    QButtonGroup* ModeGroup() const { return m_mode; }
    QLabel* GridLabel() const { return m_grid; }

private:
    QLabel* m_grid = nullptr;
    QButtonGroup* m_mode = nullptr;
    QCheckBox* m_showLuminaires = nullptr;
};

} // namespace lumivar
