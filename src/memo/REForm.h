#pragma once
// The descriptive memo editor: a small word processor over a QTextEdit holding the
// memo assembled from the description catalogue for a project's luminaire
// families. The user edits it, saves it as RTF or plain text, and opens other files.

#include "base/RtfReader.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QTextCharFormat;
class QTextEdit;
class QToolBar;

namespace lumivar {

class ProjectDocument;
class TProjMDIChild;
class TRuler;

class TRichEditForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TRichEditForm(QWidget* parent = nullptr);
    ~TRichEditForm() override;

    // The project window the memo belongs to (its page frame when printed).
    void BindProject(TProjMDIChild* project);
    // Where the open and save dialogs start: the projects folder of the frame (through
    // the bound project window), else the user's documents folder.
    QString StartFolder() const;

    // The largest font size the size box takes, in points.
    static constexpr int kMaxFontSize = 1638;

    // Fills the editor with the memo of the project's luminaire families and puts the
    // caret at the start.
    void Assemble(const ProjectDocument& project);

    // Shows the window modally over the given screen rectangle and returns when it closes.
    void ShowModal(const QRect& globalArea);

    // Sets the document's name and the caption "name - application".
    void SetDocumentName(const QString& name);
    const QString& DocumentName() const { return m_documentName; }
    // Loads a memo file into the editor; false (after telling the user) when it
    // could not be read, and the editor is left as it was.
    bool LoadDocument(const QString& fileName);
    // Asks to save a modified memo; false when the user cancelled (or the save did not
    // happen), and the command that asked is then to stop.
    bool AskToSave();

    // The commands of the file menu; the saves return whether the memo was written.
    void FileNew();
    void FileOpen();
    bool FileSave();
    bool FileSaveAs();

    QTextEdit* Editor = nullptr;
    TRuler* Ruler = nullptr;
    QToolBar* tbTools = nullptr;
    QToolBar* tbFormat = nullptr;
    QComboBox* xcbiFontName = nullptr;
    QComboBox* xcbiFontSize = nullptr;
    QAction* aNew = nullptr;
    QAction* aOpen = nullptr;
    QAction* aSave = nullptr;
    QAction* aSaveAs = nullptr;
    QAction* aPreview = nullptr;
    QAction* aPrint = nullptr;
    QAction* aUndo = nullptr;
    QAction* aCut = nullptr;
    QAction* aCopy = nullptr;
    QAction* aPaste = nullptr;
    QAction* aSelectAll = nullptr;
    QAction* aFont = nullptr;
    QAction* aParagraph = nullptr;
    QAction* aBold = nullptr;
    QAction* aItalic = nullptr;
    QAction* aUnderline = nullptr;
    QAction* aLeftAlign = nullptr;
    QAction* aCenterAlign = nullptr;
    QAction* aRightAlign = nullptr;
    QAction* aJustify = nullptr;
    QAction* aBullets = nullptr;
    QAction* aNumbering = nullptr;
    QAction* aDecIndent = nullptr;
    QAction* aIncIndent = nullptr;
    QAction* MToolsBar = nullptr; // "Barra de Ferramentas"
    QAction* MFormatBar = nullptr; // "Formatar Texto"

    // The two status panels: caret position and modified state.
    QLabel* PositionPanel = nullptr;
    QLabel* ModifiedPanel = nullptr;

    // Formatting commands, as the menus and toolbars run them.
    void ToggleBullets();
    void ToggleNumbering();
    void SetAlignment(int code); // 0 left, 1 right, 2 centre, 3 justified
    void ShowParagraphDialog();
    void ApplyFontName(const QString& name);
    void ApplyFontSize(const QString& text);
    // Refreshes the toolbars, ruler and status from the caret and selection.
    void SelectionChange();

    // "&Ver Antes..." and "&Imprimir...": the memo in the project's page frame.
    void Preview();
    void Print();
    // Binds a printed memo to the project and composes its pages.
    void PrepareDocument(class TPrnRichEdit& document);

protected:
    // Questions and file dialogs, replaceable where no one is there to answer.
    virtual QMessageBox::StandardButton Confirm(const QString& question);
    virtual QString AskSaveFileName();
    virtual QString AskOpenFileName(bool* readOnly);
    virtual void ShowError(const QString& message);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QMenu* createPopupMenu() override;

signals:
    void Closed();

private:
    QAction* MakeAction(const char* name, const QString& caption, const QString& hint,
                        const QKeySequence& shortcut = {});
    void CreateActions();
    void CreateMenus();
    void CreateToolBars();
    void FillFontNames();
    void TextChanged();
    void UpdatePaste();
    void ChangeIndent(int points);
    void ApplyCharFormat(const QTextCharFormat& format);
    void DropFiles(const QStringList& paths);

    QString m_documentName;
    QPointer<TProjMDIChild> Project;
    bool Updating = false;
    QActionGroup* m_alignGroup = nullptr;
    QAction* m_popupTools = nullptr; // "&Barra de ferramentas" in the dock's pop-up menu
    QAction* m_popupFormat = nullptr; // "&Formatar texto"
};

// "&Memória Descritiva": the memo of the project window's luminaire families in an
// editor placed over `area` (the frame's client area), shown modally.
void AssembleMemo(TProjMDIChild* project, QWidget* area);

} // namespace lumivar
