#pragma once
// The design assistant's ranked list as a table: per candidate its reference, count,
// layout, height, the checked figures (Em, U0, UGR at the precision the requirements
// check compares them), power density, investment, cost over the years and whether it
// passes, naming the rows it fails.

#include "calc/DesignSearch.h"

#include <QAbstractTableModel>

#include <vector>

namespace lumivar {

class DesignCandidatesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        ReferenceColumn,
        CountColumn,
        LayoutColumn,
        HeightColumn,
        EmColumn,
        U0Column,
        UgrColumn,
        PowerDensityColumn,
        InvestmentColumn,
        CostColumn,
        ResultColumn,
        ColumnCount
    };

    explicit DesignCandidatesModel(QObject* parent = nullptr);

    // Shows the candidates; years names the cost column.
    void SetCandidates(std::vector<DesignCandidate> candidates, int years);
    const std::vector<DesignCandidate>& Candidates() const { return m_candidates; }

    // The text of the result column: "cumpre", or "não cumpre: U0, UGR" with the rows
    // the candidate fails, or "incompleto: UGR" with the asked rows that cannot be judged.
    static QString ResultText(const DesignCandidate& candidate);
    // "4 × 3, 90°": columns by rows and the luminaires' angle.
    static QString LayoutText(const AutoCountArray& array);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString Text(const DesignCandidate& candidate, int column) const;

    std::vector<DesignCandidate> m_candidates;
    int m_years = 0;
};

} // namespace lumivar
