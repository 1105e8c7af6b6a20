#pragma once
// "Configurar Página": the paper's orientation and the four margins of a project's
// report pages, in the page record's measure unit. Needs no printer: the pages are laid
// out on A4 paper.

#include <QDialog>

class QDoubleSpinBox;
class QRadioButton;

namespace lumivar {

struct TPaginaRelatorio;

class TPageSetupDlg : public QDialog {
    Q_OBJECT

public:
    // `millimetres`: the margins are edited in millimetres, else in inches.
    explicit TPageSetupDlg(bool millimetres, QWidget* parent = nullptr);

    // Margins in the measure unit, rounded to hundredths of a millimetre or thousandths
    // of an inch, as the dialog holds them.
    void SetMargins(double top, double bottom, double left, double right);
    double MarginTop() const;
    double MarginBottom() const;
    double MarginLeft() const;
    double MarginRight() const;
    void SetLandscape(bool landscape);
    bool Landscape() const;

    // Edits the record's margins and orientation; true when the user confirmed and
    // something changed.
    static bool Edit(TPaginaRelatorio& page, QWidget* parent = nullptr);

    void accept() override;

private:
    bool m_millimetres;
    QRadioButton* m_portrait = nullptr;
    QRadioButton* m_landscape = nullptr;
    QDoubleSpinBox* m_top = nullptr;
    QDoubleSpinBox* m_bottom = nullptr;
    QDoubleSpinBox* m_left = nullptr;
    QDoubleSpinBox* m_right = nullptr;
};

} // namespace lumivar
