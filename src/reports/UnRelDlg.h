#pragma once
// "Relatórios": which sheets a project's report holds (a report type's preset or a
// selection of one's own) and how its pages look: borders, header and footer, shown on
// a sample page. Works on copies of the project's page and sheet records.

#include "project/OpcoesRelatorio.h"
#include "project/PaginaRelatorio.h"
#include "reports/PagePrinter.h"

#include <QDialog>
#include <QStringList>

#include <array>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QListWidget;
class QToolButton;

namespace lumivar {

class ProjectDocument;
class TPageView;

class TRelatoriosDlg : public QDialog {
    Q_OBJECT

public:
    TRelatoriosDlg(const TPaginaRelatorio& page, const TOpcoesRelatorio& options, QWidget* parent = nullptr);

    // Opens the dialog on the project's records. With OK they are written back; true
    // when the page settings or the sheet options changed (the project is then
    // modified: both are saved with it). With "Grava nas Pref." ticked the borders, header and footer go to
    // the preferences whichever button closed the dialog.
    static bool Edit(ProjectDocument& project, QWidget* parent = nullptr);

    // What the sample page shows for the "{$TITLE}" mark: the project's print-job title.
    void SetJobTitle(const QString& title);

    // The records as the dialog holds them.
    const TPaginaRelatorio& Page() const { return m_page; }
    TOpcoesRelatorio Options() const;

    // Report type (0..3) and the custom selection.
    int ReportType() const;
    void SetReportType(int type);
    const std::array<bool, kReportSheetSlots>& Selection() const { return m_selection; }
    void SetSheetChecked(int sheet, bool checked); // as a click on the item
    void SelectNone();
    void SelectAll();

    // Border bits: 15 acts on all four, one bit flips that one.
    void ToggleBorders(unsigned which);

    // Header (true) or footer sections as the header/footer dialog shows them, and back.
    std::array<QString, 3> SplitBand(bool header) const;
    // An invalid colour keeps the band's colour.
    void JoinBand(bool header, const std::array<QString, 3>& sections, const QFont& font,
                  const QColor& colour = QColor());

    // Marks a sheet that the project's report leaves out, with the reason (the end of a
    // sentence); an empty reason clears the mark.
    void SetLeftOut(int sheet, const QString& reason);

    QListWidget* SheetList() const { return m_sheets; }
    QCheckBox* SaveToPreferences() const { return m_savePrefs; }
    TPageView* Sample() const { return m_view; }
    QComboBox* ZoomBox() const { return m_zoom; }
    // What was typed into the zoom box, when Enter is pressed or the box is left.
    void ZoomTextAccepted();
    void ZoomChosen(int index);
    const TPagePrinter& SamplePrinter() const { return m_sample; }

    // Copies the borders, header and footer into the program's preferences.
    void StoreInPreferences() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildSheetsPage(QWidget* page);
    void BuildSamplePage(QWidget* page);
    void ShowSelection();
    void LoadPageSample();
    void DrawPageSample();
    void ShowBorders();
    void EditBand(bool header);
    void ShowZoom();

    TPaginaRelatorio m_page;
    TOpcoesRelatorio m_options; // the calculation fields travel through unchanged
    std::array<bool, kReportSheetSlots> m_selection{};
    QStringList m_itemTexts;
    TPagePrinter m_sample;
    bool m_loading = false;

    QButtonGroup* m_type = nullptr;
    QListWidget* m_sheets = nullptr;
    TPageView* m_view = nullptr;
    QComboBox* m_zoom = nullptr;
    std::array<QToolButton*, 5> m_borderButtons{}; // all, top, bottom, left, right
    QToolButton* m_margins = nullptr;
    QCheckBox* m_savePrefs = nullptr;
};

} // namespace lumivar
