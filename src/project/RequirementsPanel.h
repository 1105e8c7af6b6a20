#pragma once
// The "Requisitos" panel of the summary page: the compliance check of the last
// calculation, row by row with its verdict, the grid it was judged on and the energy
// figures. The same check and texts as the report's compliance sheet.

#include <QGroupBox>

class QLabel;
class QTreeWidget;

namespace lumivar {

class ProjectDocument;

class RequirementsPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit RequirementsPanel(QWidget* parent = nullptr);

    // Judges the document's stored results with what is published for them (the patch
    // field, the cylindrical grid); without results the panel says so.
    void Update(const ProjectDocument& doc);

    QTreeWidget* Rows() const { return m_rows; }
    QLabel* Verdict() const { return m_verdict; }
    QLabel* Basis() const { return m_basis; }
    QLabel* Energy() const { return m_energy; }

private:
    QLabel* m_basis = nullptr;
    QTreeWidget* m_rows = nullptr;
    QLabel* m_energy = nullptr;
    QLabel* m_verdict = nullptr;
};

} // namespace lumivar
