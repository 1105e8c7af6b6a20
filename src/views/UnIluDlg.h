#pragma once
// The options of a values or tones view: the surface, the grid quality (three presets
// or a grid of one's choosing), the illuminance kind, the luminaires' outlines and the
// working-area switch.

#include "project/DadosProjecto.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace lumivar {

class TIluminanciasDlg : public QDialog {
    Q_OBJECT

public:
    // tones: the dialog serves the tone scale (counts up to 999, step 10) rather than
    // the values (1..99, step 2). hasWorkArea shows the working-area switch.
    TIluminanciasDlg(bool tones, bool hasWorkArea, QWidget* parent = nullptr);

    // Shows the settings and the surface (0 ceiling .. 5 working plane).
    void SetSettings(const TVistaResultados& settings, int surface);
    // The settings as chosen; WorkAreaOnly is false without a working area.
    TVistaResultados Settings() const;
    int Surface() const;

    QButtonGroup* PlaneGroup() const { return m_plane; }
    QButtonGroup* QualityGroup() const { return m_quality; }
    QSpinBox* PointsX() const { return m_pointsX; }
    QSpinBox* PointsY() const { return m_pointsY; }
    QComboBox* KindBox() const { return m_kind; }
    QCheckBox* ShowLuminaires() const { return m_showLuminaires; }
    QCheckBox* WorkAreaOnly() const { return m_workAreaOnly; }

private:
    void PlaneChosen(int surface);
    void QualityChosen(int quality);
    void PointsEdited();

    bool m_tones;
    bool m_hasWorkArea;
    bool m_settingPoints = false;
    QButtonGroup* m_plane = nullptr;
    QButtonGroup* m_quality = nullptr;
    QLineEdit* m_qualityCounts[3] = {};
    QSpinBox* m_pointsX = nullptr;
    QSpinBox* m_pointsY = nullptr;
    QComboBox* m_kind = nullptr;
    QCheckBox* m_showLuminaires = nullptr;
    QCheckBox* m_workAreaOnly = nullptr;
};

} // namespace lumivar
