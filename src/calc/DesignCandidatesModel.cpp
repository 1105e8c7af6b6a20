#include "calc/DesignCandidatesModel.h"

#include "base/TextEncoding.h"
#include "graphics/LocaleFormat.h"
#include "reports/ComplianceTexts.h"

#include <QColor>
#include <QLocale>
#include <QStringList>

namespace lumivar {

namespace {

// The same marks as the summary's "Requisitos" panel.
const QColor kPass(0, 120, 0);
const QColor kFail(190, 0, 0);
const QColor kOpen(170, 95, 0);

// A checked figure at the precision the check compares it, so the list reads as the
// summary will after the design is applied and calculated.
QString CheckedFigure(const DesignCandidate& candidate, CheckQuantity quantity, std::optional<double> value)
{
    if (!value)
        return QStringLiteral("—");
    return FormatFixed(*value, candidate.Check.Row(quantity).Decimals);
}

} // namespace

DesignCandidatesModel::DesignCandidatesModel(QObject* parent) : QAbstractTableModel(parent) {}

void DesignCandidatesModel::SetCandidates(std::vector<DesignCandidate> candidates, int years)
{
    beginResetModel();
    m_candidates = std::move(candidates);
    m_years = years;
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

QString DesignCandidatesModel::LayoutText(const AutoCountArray& array)
{
    return QStringLiteral("%1 × %2, %3°").arg(array.Cols).arg(array.Rows).arg(FormatFixed(array.Angle, 0));
}

QString DesignCandidatesModel::ResultText(const DesignCandidate& candidate)
{
    if (candidate.Pass)
        return tr("cumpre");
    QStringList failed, open;
    for (const CheckRow& row : candidate.Check.Rows) {
        if (!row.Required)
            continue;
        if (!row.Pass)
            open << ComplianceTexts::QuantityName(row.Quantity);
        else if (!*row.Pass)
            failed << ComplianceTexts::QuantityName(row.Quantity);
    }
    const EnergyFigures& energy = candidate.Check.Energy;
    if (energy.PowerDensityPass && !*energy.PowerDensityPass)
        failed << QStringLiteral("W/m²");
    if (energy.LeniPass && !*energy.LeniPass)
        failed << QStringLiteral("LENI");
    if (!failed.isEmpty())
        return tr("não cumpre: %1").arg(failed.join(QStringLiteral(", ")));
    if (!open.isEmpty())
        return tr("incompleto: %1").arg(open.join(QStringLiteral(", ")));
    return tr("não cumpre");
}

int DesignCandidatesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_candidates.size());
}

int DesignCandidatesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString DesignCandidatesModel::Text(const DesignCandidate& c, int column) const
{
    switch (column) {
    case ReferenceColumn:
        return QString::fromStdString(Cp1252ToUtf8(c.Reference));
    case CountColumn:
        return QLocale().toString(c.Count);
    case LayoutColumn:
        return LayoutText(c.Array);
    case HeightColumn:
        return FormatFixed(c.Array.Height, 2);
    case EmColumn:
        return CheckedFigure(c, CheckQuantity::Em, c.Em);
    case U0Column:
        return CheckedFigure(c, CheckQuantity::U0, c.U0);
    case UgrColumn:
        return CheckedFigure(c, CheckQuantity::Ugr, c.Ugr);
    case PowerDensityColumn:
        return FormatFixed(c.PowerDensity, 2);
    case InvestmentColumn:
        return FormatMoney(c.Investment, 0);
    case CostColumn:
        return FormatMoney(c.CostOverYears, 0);
    case ResultColumn:
        return ResultText(c);
    }
    return {};
}

QVariant DesignCandidatesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_candidates.size()))
        return {};
    const DesignCandidate& c = m_candidates[std::size_t(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return Text(c, column);
    case Qt::TextAlignmentRole:
        if (column == ReferenceColumn || column == ResultColumn)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        if (column == LayoutColumn)
            return int(Qt::AlignCenter);
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (column == ResultColumn)
            return c.Pass ? kPass : c.Check.Verdict == CheckVerdict::Incomplete ? kOpen : kFail;
        return {};
    case Qt::ToolTipRole:
        if (column == ResultColumn) {
            // Each asked row as the summary will list it.
            QStringList lines;
            for (const ComplianceRowText& row : ComplianceTexts::Rows(c.Check))
                lines << QStringLiteral("%1: %2 (%3) — %4").arg(row.Quantity, row.Achieved, row.Required, row.Result);
            return lines.join(QLatin1Char('\n'));
        }
        return {};
    default:
        return {};
    }
}

QVariant DesignCandidatesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case ReferenceColumn:
        return tr("Referência");
    case CountColumn:
        return tr("Nº");
    case LayoutColumn:
        return tr("Disposição");
    case HeightColumn:
        return tr("Altura (m)");
    case EmColumn:
        return tr("Ēm (lx)");
    case U0Column:
        return tr("U0");
    case UgrColumn:
        return tr("UGR");
    case PowerDensityColumn:
        return tr("W/m²");
    case InvestmentColumn:
        return tr("Investimento");
    case CostColumn:
        return tr("Custo em %1 anos").arg(m_years);
    case ResultColumn:
        return tr("Resultado");
    }
    return {};
}

} // namespace lumivar
