#include "memo/REForm.h"

#include "app/HelpWindow.h"
#include "app/SettingsBackend.h"
#include "base/TranslateText.h"
#include "memo/MemoAssembly.h"
#include "memo/MemoDocument.h"
#include "memo/MemoRuler.h"
#include "memo/ParagDlg.h"
#include "memo/PrnRichEdit.h"
#include "memo/Reabout.h"
#include "photometry/DescriptionCatalogue.h"
#include "project/ChildWin.h"
#include "reports/PreviewWindow.h"
#include "reports/ReportOutput.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace lumivar {

namespace {

const QString kBarsKey = QStringLiteral("MemoriaDescritiva/Barras");

// The name of a memo not yet saved.
QString Untitled()
{
    return TRichEditForm::tr("Sem nome");
}

QString ShortHint(const QString& hint)
{
    const auto bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

QString LongHint(const QString& hint)
{
    const auto bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

bool IsBullet(const QTextList* list)
{
    if (!list)
        return false;
    const QTextListFormat::Style s = list->format().style();
    return s == QTextListFormat::ListDisc || s == QTextListFormat::ListCircle || s == QTextListFormat::ListSquare;
}

// Toolbar pictures drawn here: letters for the character styles, lines for the
// alignments and lists.
QIcon LetterIcon(const QString& letter, const QFont& font)
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setFont(font);
    p.drawText(pm.rect(), Qt::AlignCenter, letter);
    return QIcon(pm);
}

QIcon LinesIcon(int kind) // 0..3 the alignments, 4 bullets, 5 numbers, 6/7 indent less/more
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    for (int i = 0; i < 5; ++i) {
        const int y = 3 + i * 3 + (i > 0 ? 1 : 0);
        const int full = 16;
        const int len = i % 2 ? 10 : full;
        int x = 2;
        if (kind == 1)
            x = 2 + full - len;
        else if (kind == 2)
            x = 2 + (full - len) / 2;
        int width = kind == 3 ? full : len;
        if (kind >= 4) {
            x = 8;
            width = 10;
            if (kind == 4) {
                p.fillRect(3, y - 1, 2, 2, Qt::black);
            } else if (kind == 5) {
                QFont f;
                f.setPixelSize(4);
                p.setFont(f);
                p.drawText(QRect(1, y - 3, 6, 6), Qt::AlignCenter, QString::number(i + 1));
            } else if (i > 0 && i < 4) {
                x = 10;
                width = 8;
            }
        }
        p.drawLine(x, y, x + width, y);
    }
    if (kind == 6 || kind == 7) {
        QPolygon arrow;
        if (kind == 6)
            arrow << QPoint(7, 7) << QPoint(7, 13) << QPoint(3, 10);
        else
            arrow << QPoint(3, 7) << QPoint(3, 13) << QPoint(7, 10);
        p.setBrush(Qt::black);
        p.drawPolygon(arrow);
    }
    return QIcon(pm);
}

// The font-name list shows each name in its own font at 12 points, with room to spare.
class FontNameDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        QFont f(index.data().toString());
        f.setPointSize(12);
        option->font = f;
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize s = QStyledItemDelegate::sizeHint(option, index);
        return {int(s.width() * 1.5) - 2, int(s.height() * 1.5)};
    }
};

// The editor: its text kept 6 pixels from the left and right edges, and files dropped
// on it handed to the window instead of pasted as their names.
class MemoEdit final : public QTextEdit {
public:
    explicit MemoEdit(QWidget* parent) : QTextEdit(parent) { setViewportMargins(6, 0, 6, 0); }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override
    {
        return !HasFiles(source) && QTextEdit::canInsertFromMimeData(source);
    }
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (HasFiles(event->mimeData()))
            event->ignore(); // the window takes it
        else
            QTextEdit::dragEnterEvent(event);
    }
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        if (HasFiles(event->mimeData()))
            event->ignore();
        else
            QTextEdit::dragMoveEvent(event);
    }

private:
    static bool HasFiles(const QMimeData* data)
    {
        if (!data || !data->hasUrls())
            return false;
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                return true;
        return false;
    }
};

} // namespace

TRichEditForm::TRichEditForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TRichEditForm"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Ruler = new TRuler(central);
    Editor = new MemoEdit(central);
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Editor->setAcceptRichText(true);
    Editor->setAutoFormatting(QTextEdit::AutoNone);
    Editor->setLocale(QLocale(QLocale::Portuguese, QLocale::Portugal));
    PrepareMemoDocument(*Editor->document());
    Editor->setCurrentFont(Editor->document()->defaultFont());
    layout->addWidget(Ruler);
    layout->addWidget(Editor);
    setCentralWidget(central);

    CreateActions();
    CreateMenus();
    CreateToolBars();

    PositionPanel = new QLabel(this);
    PositionPanel->setObjectName(QStringLiteral("PositionPanel"));
    PositionPanel->setFixedWidth(220);
    ModifiedPanel = new QLabel(this);
    ModifiedPanel->setObjectName(QStringLiteral("ModifiedPanel"));
    // Wide enough for its word in every language (never narrower than it was designed).
    ModifiedPanel->setFixedWidth(std::max(62, ModifiedPanel->fontMetrics().horizontalAdvance(tr("Modificado")) +
                                                  2 * ModifiedPanel->margin() + 8));
    ModifiedPanel->setAlignment(Qt::AlignCenter);
    // Hints replace the panels while they are shown (QMainWindow's status tips).
    statusBar()->addWidget(PositionPanel);
    statusBar()->addWidget(ModifiedPanel);

    connect(Editor, &QTextEdit::cursorPositionChanged, this, &TRichEditForm::SelectionChange);
    connect(Editor, &QTextEdit::selectionChanged, this, &TRichEditForm::SelectionChange);
    connect(Editor, &QTextEdit::currentCharFormatChanged, this, &TRichEditForm::SelectionChange);
    connect(Editor->document(), &QTextDocument::modificationChanged, this, &TRichEditForm::TextChanged);
    connect(Editor->document(), &QTextDocument::contentsChanged, this, &TRichEditForm::TextChanged);
    connect(Editor, &QTextEdit::undoAvailable, this, &TRichEditForm::TextChanged);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TRichEditForm::UpdatePaste);
    connect(Ruler, &TRuler::IndentsDragged, this, [this](const MemoIndents& indents) {
        QTextCursor c = Editor->textCursor();
        SetIndents(c, indents);
        SelectionChange();
    });

    setAcceptDrops(true);
    SetDocumentName(Untitled());
    FillFontNames();
    SettingsBackend backend;
    restoreState(backend.Settings().value(kBarsKey).toByteArray());
    MToolsBar->setChecked(!tbTools->isHidden());
    MFormatBar->setChecked(!tbFormat->isHidden());
    SelectionChange();
    TextChanged();
    UpdatePaste();
}

TRichEditForm::~TRichEditForm()
{
    SettingsBackend backend;
    backend.Settings().setValue(kBarsKey, saveState());
}

QAction* TRichEditForm::MakeAction(const char* name, const QString& caption, const QString& hint,
                                   const QKeySequence& shortcut)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setToolTip(ShortHint(hint));
    action->setStatusTip(LongHint(hint));
    return action;
}

void TRichEditForm::CreateActions()
{
    QStyle* st = style();
    aNew = MakeAction("aNew", tr("&Novo"), tr("Novo|Cria um novo ficheiro"), QKeySequence(tr("Ctrl+N")));
    aNew->setIcon(st->standardIcon(QStyle::SP_FileIcon));
    connect(aNew, &QAction::triggered, this, &TRichEditForm::FileNew);
    aOpen = MakeAction("aOpen", tr("&Abrir..."), tr("Abrir|Abre um ficheiro já existente"), QKeySequence(tr("Ctrl+O")));
    aOpen->setIcon(st->standardIcon(QStyle::SP_DialogOpenButton));
    connect(aOpen, &QAction::triggered, this, &TRichEditForm::FileOpen);
    aSave = MakeAction("aSave", tr("&Grava"), tr("Grava|Grava o ficheiro actual"), QKeySequence(tr("Ctrl+S")));
    aSave->setIcon(st->standardIcon(QStyle::SP_DialogSaveButton));
    connect(aSave, &QAction::triggered, this, [this] { FileSave(); });
    aSaveAs = MakeAction("aSaveAs", tr("Grava &Como..."), tr("Grava Como|Grava com um novo nome"));
    connect(aSaveAs, &QAction::triggered, this, [this] { FileSaveAs(); });
    aPreview = MakeAction("aPreview", tr("&Ver Antes..."), tr("Ver Antes|Ver uma previsão da impresão"));
    aPreview->setIcon(st->standardIcon(QStyle::SP_FileDialogContentsView));
    connect(aPreview, &QAction::triggered, this, &TRichEditForm::Preview);
    aPrint =
        MakeAction("aPrint", tr("&Imprimir..."), tr("Imprimir|Imprime o ficheiro actual"), QKeySequence(tr("Ctrl+P")));
    connect(aPrint, &QAction::triggered, this, &TRichEditForm::Print);

    aUndo = MakeAction("aUndo", tr("&Anular"), tr("Anular|Anula a última acção"), QKeySequence(tr("Ctrl+Z")));
    aUndo->setIcon(st->standardIcon(QStyle::SP_ArrowBack));
    connect(aUndo, &QAction::triggered, Editor, &QTextEdit::undo);
    aCut = MakeAction("aCut", tr("&Corta"), tr("Corta|Corta o que estiver seleccionado para a area de transferência"),
                      QKeySequence(tr("Ctrl+X")));
    connect(aCut, &QAction::triggered, Editor, &QTextEdit::cut);
    aCopy = MakeAction("aCopy", tr("C&opia"), tr("Copia|Copia o que estiver seleccionado para a area de transferência"),
                       QKeySequence(tr("Ctrl+C")));
    connect(aCopy, &QAction::triggered, Editor, &QTextEdit::copy);
    aPaste = MakeAction("aPaste", tr("Col&a"), tr("Cola|Cola o conteúdo da area de transferência"),
                        QKeySequence(tr("Ctrl+V")));
    connect(aPaste, &QAction::triggered, Editor, &QTextEdit::paste);
    aSelectAll =
        MakeAction("aSelectAll", tr("&Selecciona Tudo"), tr("Selecciona todo o texto"), QKeySequence(tr("Ctrl+A")));
    connect(aSelectAll, &QAction::triggered, Editor, &QTextEdit::selectAll);
    for (QAction* a : {aUndo, aCut, aCopy, aPaste, aSelectAll})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    aFont = MakeAction("aFont", tr("&Fonte..."), tr("As fontes de letra"));
    connect(aFont, &QAction::triggered, this, [this] {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, Editor->currentFont(), this, tr("Fonte"));
        if (ok) {
            QTextCharFormat f;
            f.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
            ApplyCharFormat(f);
        }
        Editor->setFocus();
    });
    aParagraph = MakeAction("aParagraph", tr("&Parágrafo..."), tr("O tipo de parágrafo"));
    connect(aParagraph, &QAction::triggered, this, &TRichEditForm::ShowParagraphDialog);

    QFont bold;
    bold.setBold(true);
    bold.setPixelSize(14);
    aBold = MakeAction("aBold", tr("Bold"), tr("Negrito"), QKeySequence::Bold);
    aBold->setIcon(LetterIcon(tr("N", "letter on the bold button"), bold));
    QFont italic;
    italic.setItalic(true);
    italic.setPixelSize(14);
    aItalic = MakeAction("aItalic", tr("Italic"), tr("Itálico"), QKeySequence::Italic);
    aItalic->setIcon(LetterIcon(tr("I", "letter on the italic button"), italic));
    QFont underline;
    underline.setUnderline(true);
    underline.setPixelSize(14);
    aUnderline = MakeAction("aUnderline", tr("Underline"), tr("Sublinhado"), QKeySequence::Underline);
    aUnderline->setIcon(LetterIcon(tr("S", "letter on the underline button"), underline));
    for (QAction* a : {aBold, aItalic, aUnderline})
        a->setCheckable(true);
    connect(aBold, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontWeight(on ? QFont::Bold : QFont::Normal);
        ApplyCharFormat(f);
    });
    connect(aItalic, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontItalic(on);
        ApplyCharFormat(f);
    });
    connect(aUnderline, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontUnderline(on);
        ApplyCharFormat(f);
    });

    aLeftAlign = MakeAction("aLeftAlign", tr("Left Align"), tr("Alinhado a Esquerda"));
    aLeftAlign->setIcon(LinesIcon(0));
    aCenterAlign = MakeAction("aCenterAlign", tr("Center Align"), tr("Centrado"));
    aCenterAlign->setIcon(LinesIcon(2));
    aRightAlign = MakeAction("aRightAlign", tr("Right Align"), tr("Alinhado a Direita"));
    aRightAlign->setIcon(LinesIcon(1));
    aJustify = MakeAction("aJustify", tr("Justify"), tr("Justificar"));
    aJustify->setIcon(LinesIcon(3));
    m_alignGroup = new QActionGroup(this);
    const std::pair<QAction*, int> alignments[] = {{aLeftAlign, 0}, {aRightAlign, 1}, {aCenterAlign, 2}, {aJustify, 3}};
    for (const auto& [action, code] : alignments) {
        action->setCheckable(true);
        m_alignGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, code = code] { SetAlignment(code); });
    }

    aBullets = MakeAction("aBullets", tr("&Marcas"), tr("Marcas|Activa ou desliga as marcas"));
    aBullets->setIcon(LinesIcon(4));
    aBullets->setCheckable(true);
    connect(aBullets, &QAction::triggered, this, &TRichEditForm::ToggleBullets);
    aNumbering = MakeAction("aNumbering", tr("&Numerações"), tr("Numerações|Activa ou desliga numerações"));
    aNumbering->setIcon(LinesIcon(5));
    aNumbering->setCheckable(true);
    connect(aNumbering, &QAction::triggered, this, &TRichEditForm::ToggleNumbering);
    aDecIndent = MakeAction("aDecIndent", tr("Dec Indent"), tr("Decrementa Indentação"));
    aDecIndent->setIcon(LinesIcon(6));
    connect(aDecIndent, &QAction::triggered, this, [this] { ChangeIndent(-36); });
    aIncIndent = MakeAction("aIncIndent", tr("Inc Indent"), tr("Incrementa Indentação"));
    aIncIndent->setIcon(LinesIcon(7));
    connect(aIncIndent, &QAction::triggered, this, [this] { ChangeIndent(36); });
}

void TRichEditForm::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&Ficheiro"));
    file->addActions({aNew, aOpen, aSave, aSaveAs});
    file->addSeparator();
    file->addActions({aPreview, aPrint});
    file->addSeparator();
    QAction* quit = file->addAction(tr("&Sair"));
    quit->setObjectName(QStringLiteral("MSair"));
    quit->setStatusTip(tr("Sair desta aplicação"));
    connect(quit, &QAction::triggered, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(tr("&Edita"));
    edit->addActions({aUndo, aCut, aCopy, aPaste, aSelectAll});

    QMenu* view = menuBar()->addMenu(tr("&Visualiza"));
    MToolsBar = view->addAction(tr("Barra de Ferramentas"));
    MToolsBar->setObjectName(QStringLiteral("MToolsBar"));
    MFormatBar = view->addAction(tr("Formatar Texto"));
    MFormatBar->setObjectName(QStringLiteral("MFormatBar"));
    m_popupTools = new QAction(tr("&Barra de ferramentas"), this);
    m_popupFormat = new QAction(tr("&Formatar texto"), this);
    for (QAction* a : {MToolsBar, MFormatBar, m_popupTools, m_popupFormat}) {
        a->setCheckable(true);
        a->setChecked(true);
    }

    QMenu* format = menuBar()->addMenu(tr("For&matar"));
    format->addActions({aFont, aParagraph, aBullets, aNumbering});

    QMenu* help = menuBar()->addMenu(tr("&Ajuda"));
    connect(help->addAction(tr("&Conteúdos")), &QAction::triggered, this,
            [] { ShowHelp(QStringLiteral("memoria-descritiva")); });
    connect(help->addAction(tr("&Procurar por Ajuda em...")), &QAction::triggered, this,
            [] { HelpWindow::Shared()->ShowIndex(); });
    connect(help->addAction(tr("C&omo obter Ajuda")), &QAction::triggered, this,
            [] { ShowHelp(QStringLiteral("como-obter-ajuda")); });
    QAction* about = help->addAction(tr("&Acerca..."));
    about->setObjectName(QStringLiteral("MAcerca"));
    connect(about, &QAction::triggered, this, [this] {
        TREAboutBox box(this);
        box.exec();
    });
}

void TRichEditForm::CreateToolBars()
{
    tbTools = addToolBar(tr("Barra de Ferramentas"));
    tbTools->setObjectName(QStringLiteral("tbTools"));
    tbTools->addActions({aNew, aOpen, aSave});
    tbTools->addSeparator();
    tbTools->addActions({aPreview, aPrint});
    tbTools->addSeparator();
    tbTools->addActions({aCut, aCopy, aPaste, aUndo});

    addToolBarBreak();
    tbFormat = addToolBar(tr("Formatar texto"));
    tbFormat->setObjectName(QStringLiteral("tbFormat"));
    xcbiFontName = new QComboBox(tbFormat);
    xcbiFontName->setObjectName(QStringLiteral("xcbiFontName"));
    // Editable, so that a font this system lacks still shows its name.
    xcbiFontName->setEditable(true);
    xcbiFontName->setInsertPolicy(QComboBox::NoInsert);
    xcbiFontName->setMinimumContentsLength(18);
    xcbiFontName->setItemDelegate(new FontNameDelegate(xcbiFontName));
    xcbiFontName->setToolTip(tr("Tipo de letra"));
    tbFormat->addWidget(xcbiFontName);
    xcbiFontSize = new QComboBox(tbFormat);
    xcbiFontSize->setObjectName(QStringLiteral("xcbiFontSize"));
    xcbiFontSize->setEditable(true);
    xcbiFontSize->setInsertPolicy(QComboBox::NoInsert);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        xcbiFontSize->addItem(QString::number(size));
    xcbiFontSize->setCurrentText(QStringLiteral("12"));
    xcbiFontSize->setMinimumContentsLength(3);
    xcbiFontSize->setToolTip(tr("Tamanho da letra"));
    tbFormat->addWidget(xcbiFontSize);
    tbFormat->addSeparator();
    tbFormat->addActions({aBold, aItalic, aUnderline});
    tbFormat->addSeparator();
    tbFormat->addActions({aLeftAlign, aCenterAlign, aRightAlign, aJustify});
    tbFormat->addSeparator();
    tbFormat->addActions({aBullets, aNumbering, aDecIndent, aIncIndent});

    connect(xcbiFontName, &QComboBox::textActivated, this, &TRichEditForm::ApplyFontName);
    // A size chosen from the list applies at once; a typed one when it is accepted. The
    // box activates only the sizes of its list: any other typed size is taken here.
    connect(xcbiFontSize, &QComboBox::textActivated, this, &TRichEditForm::ApplyFontSize);
    connect(xcbiFontSize->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        const QString typed = xcbiFontSize->currentText();
        if (xcbiFontSize->findText(typed.trimmed()) < 0)
            ApplyFontSize(typed);
    });

    // The view items and their twins in the dock's pop-up menu follow the bars, also
    // when a bar is closed with its own button.
    const auto bind = [this](QToolBar* bar, QAction* item, QAction* twin) {
        for (QAction* a : {item, twin})
            connect(a, &QAction::triggered, this, [bar](bool on) { bar->setVisible(on); });
        connect(bar, &QToolBar::visibilityChanged, this, [this, bar, item, twin] {
            if (!isVisible() && !bar->isHidden())
                return; // the window itself is being hidden
            const bool shown = !bar->isHidden();
            item->setChecked(shown);
            twin->setChecked(shown);
        });
    };
    bind(tbTools, MToolsBar, m_popupTools);
    bind(tbFormat, MFormatBar, m_popupFormat);
}

QMenu* TRichEditForm::createPopupMenu()
{
    auto* menu = new QMenu(this);
    menu->addActions({m_popupTools, m_popupFormat});
    return menu;
}

void TRichEditForm::FillFontNames()
{
    const QSignalBlocker block(xcbiFontName);
    xcbiFontName->clear();
    for (const QString& family : QFontDatabase::families())
        if (!family.startsWith(QStringLiteral("WST_")))
            xcbiFontName->addItem(family);
    xcbiFontName->setCurrentText(QStringLiteral("Times New Roman"));
}

void TRichEditForm::BindProject(TProjMDIChild* project)
{
    Project = project;
}

QString TRichEditForm::StartFolder() const
{
    // Memos are kept with the projects, not beside the program (which a user may not
    // even be allowed to write to).
    if (Project && Project->ProjectsFolder) {
        const QString folder = Project->ProjectsFolder();
        if (!folder.isEmpty())
            return folder;
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void TRichEditForm::Assemble(const ProjectDocument& project)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SetRichText(*Editor->document(), AssembleMemoText(MemoReferences(project), AppDescriptionCatalogue()));
    QTextCursor c(Editor->document());
    c.movePosition(QTextCursor::Start);
    Editor->setTextCursor(c);
    Editor->document()->clearUndoRedoStacks();
    Editor->document()->setModified(false);
    QApplication::restoreOverrideCursor();
    SelectionChange();
    TextChanged();
}

void TRichEditForm::ShowModal(const QRect& globalArea)
{
    if (globalArea.isValid())
        setGeometry(globalArea);
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &TRichEditForm::Closed, &loop, &QEventLoop::quit);
    show();
    loop.exec();
}

void TRichEditForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    SelectionChange();
    TextChanged();
    Editor->setFocus();
    UpdatePaste();
}

void TRichEditForm::closeEvent(QCloseEvent* event)
{
    if (!AskToSave()) {
        event->ignore();
        return;
    }
    event->accept();
    emit Closed();
}

void TRichEditForm::SetDocumentName(const QString& name)
{
    m_documentName = name;
    const QString title = QGuiApplication::applicationDisplayName().isEmpty()
                              ? QStringLiteral("Lumivar")
                              : QGuiApplication::applicationDisplayName();
    setWindowTitle(QStringLiteral("%1 - %2").arg(QFileInfo(name).fileName(), title));
}

bool TRichEditForm::LoadDocument(const QString& fileName)
{
    QTextDocument loaded;
    PrepareMemoDocument(loaded);
    const Status status = LoadMemoFile(loaded, fileName);
    if (!status) {
        ShowError(TranslateText(status.Text()));
        return false;
    }
    // Into the editor's own document, so that the editor's state follows it.
    QTextDocument* doc = Editor->document();
    SetRichText(*doc, RichTextOf(loaded));
    doc->clearUndoRedoStacks();
    doc->setModified(false);
    Editor->moveCursor(QTextCursor::Start);
    SetDocumentName(fileName);
    Editor->setFocus();
    ModifiedPanel->clear();
    SelectionChange();
    return true;
}

bool TRichEditForm::AskToSave()
{
    if (!Editor->document()->isModified())
        return true;
    switch (Confirm(tr("Gravar as alterações do %1?").arg(m_documentName))) {
    case QMessageBox::Yes:
        // A save that did not happen (its name dialog cancelled, the file not written)
        // stops the command too: going on would throw the edits away.
        return FileSave();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void TRichEditForm::FileNew()
{
    if (!AskToSave())
        return;
    SetDocumentName(Untitled());
    Editor->clear();
    Editor->setCurrentFont(Editor->document()->defaultFont());
    Editor->document()->clearUndoRedoStacks();
    Editor->document()->setModified(false);
    SelectionChange();
}

void TRichEditForm::FileOpen()
{
    if (!AskToSave())
        return;
    bool readOnly = false;
    const QString name = AskOpenFileName(&readOnly);
    if (name.isEmpty())
        return;
    if (LoadDocument(name))
        Editor->setReadOnly(readOnly);
}

bool TRichEditForm::FileSave()
{
    if (m_documentName == Untitled())
        return FileSaveAs();
    const Status status = SaveMemoFile(*Editor->document(), m_documentName);
    if (!status) {
        ShowError(TranslateText(status.Text()));
        return false;
    }
    Editor->document()->setModified(false);
    return true;
}

bool TRichEditForm::FileSaveAs()
{
    const QString name = AskSaveFileName();
    if (name.isEmpty())
        return false;
    if (QFileInfo::exists(name) && Confirm(tr("OK para sobrepor %1").arg(name)) != QMessageBox::Yes)
        return false;
    const Status status = SaveMemoFile(*Editor->document(), name);
    if (!status) {
        ShowError(TranslateText(status.Text()));
        return false;
    }
    SetDocumentName(name);
    Editor->document()->setModified(false);
    return true;
}

QMessageBox::StandardButton TRichEditForm::Confirm(const QString& question)
{
    return QMessageBox::question(this, tr("Confirmação"), question,
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
}

QString TRichEditForm::AskSaveFileName()
{
    QFileDialog dialog(this, tr("Grava Como"), StartFolder(),
                       tr("Ficheiros  Rich Text (*.rtf)") + QStringLiteral(";;") + tr("Ficheiros de texto (*.txt)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(QStringLiteral("rtf"));
    if (m_documentName != Untitled())
        dialog.selectFile(m_documentName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString name = dialog.selectedFiles().constFirst();
    // The filter chosen decides the kind when the name gives none of its own.
    if (QFileInfo(name).suffix().isEmpty())
        name += dialog.selectedNameFilter().contains(QStringLiteral("*.txt")) ? QStringLiteral(".txt")
                                                                              : QStringLiteral(".rtf");
    return name;
}

QString TRichEditForm::AskOpenFileName(bool* readOnly)
{
    QFileDialog dialog(this, tr("Abrir"), StartFolder(),
                       tr("Ficheiros  Rich Text (*.rtf)") + QStringLiteral(";;") + tr("ficheiros de texto (*.txt)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    *readOnly = false;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void TRichEditForm::ShowError(const QString& message)
{
    QApplication::beep();
    QMessageBox::critical(this, windowTitle(), message);
}

void TRichEditForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TRichEditForm::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    event->acceptProposedAction();
    DropFiles(paths);
}

void TRichEditForm::DropFiles(const QStringList& paths)
{
    if (paths.isEmpty() || !AskToSave())
        return;
    LoadDocument(paths.constFirst());
}

void TRichEditForm::TextChanged()
{
    ModifiedPanel->setText(Editor->document()->isModified() ? tr("Modificado") : QString());
    aUndo->setEnabled(Editor->document()->isUndoAvailable());
}

void TRichEditForm::UpdatePaste()
{
    aPaste->setEnabled(Editor->canPaste());
}

void TRichEditForm::SelectionChange()
{
    if (Updating)
        return;
    Updating = true;
    const QTextCursor c = Editor->textCursor();
    const QTextBlock block = c.block();
    Ruler->SetIndents(IndentsOf(block));
    // A selection shows the format of its first character: the caret's own lies after the
    // selection, in the next paragraph when a whole paragraph is selected.
    QTextCharFormat f = Editor->currentCharFormat();
    if (c.hasSelection()) {
        QTextCursor first(Editor->document());
        first.setPosition(c.selectionStart() + 1);
        f = first.charFormat();
    }
    const QFont font = f.font().resolve(Editor->document()->defaultFont());
    aBold->setChecked(font.weight() >= QFont::DemiBold);
    aItalic->setChecked(font.italic());
    aUnderline->setChecked(font.underline());
    const QTextList* list = block.textList();
    aBullets->setChecked(IsBullet(list));
    aNumbering->setChecked(list && !IsBullet(list));
    const QStringList families = f.fontFamilies().toStringList();
    {
        const QSignalBlocker b1(xcbiFontName), b2(xcbiFontSize);
        xcbiFontName->setCurrentText(families.isEmpty() ? font.family() : families.front());
        const double points = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : font.pointSizeF();
        xcbiFontSize->setCurrentText(QString::number(int(std::lround(points))));
    }
    const Qt::Alignment a = block.blockFormat().alignment();
    QAction* align = (a & Qt::AlignRight)     ? aRightAlign
                     : (a & Qt::AlignHCenter) ? aCenterAlign
                     : (a & Qt::AlignJustify) ? aJustify
                                              : aLeftAlign;
    align->setChecked(true);
    const int line = block.blockNumber() + 1;
    const int column = c.positionInBlock() + 1;
    PositionPanel->setText(tr("Lin: %1   Col: %2").arg(line, 3).arg(column, 3));
    aCopy->setEnabled(c.hasSelection());
    aCut->setEnabled(c.hasSelection() && !Editor->isReadOnly());
    Updating = false;
}

void TRichEditForm::ApplyCharFormat(const QTextCharFormat& format)
{
    if (Updating)
        return;
    Editor->mergeCurrentCharFormat(format);
    SelectionChange();
}

void TRichEditForm::ApplyFontName(const QString& name)
{
    if (Updating || name.isEmpty())
        return;
    QTextCharFormat f;
    f.setFontFamilies(QStringList{name});
    ApplyCharFormat(f);
    Editor->setFocus();
}

void TRichEditForm::ApplyFontSize(const QString& text)
{
    if (Updating)
        return;
    bool ok = false;
    const int size = text.trimmed().toInt(&ok);
    if (!ok || size <= 0 || size > kMaxFontSize) {
        QApplication::beep();
        SelectionChange(); // not a size: the box shows the current one again
        return;
    }
    QTextCharFormat f;
    f.setFontPointSize(size);
    ApplyCharFormat(f);
    Editor->setFocus();
}

void TRichEditForm::SetAlignment(int code)
{
    if (Updating)
        return;
    static constexpr Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify};
    Editor->setAlignment(kAlign[std::clamp(code, 0, 3)] | Qt::AlignAbsolute);
    SelectionChange();
}

namespace {

// Takes the paragraphs the cursor touches out of their lists, their text back at the
// paragraph's own indent.
void RemoveFromLists(QTextCursor& cursor)
{
    QTextDocument* doc = cursor.document();
    QTextBlock block = doc->findBlock(cursor.selectionStart());
    const QTextBlock last = doc->findBlock(cursor.selectionEnd());
    for (;; block = block.next()) {
        if (QTextList* list = block.textList()) {
            list->remove(block);
            QTextBlockFormat bf = block.blockFormat();
            bf.setIndent(0);
            QTextCursor(block).setBlockFormat(bf);
        }
        if (block == last || !block.isValid())
            break;
    }
}

} // namespace

void TRichEditForm::ToggleBullets()
{
    if (Updating)
        return;
    QTextCursor c = Editor->textCursor();
    const bool bullets = IsBullet(c.block().textList());
    c.beginEditBlock();
    RemoveFromLists(c);
    if (!bullets) {
        QTextListFormat lf;
        lf.setStyle(QTextListFormat::ListDisc);
        lf.setIndent(1);
        c.createList(lf);
    }
    c.endEditBlock();
    SelectionChange();
}

void TRichEditForm::ToggleNumbering()
{
    if (Updating)
        return;
    QTextCursor c = Editor->textCursor();
    const QTextList* list = c.block().textList();
    const bool numbered = list && !IsBullet(list);
    c.beginEditBlock();
    RemoveFromLists(c);
    if (!numbered) {
        // A list of its own: its numbers start at 1, in figures.
        QTextListFormat lf;
        lf.setStyle(QTextListFormat::ListDecimal);
        lf.setIndent(1);
        c.createList(lf);
    }
    c.endEditBlock();
    SelectionChange();
}

void TRichEditForm::ChangeIndent(int points)
{
    if (Updating)
        return;
    QTextCursor c = Editor->textCursor();
    MemoIndents m = IndentsOf(c.block());
    m.First = std::max(0, m.First + points);
    SetIndents(c, m);
    SelectionChange();
}

void TRichEditForm::ShowParagraphDialog()
{
    if (Updating)
        return;
    QTextCursor c = Editor->textCursor();
    const QTextBlock block = c.block();
    const Qt::Alignment a = block.blockFormat().alignment();
    const int code = (a & Qt::AlignRight) ? 1 : (a & Qt::AlignHCenter) ? 2 : (a & Qt::AlignJustify) ? 3 : 0;
    TParagraphDlg dialog(this);
    dialog.SetParagraph(IndentsOf(block), code);
    if (dialog.exec() != QDialog::Accepted)
        return;
    c.beginEditBlock();
    SetIndents(c, dialog.Indents());
    c.endEditBlock();
    SetAlignment(dialog.Alignment());
    SelectionChange();
}

void TRichEditForm::PrepareDocument(TPrnRichEdit& document)
{
    if (Project)
        document.BindProject(Project->Document());
    document.ComposeCallback = [this](TPrintPreview& composer) { DrawMemo(composer, *Editor->document()); };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    document.ComposeReport();
    QApplication::restoreOverrideCursor();
}

void TRichEditForm::Preview()
{
    TPrnRichEdit document;
    PrepareDocument(document);
    TPrintPreviewWindow window(document, this);
    window.setGeometry(QRect(mapToGlobal(QPoint(0, 0)), size()));
    // Fitted once shown, when its page view has its size.
    QTimer::singleShot(0, &window, [&window] {
        window.FitWholePage();
        window.UpdatePageLabel();
    });
    window.exec();
}

void TRichEditForm::Print()
{
    TPrnRichEdit document;
    PrepareDocument(document);
    PrintWithDialog(document, this);
}

void AssembleMemo(TProjMDIChild* project, QWidget* area)
{
    if (!project)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TRichEditForm form(area ? area->window() : nullptr);
    form.setWindowFlag(Qt::Window);
    form.BindProject(project);
    form.Assemble(project->Document());
    QApplication::restoreOverrideCursor();
    const QRect rect = area ? QRect(area->mapToGlobal(QPoint(0, 0)), area->size()) : QRect();
    form.ShowModal(rect);
}

} // namespace lumivar
