#pragma once
// Where the sections of the working plane lie: up to five, A to E, all along the
// room's length (constant Y) or all across it (constant X), shown on a key plan.

#include "calc/PlaneGrid.h"

#include <QDialog>

#include <array>
#include <span>

class QButtonGroup;
class QDoubleSpinBox;

namespace lumivar {

class KeyPlanWidget;

class TSeccoesDlg : public QDialog {
    Q_OBJECT

public:
    explicit TSeccoesDlg(QWidget* parent = nullptr);

    // The room, its luminaires (drawn on the key plan; not owned, kept alive by the
    // caller while the dialog is open), the orientation and the positions (0: no section).
    void Setup(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires, int orientation,
               const std::array<float, kSectionCount>& positions);
    int Orientation() const;
    std::array<float, kSectionCount> Positions() const;

    QButtonGroup* OrientationGroup() const { return m_orientation; }
    QDoubleSpinBox* PositionField(int section) const { return m_fields[section]; }
    KeyPlanWidget* KeyPlan() const { return m_keyPlan; }

private:
    void Changed();

    QButtonGroup* m_orientation = nullptr;
    QDoubleSpinBox* m_fields[kSectionCount] = {};
    KeyPlanWidget* m_keyPlan = nullptr;
};

} // namespace lumivar
