#pragma once
// The preview of a composed document: its pages one below the other, a toolbar to move
// between pages, zoom, show the margins, change the page setup, print, save to a file
// or send by e-mail, and the page label at the bottom.

#include <QDialog>

#include <functional>

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolBar;
class QToolButton;

namespace lumivar {

class TPageView;
class TPrintPreview;

class TPrintPreviewWindow : public QDialog {
    Q_OBJECT

public:
    // `document` is not owned and must outlive the window.
    explicit TPrintPreviewWindow(TPrintPreview& document, QWidget* parent = nullptr);

    TPrintPreview& Document() { return m_document; }
    TPageView* View() const { return m_view; }
    QComboBox* ZoomBox() const { return m_zoom; }
    QLineEdit* PageBox() const { return m_pageBox; }
    QLabel* PageLabel() const { return m_label; }

    // The pages changed (composed again): shows them and updates the label.
    void DocumentComposed();
    // Fits the whole page and writes the zoom into the zoom box, as a report preview
    // opens.
    void FitWholePage();

    void UpdatePageLabel();

    // The preview commands (the toolbar's buttons call these).
    void PageClicked();
    void GoFirst();
    void GoPrevious();
    void GoNext();
    void GoLast();
    void PageTextAccepted();
    void ZoomTextAccepted();
    void ZoomItemChosen(int index);
    void ToggleMargins();
    void PageSetup();
    void Print();
    void Save();
    void SendMail();
    void ChooseMailFormat(int format);

    // Replaces the page-setup dialog (tests): receives the margins and orientation and
    // returns true when confirmed with new ones.
    std::function<bool(double& top, double& bottom, double& left, double& right, bool& landscape)> EditPageSetup;
    // Replaces the print dialog and printing (tests); false when cancelled.
    std::function<bool()> PrintHook;
    // Shows an information message (tests record it instead).
    std::function<void(const QString&)> Inform;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildToolbar();
    void ShowZoom();
    QAction* MakeButton(const char* name, const QString& text, const QString& tip, int icon);

    TPrintPreview& m_document;
    TPageView* m_view = nullptr;
    QToolBar* m_toolbar = nullptr;
    QLineEdit* m_pageBox = nullptr;
    QComboBox* m_zoom = nullptr;
    QLabel* m_label = nullptr;
    QAction* m_margins = nullptr;
    QToolButton* m_mail = nullptr;
    QActionGroup* m_mailFormats = nullptr;
    int m_savedZoom = 0;
};

} // namespace lumivar
