#pragma once
// The paragraph dialog of the memo editor: left, right and first-line indents shown
// in centimetres and read back in millimetres, centimetres or inches, and the
// paragraph's alignment.

#include "memo/MemoIndents.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace lumivar {

class TParagraphDlg : public QDialog {
    Q_OBJECT

public:
    explicit TParagraphDlg(QWidget* parent = nullptr);

    // Fills the boxes from a paragraph's indents and alignment (0 left, 1 right,
    // 2 centre, 3 justified).
    void SetParagraph(const MemoIndents& indents, int alignment);
    // The indents read back from the boxes; a box whose text cannot be read keeps
    // the value it was opened with.
    MemoIndents Indents() const;
    int Alignment() const;

    QLineEdit* Edit1 = nullptr; // "&Esquerda"
    QLineEdit* Edit2 = nullptr; // "&Direita"
    QLineEdit* Edit3 = nullptr; // "&Primeira Linha"
    QComboBox* cbAlign = nullptr;

private:
    // The three lengths the boxes were opened with, in inches.
    double m_left = 0;
    double m_right = 0;
    double m_firstLine = 0;
};

} // namespace lumivar
