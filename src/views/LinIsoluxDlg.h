#pragma once
// "Linhas Isolux": the number of isolux lines, automatic levels or ten rows of chosen
// levels (lux) with their colours.

#include "project/DadosProjecto.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace lumivar {

class TLinIsoluxDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kRows = 10;

    explicit TLinIsoluxDlg(QWidget* parent = nullptr);

    void LoadOptions(const TOpcoesIsolux& options);
    // Limits every level to the range of the chart's data, lux (a level outside draws no
    // line), and pulls values outside into it; a new number of lines then rewrites
    // the levels as round values inside the range.
    void SetLimits(double minimum, double maximum);
    TOpcoesIsolux SaveOptions() const;

    QSpinBox* sneNumLinhas = nullptr;
    QCheckBox* cbAutomatic = nullptr;
    QGroupBox* gbValCores = nullptr;
    std::array<QLabel*, kRows> Labels{};
    std::array<QSpinBox*, kRows> LevelEdits{};
    std::array<QToolButton*, kRows> ColourSquares{};
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelaBtn = nullptr;
    QPushButton* AjudaBtn = nullptr;

    // The colour of row i (0x00BBGGRR).
    std::uint32_t Colour(int row) const { return m_colours[static_cast<std::size_t>(row)]; }
    void SetColour(int row, std::uint32_t colour);

private:
    void LineCountChanged(int count);
    void ChooseColour(int row);

    std::array<std::uint32_t, kRows> m_colours{};
    bool m_hasLimits = false;
    double m_min = 0, m_max = 0;
};

} // namespace lumivar
