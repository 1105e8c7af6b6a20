#include "reports/PreviewWindow.h"

#include "reports/PageSetupDlg.h"
#include "reports/PageView.h"
#include "reports/PrintPreview.h"
#include "reports/ReportOutput.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivar {

namespace {

const int kZoomSteps[] = {250, 200, 175, 150, 125, 100, 75, 50, 25};
constexpr int kFitWidth = 9;
constexpr int kFitHeight = 10;
constexpr int kFitPage = 11;
constexpr int kInitialZoom = 28;

} // namespace

TPrintPreviewWindow::TPrintPreviewWindow(TPrintPreview& document, QWidget* parent)
    : QDialog(parent), m_document(document)
{
    setObjectName(QStringLiteral("TPrintPreview"));
    setWindowTitle(tr("Lumivar - %1").arg(document.DocumentTitle()));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    BuildToolbar();
    layout->addWidget(m_toolbar);

    m_view = new TPageView(this);
    layout->addWidget(m_view, 1);

    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("Panel1"));
    strip->setBackgroundRole(QPalette::Button);
    strip->setAutoFillBackground(true);
    auto* stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(6, 2, 6, 2);
    m_label = new QLabel(strip);
    m_label->setObjectName(QStringLiteral("lPaginas"));
    stripRow->addWidget(m_label);
    stripRow->addStretch();
    layout->addWidget(strip);

    Inform = [this](const QString& text) {
        QApplication::beep();
        QMessageBox::information(this, QStringLiteral("Lumivar"), text);
    };

    connect(m_view, &TPageView::PageNumberChanged, this, &TPrintPreviewWindow::UpdatePageLabel);
    connect(m_view, &TPageView::PageClicked, this, &TPrintPreviewWindow::PageClicked);

    m_view->SetZoom(kInitialZoom);
    m_margins->setChecked(m_view->ShowMargins());
    // Its first size, shrunk to the screen: on a laptop's screen a taller window would
    // put its bottom edge and the end of its page out of reach.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    QSize size(900, 1000);
    if (screen)
        size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
    resize(size);
    DocumentComposed();
    ShowZoom();
}

QAction* TPrintPreviewWindow::MakeButton(const char* name, const QString& text, const QString& tip, int icon)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(tip);
    if (icon >= 0)
        action->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(icon)));
    m_toolbar->addAction(action);
    return action;
}

void TPrintPreviewWindow::BuildToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("TBXToolbar"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    auto* first = MakeButton("xiFirst", QString(), tr("Primeira página"), QStyle::SP_MediaSkipBackward);
    auto* previous = MakeButton("xiPrev", QString(), tr("Página anterior"), QStyle::SP_MediaSeekBackward);
    m_pageBox = new QLineEdit(m_toolbar);
    m_pageBox->setObjectName(QStringLiteral("xeiPage"));
    m_pageBox->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    m_pageBox->setAlignment(Qt::AlignRight);
    m_pageBox->setToolTip(tr("Página"));
    m_toolbar->addWidget(m_pageBox);
    auto* next = MakeButton("xiNext", QString(), tr("Página seguinte"), QStyle::SP_MediaSeekForward);
    auto* last = MakeButton("xiLast", QString(), tr("Última página"), QStyle::SP_MediaSkipForward);
    m_toolbar->addSeparator();

    m_zoom = new QComboBox(m_toolbar);
    m_zoom->setObjectName(QStringLiteral("xcbiZoom"));
    m_zoom->setEditable(true);
    m_zoom->setInsertPolicy(QComboBox::NoInsert);
    for (int step : kZoomSteps)
        m_zoom->addItem(QStringLiteral("%1%").arg(step));
    m_zoom->addItem(tr("Largura da Página"));
    m_zoom->addItem(tr("Altura da Página"));
    m_zoom->addItem(tr("Toda a Página"));
    m_zoom->setMinimumContentsLength(14);
    m_zoom->setToolTip(tr("Zoom"));
    m_toolbar->addWidget(m_zoom);
    m_toolbar->addSeparator();

    m_margins = MakeButton("xiMargens", tr("Margens"), tr("Mostrar as margens"), -1);
    m_margins->setCheckable(true);
    auto* setup = MakeButton("xiPageSetup", tr("Configurar"), tr("Configurar a página"), -1);
    auto* print = MakeButton("xiImprimir", tr("Imprimir"), tr("Imprimir"), -1);
    auto* save = MakeButton("xiGravar", tr("Gravar"), tr("Gravar para ficheiro"), -1);

    m_mail = new QToolButton(m_toolbar);
    m_mail->setObjectName(QStringLiteral("xiEMail"));
    m_mail->setText(tr("E-mail"));
    m_mail->setToolTip(tr("Enviar por e-mail"));
    m_mail->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(m_mail);
    m_mailFormats = new QActionGroup(this);
    const char* const names[] = {"xiPDF", "xiEMF", "xiBMP", "xiJPG"};
    const char* const texts[] = {"PDF", "EMF", "BMP", "JPEG"};
    for (int tag = 0; tag < 4; ++tag) {
        QAction* item = menu->addAction(QString::fromLatin1(texts[tag]));
        item->setObjectName(QString::fromLatin1(names[tag]));
        item->setCheckable(true);
        item->setData(tag);
        item->setChecked(tag == m_document.MailFormat);
        m_mailFormats->addAction(item);
        connect(item, &QAction::triggered, this, [this, tag] { ChooseMailFormat(tag); });
    }
    m_mail->setMenu(menu);
    m_toolbar->addWidget(m_mail);
    m_toolbar->addSeparator();
    auto* close = MakeButton("xiSair", tr("Sair"), tr("Fechar a pré-visualização"), QStyle::SP_DialogCloseButton);

    connect(first, &QAction::triggered, this, &TPrintPreviewWindow::GoFirst);
    connect(previous, &QAction::triggered, this, &TPrintPreviewWindow::GoPrevious);
    connect(next, &QAction::triggered, this, &TPrintPreviewWindow::GoNext);
    connect(last, &QAction::triggered, this, &TPrintPreviewWindow::GoLast);
    connect(m_pageBox, &QLineEdit::returnPressed, this, &TPrintPreviewWindow::PageTextAccepted);
    // Enter or leaving the box takes what was typed.
    connect(m_zoom->lineEdit(), &QLineEdit::editingFinished, this, &TPrintPreviewWindow::ZoomTextAccepted);
    connect(m_zoom, qOverload<int>(&QComboBox::activated), this, &TPrintPreviewWindow::ZoomItemChosen);
    connect(m_margins, &QAction::triggered, this, &TPrintPreviewWindow::ToggleMargins);
    connect(setup, &QAction::triggered, this, &TPrintPreviewWindow::PageSetup);
    connect(print, &QAction::triggered, this, &TPrintPreviewWindow::Print);
    connect(save, &QAction::triggered, this, &TPrintPreviewWindow::Save);
    connect(m_mail, &QToolButton::clicked, this, &TPrintPreviewWindow::SendMail);
    connect(close, &QAction::triggered, this, &QDialog::reject);
}

void TPrintPreviewWindow::DocumentComposed()
{
    const TPagePrinter& p = m_document.ImprimPag;
    m_view->SetPages(&m_document.Pages(), &m_document.PageImagesList(), p.PageSizeMM(),
                     QRect(p.LeftOffset(), p.TopOffset(), p.UsableWidthPixels(), p.UsableHeightPixels()));
    if (m_view->CurrentPage() == 0 && m_document.PageCount() > 0)
        m_view->GoToPage(1);
    UpdatePageLabel();
}

void TPrintPreviewWindow::FitWholePage()
{
    m_view->FitPage();
    ShowZoom();
}

void TPrintPreviewWindow::UpdatePageLabel()
{
    const int current = m_view->CurrentPage();
    m_pageBox->setText(QString::number(current));
    m_label->setText(tr("Pag. %1  de %2").arg(current).arg(m_document.PageCount()));
}

void TPrintPreviewWindow::ShowZoom()
{
    m_zoom->setEditText(QStringLiteral("%1%").arg(m_view->Zoom()));
}

void TPrintPreviewWindow::PageClicked()
{
    const int zoom = m_view->Zoom();
    if (zoom == 100) {
        if (m_savedZoom != 0 && m_savedZoom != zoom)
            m_view->SetZoom(m_savedZoom);
    } else {
        m_savedZoom = zoom;
        m_view->SetZoom(100);
    }
    ShowZoom();
}

void TPrintPreviewWindow::GoFirst()
{
    if (m_view->CurrentPage() > 1)
        m_view->GoToPage(1);
}

void TPrintPreviewWindow::GoPrevious()
{
    if (m_view->CurrentPage() > 1)
        m_view->GoToPage(m_view->CurrentPage() - 1);
}

void TPrintPreviewWindow::GoNext()
{
    if (m_view->CurrentPage() < m_view->PageCount())
        m_view->GoToPage(m_view->CurrentPage() + 1);
}

void TPrintPreviewWindow::GoLast()
{
    if (m_view->CurrentPage() < m_view->PageCount())
        m_view->GoToPage(m_view->PageCount());
}

void TPrintPreviewWindow::PageTextAccepted()
{
    bool ok = false;
    int page = m_pageBox->text().trimmed().toInt(&ok);
    if (!ok)
        page = 0;
    if (page < 1) { // refused: the box shows the current page again
        QApplication::beep();
        UpdatePageLabel();
        return;
    }
    page = std::min(page, m_view->PageCount());
    if (page != m_view->CurrentPage())
        m_view->GoToPage(page);
    UpdatePageLabel();
}

void TPrintPreviewWindow::ZoomTextAccepted()
{
    // A fit typed out as the list names it works as the item.
    const int item = m_zoom->findText(m_zoom->currentText().trimmed(), Qt::MatchFixedString);
    if (item >= kFitWidth) {
        ZoomItemChosen(item);
        return;
    }
    const std::optional<int> zoom = ZoomFromText(m_zoom->currentText());
    if (!zoom) { // refused: the zoom stays as it was
        QApplication::beep();
    } else if (*zoom != m_view->Zoom()) {
        m_view->SetZoom(*zoom);
    }
    ShowZoom();
}

void TPrintPreviewWindow::ZoomItemChosen(int index)
{
    if (index >= 0 && index < kFitWidth)
        m_view->SetZoom(kZoomSteps[index]);
    else if (index == kFitWidth)
        m_view->FitWidth();
    else if (index == kFitHeight)
        m_view->FitHeight();
    else if (index == kFitPage)
        m_view->FitPage();
    m_view->viewport()->update();
    ShowZoom();
}

void TPrintPreviewWindow::ToggleMargins()
{
    m_view->SetShowMargins(!m_view->ShowMargins());
    m_margins->setChecked(m_view->ShowMargins());
}

void TPrintPreviewWindow::PageSetup()
{
    TPagePrinter& p = m_document.ImprimPag;
    double top = p.MarginTop, bottom = p.MarginBottom, left = p.MarginLeft, right = p.MarginRight;
    bool landscape = p.Orientation() == QPageLayout::Landscape;
    bool confirmed = false;
    if (EditPageSetup) {
        confirmed = EditPageSetup(top, bottom, left, right, landscape);
    } else {
        TPageSetupDlg dialog(p.Unit() == MeasureUnit::Millimetres, this);
        dialog.SetMargins(top, bottom, left, right);
        dialog.SetLandscape(landscape);
        confirmed = dialog.exec() == QDialog::Accepted;
        top = dialog.MarginTop();
        bottom = dialog.MarginBottom();
        left = dialog.MarginLeft();
        right = dialog.MarginRight();
        landscape = dialog.Landscape();
    }
    if (!confirmed)
        return;
    p.MarginTop = top;
    p.MarginBottom = bottom;
    p.MarginLeft = left;
    p.MarginRight = right;
    p.SetOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const int page = m_view->CurrentPage();
    m_document.Recompose();
    DocumentComposed();
    m_view->GoToPage(page); // the page may no longer exist: then the view stays where it is
    UpdatePageLabel();
}

void TPrintPreviewWindow::Print()
{
    if (m_document.PageCount() == 0) {
        Inform(tr("!! Não há nada para imprimir !!"));
        return;
    }
    const bool printed = PrintHook ? PrintHook() : PrintWithDialog(m_document, this);
    if (!printed)
        Inform(tr("Foi cancelada a impressão."));
}

void TPrintPreviewWindow::Save()
{
    SaveToFile(m_document, this, false);
}

void TPrintPreviewWindow::SendMail()
{
    SendByEmail(m_document, this, false);
    activateWindow();
}

void TPrintPreviewWindow::ChooseMailFormat(int format)
{
    m_document.MailFormat = format;
    for (QAction* item : m_mailFormats->actions())
        item->setChecked(item->data().toInt() == format);
    m_mail->click();
}

void TPrintPreviewWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_view->viewport()->update();
}

} // namespace lumivar
