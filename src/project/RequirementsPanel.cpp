#include "project/RequirementsPanel.h"

#include "calc/ComplianceCheck.h"
#include "calc/ProjectRequirements.h"
#include "project/ProjectDocument.h"
#include "reports/ComplianceTexts.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lumivar {

namespace {

// Marks readable on any theme: the text says it, the colour only underlines it.
const QColor kPass(0, 120, 0);
const QColor kFail(190, 0, 0);
const QColor kOpen(170, 95, 0);

} // namespace

RequirementsPanel::RequirementsPanel(QWidget* parent) : QGroupBox(tr("Requisitos"), parent)
{
    setObjectName(QStringLiteral("RequirementsPanel"));
    auto* layout = new QVBoxLayout(this);
    m_basis = new QLabel(this);
    m_basis->setWordWrap(true);
    layout->addWidget(m_basis);
    m_rows = new QTreeWidget(this);
    m_rows->setRootIsDecorated(false);
    m_rows->setSelectionMode(QAbstractItemView::NoSelection);
    m_rows->setHeaderLabels(ComplianceTexts::Headings());
    m_rows->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_rows->header()->setStretchLastSection(true);
    layout->addWidget(m_rows, 1);
    m_energy = new QLabel(this);
    m_energy->setWordWrap(true);
    layout->addWidget(m_energy);
    m_verdict = new QLabel(this);
    QFont bold = m_verdict->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_verdict->setFont(bold);
    layout->addWidget(m_verdict);
}

void RequirementsPanel::Update(const ProjectDocument& doc)
{
    // What takes long (the patch field, the cylindrical grid) the window computes on
    // its worker before; it is never computed here, on the interface's thread.
    ComplianceInputs inputs = ProjectComplianceInputs(doc);
    inputs.ComputeMissing = false;
    const ComplianceResult result = CheckCompliance(doc, inputs);
    m_basis->setText(ComplianceTexts::SourceText(result) + QStringLiteral(" — ") + ComplianceTexts::GridText(result) +
                     QStringLiteral(" — ") + ComplianceTexts::MaintenanceText(doc.ProjectData));
    m_rows->clear();
    for (const ComplianceRowText& row : ComplianceTexts::Rows(result, true)) {
        auto* item = new QTreeWidgetItem(
            m_rows, QStringList{row.Quantity, row.Required, row.Achieved, row.Margin, row.Result, row.Note});
        for (int c = 1; c < 4; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(4, Qt::AlignCenter);
        if (row.Pass) {
            item->setForeground(4, *row.Pass ? kPass : kFail);
            QFont font = item->font(4);
            font.setBold(true);
            item->setFont(4, font);
        } else if (row.Asked) {
            item->setForeground(5, kOpen); // asked but not judged: the note says why
        } else {
            for (int c = 0; c < 6; ++c)
                item->setForeground(c, palette().color(QPalette::PlaceholderText));
        }
    }
    m_energy->setText(ComplianceTexts::EnergyLines(result.Energy).join(QLatin1Char('\n')));
    m_verdict->setText(tr("Veredicto: %1").arg(ComplianceTexts::VerdictText(result.Verdict)));
    QPalette p = m_verdict->palette();
    p.setColor(QPalette::WindowText, result.Verdict == CheckVerdict::Complies ? kPass
                                     : result.Verdict == CheckVerdict::Fails  ? kFail
                                                                              : kOpen);
    m_verdict->setPalette(p);
}

} // namespace lumivar
