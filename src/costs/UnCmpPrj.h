#pragma once
// The comparison of the active project's costs with another open project's: the ten
// rows of figures with the annual saving and payback time, and the amortisation chart.

#include "costs/CostComparison.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <functional>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace lumivar {

class MundoGraficoWidget;
class TAmortiGrf;
class TPrintPreviewWindow;
class TProjMDIChild;

class TCustosComp : public QDialog {
    Q_OBJECT

public:
    // active is project A; the other windows of `open` are listed as candidates for B.
    TCustosComp(TProjMDIChild* active, const QList<TProjMDIChild*>& open, QWidget* parent = nullptr);

    // "Custos C&omparativos...": with fewer than two open projects only tells so;
    // otherwise shows the comparison modally. inform replaces the message box (tests).
    static void Execute(TProjMDIChild* active, const QList<TProjMDIChild*>& open, QWidget* parent,
                        const std::function<void(const QString&)>& inform = {});
    static QString FewProjectsMessage();
    // "file -  Nº number  |   project  |   designer", the file name without path and
    // without what follows its first ".".
    static QString ProjectLabel(const TProjMDIChild* window);

    // Compares A with the index-th listed project; nothing when it is already B.
    void ChooseProject(int index);
    // "&Impressão...": the comparison as a printed document in the preview, over the
    // main window's client area, on A's page settings.
    void PrintComparison();

    const CostComparison& Comparison() const { return m_comparison; }
    TProjMDIChild* ProjectA() const { return m_projectA; }
    TProjMDIChild* ProjectB() const { return m_projectB; }
    int LastIndex() const { return m_lastIndex; }
    QComboBox* Projects() const { return m_projects; } // cbProjectos
    QTreeWidget* CostRows() const { return m_rows; } // lvCustos
    QTabWidget* Pages() const { return m_pages; } // PageControl1
    QPushButton* PrintButton() const { return m_print; } // ImprimBtn
    TAmortiGrf* Chart() const { return m_chart; }
    QWidget* ChartWidget() const;

    // Information messages, shown after a beep; replaceable (tests).
    std::function<void(const QString& text)> ShowInformation;
    // Shows the composed preview modally; replaceable (tests).
    std::function<void(TPrintPreviewWindow& preview)> ShowPreview;

private:
    void ShowRows();
    void ReturnToLastIndex();

    QPointer<TProjMDIChild> m_projectA;
    QPointer<TProjMDIChild> m_projectB;
    QList<TProjMDIChild*> m_candidates; // in the order of cbProjectos
    CostComparison m_comparison;
    int m_lastIndex = -1;
    bool m_returning = false; // the combo box is being put back: not a choice

    QTabWidget* m_pages = nullptr;
    QLineEdit* m_projA = nullptr; // eProjA
    QComboBox* m_projects = nullptr;
    QTreeWidget* m_rows = nullptr;
    QFrame* m_chartPanel = nullptr; // PainelGrf
    MundoGraficoWidget* m_chartHost = nullptr;
    TAmortiGrf* m_chart = nullptr; // owned by m_chartHost
    QPushButton* m_print = nullptr; // ImprimBtn
    bool m_compared = false; // rows show a comparison that can be printed
};

} // namespace lumivar
