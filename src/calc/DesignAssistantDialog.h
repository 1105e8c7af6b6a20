#pragma once
// "Assistente de projecto": the candidate references (the project's own and any read
// from photometric files), the requirement (the project's own or values typed in), the
// layouts to try and the objective; "Procurar" runs the search in a worker with its
// progress, Esc or "Parar" stops it with the best found so far kept, and the ranked
// list shows each candidate's figures and what it fails. "Aplicar" puts the chosen
// candidate into the project as one history entry.

#include "base/Result.h"
#include "calc/DesignSearch.h"
#include "photometry/UnLumDlg.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;

namespace lumivar {

class DesignCandidatesModel;
class DesignSearchRunner;
class TUndoRedoList;

class DesignAssistantDialog : public QDialog {
    Q_OBJECT

public:
    // The inputs start from the document's defaults; the document must outlive the
    // dialog and is only read until Apply.
    explicit DesignAssistantDialog(const ProjectDocument& document, QWidget* parent = nullptr);
    ~DesignAssistantDialog() override;

    // Opens the dialog on the document and, on "Aplicar", puts the chosen candidate into
    // it, recorded in history when given. True when a design was applied.
    static bool Run(ProjectDocument& document, QWidget* parent, TUndoRedoList* history = nullptr);

    // The search's options as the inputs give them now.
    DesignSearchOptions Options() const;
    // "Procurar": starts the search; false (and the status says why) when no candidate
    // is checked or a search runs already.
    bool Search();
    // "Parar" and Esc while searching: the search stops and hands back its best so far.
    void Stop();
    bool IsSearching() const;
    // Blocks until a running search ended and its result is shown.
    void WaitForSearch();
    // The last search's result and the options it ran with.
    const DesignSearchResult& SearchResult() const { return m_result; }
    const DesignSearchOptions& SearchedOptions() const { return m_searched; }
    // The candidate chosen in the list; null when none.
    const DesignCandidate* Chosen() const;
    // What "Aplicar" does to the document: the chosen candidate's layout replaces the
    // luminaires (its reference added when new) as one history entry.
    Status Apply(ProjectDocument& document, TUndoRedoList* history) const;

    // Adds the reference of a photometric file or GLDF container (its variant) to the
    // candidates, checked; false (after the error message) when it cannot be read.
    bool AddCandidateFile(const QString& file, int variant = 0);

    // Hooks: the file "Adicionar..." reads (by default the luminaire file browser), and
    // how a file that cannot be read is told.
    std::function<TLuminDlg::ChosenFile(QWidget* parent)> ChooseFile;
    std::function<void(const QString& text)> ShowError;

    QListWidget* ReferenceList = nullptr; // checkable: the candidates to try
    QPushButton* AddButton = nullptr;
    QRadioButton* ProjectRequirementChoice = nullptr;
    QLabel* ProjectRequirementText = nullptr;
    QRadioButton* ValuesChoice = nullptr;
    QSpinBox* EmBox = nullptr;
    QDoubleSpinBox* U0Box = nullptr; // 0 shows "—": not asked
    QDoubleSpinBox* UgrBox = nullptr; // 0 shows "—": not asked
    QDoubleSpinBox* LowestHeightBox = nullptr;
    QDoubleSpinBox* HeightStepBox = nullptr;
    QCheckBox* BothOrientationsBox = nullptr;
    QComboBox* ObjectiveBox = nullptr; // a DesignObjective
    QSpinBox* YearsBox = nullptr;
    QPushButton* SearchButton = nullptr;
    QPushButton* StopButton = nullptr;
    QProgressBar* Progress = nullptr;
    QLabel* StatusLabel = nullptr;
    QTableView* CandidateTable = nullptr;
    DesignCandidatesModel* Candidates = nullptr;
    QPushButton* ApplyButton = nullptr;
    QPushButton* CloseButton = nullptr;

public slots:
    // Esc and the window's close box stop a running search and keep the dialog open;
    // otherwise they close it.
    void reject() override;

private:
    void Build();
    QWidget* BuildReferences();
    QWidget* BuildRequirements();
    QWidget* BuildLayouts();
    QWidget* BuildObjective();
    void AddReferenceItem(TRefLuminaria reference, const QString& origin);
    void SearchFinished(const DesignSearchResult& result);
    // The status above the list: text (in red and bold when alarm), then detail.
    void ShowStatus(const QString& text, bool alarm, const QString& detail = QString());
    void UpdateButtons();
    void UpdateInputs();

    const ProjectDocument& m_document;
    DesignSearchOptions m_defaults;
    std::vector<TRefLuminaria> m_references; // one per row of ReferenceList
    DesignSearchOptions m_searched;
    DesignSearchResult m_result;
    DesignSearchRunner* m_runner = nullptr;
    QList<QWidget*> m_inputs; // disabled while the search runs
};

} // namespace lumivar
