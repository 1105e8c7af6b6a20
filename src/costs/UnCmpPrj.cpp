#include "costs/UnCmpPrj.h"

#include "app/HelpWindow.h"
#include "base/TextEncoding.h"
#include "base/TranslateText.h"
#include "costs/AmortiGrf.h"
#include "costs/PrnCustosComp.h"
#include "graphics/LocaleFormat.h"
#include "graphics/MundoGraficoWidget.h"
#include "project/ChildWin.h"
#include "reports/PreviewWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace lumivar {

namespace {

constexpr int kMoneyDecimals = 2;

QString Text(std::string_view cp1252)
{
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// The project's file name without its folder; a project never saved goes by its title.
QString ShortFileName(const TProjMDIChild* window)
{
    const QString path = window->FileName();
    return path.isEmpty() ? window->windowTitle() : QFileInfo(path).fileName();
}

QString Indented(const QString& name)
{
    return QStringLiteral("\n\n") + QString(12, QLatin1Char(' ')) + name + QStringLiteral("\n\n");
}

} // namespace

QString TCustosComp::FewProjectsMessage()
{
    return tr("Para se poder efectuar uma comparação de custos entre projectos, devem existir pelo menos dois "
              "projectos abertos no Lumivar.") +
           QStringLiteral("\n\n") +
           tr("Se realmente deseja efectuar uma comparação, primeiro efectue a abertura dos projectos que deseja "
              "comparar, e depois já pode seleccionar de novo esta opção.");
}

QString TCustosComp::ProjectLabel(const TProjMDIChild* window)
{
    const TDadosProjecto& p = window->Document().ProjectData;
    const QString name = ShortFileName(window).section(QLatin1Char('.'), 0, 0);
    return tr("%1 -  Nº %2  |   %3  |   %4")
        .arg(name, Text(p.Number.View()), Text(p.ProjectName.View()), Text(p.Designer.View()));
}

void TCustosComp::Execute(TProjMDIChild* active, const QList<TProjMDIChild*>& open, QWidget* parent,
                          const std::function<void(const QString&)>& inform)
{
    const auto tell = [&](const QString& text) {
        if (inform) {
            inform(text);
            return;
        }
        QApplication::beep();
        QMessageBox::information(parent, QStringLiteral("Lumivar"), text);
    };
    if (!active || open.size() < 2) {
        tell(FewProjectsMessage());
        return;
    }
    TCustosComp dialog(active, open, parent);
    if (inform)
        dialog.ShowInformation = inform;
    dialog.exec();
}

TCustosComp::TCustosComp(TProjMDIChild* active, const QList<TProjMDIChild*>& open, QWidget* parent)
    : QDialog(parent), m_projectA(active)
{
    setObjectName(QStringLiteral("CustosComp"));
    setWindowTitle(tr("Custos comparativos"));
    ShowInformation = [this](const QString& text) {
        QApplication::beep();
        QMessageBox::information(this, windowTitle(), text);
    };
    ShowPreview = [](TPrintPreviewWindow& preview) { preview.exec(); };

    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(m_pages, 1);

    // First page: the two projects and the ten rows.
    auto* costs = new QWidget(m_pages);
    costs->setObjectName(QStringLiteral("TabCustos"));
    auto* costsLayout = new QVBoxLayout(costs);
    costsLayout->addWidget(new QLabel(tr("Projecto A  (projecto activo)"), costs));
    m_projA = new QLineEdit(costs);
    m_projA->setObjectName(QStringLiteral("eProjA"));
    m_projA->setReadOnly(true);
    costsLayout->addWidget(m_projA);
    costsLayout->addWidget(new QLabel(tr("Projecto B  (projecto a comparar)"), costs));
    m_projects = new QComboBox(costs);
    m_projects->setObjectName(QStringLiteral("cbProjectos"));
    costsLayout->addWidget(m_projects);
    m_rows = new QTreeWidget(costs);
    m_rows->setObjectName(QStringLiteral("lvCustos"));
    m_rows->setRootIsDecorated(false);
    m_rows->setSelectionMode(QAbstractItemView::NoSelection);
    m_rows->setHeaderLabels({tr("Custos"), tr("Projecto A"), tr("Projecto B")});
    m_rows->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    m_rows->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    m_rows->setColumnWidth(0, 175);
    m_rows->setColumnWidth(1, 135);
    m_rows->setColumnWidth(2, 135);
    for (const ComparisonRow& row : ComparisonRows(CostComparison{})) {
        auto* item = new QTreeWidgetItem(m_rows, {TranslateText(row.CaptionText()), QString(), QString()});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The captions keep their column's width unless the font needs more.
    m_rows->header()->setStretchLastSection(false);
    m_rows->resizeColumnToContents(0);
    m_rows->setColumnWidth(0, std::max(175, m_rows->columnWidth(0)));
    m_rows->setMinimumWidth(m_rows->columnWidth(0) + 135 + 135 + 2 * m_rows->frameWidth() + 2);
    costsLayout->addWidget(m_rows, 1);
    m_pages->addTab(costs, tr("Projectos e custos"));

    // Second page: the amortisation chart, inset by 2 pixels in its panel.
    auto* chartPage = new QWidget(m_pages);
    chartPage->setObjectName(QStringLiteral("TabGrafico"));
    auto* chartLayout = new QVBoxLayout(chartPage);
    m_chartPanel = new QFrame(chartPage);
    m_chartPanel->setObjectName(QStringLiteral("PainelGrf"));
    m_chartPanel->setFrameShape(QFrame::StyledPanel);
    auto* panelLayout = new QVBoxLayout(m_chartPanel);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    auto chart = std::make_unique<TAmortiGrf>();
    m_chart = chart.get();
    m_chartHost = new MundoGraficoWidget(std::move(chart), m_chartPanel);
    m_chartHost->setAutoFillBackground(true);
    QPalette white = m_chartHost->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_chartHost->setPalette(white);
    panelLayout->addWidget(m_chartHost);
    chartLayout->addWidget(m_chartPanel);
    m_pages->addTab(chartPage, tr("Gráfico de amortização"));

    auto* buttons = new QHBoxLayout;
    m_print = new QPushButton(tr("&Impressão..."), this);
    m_print->setObjectName(QStringLiteral("ImprimBtn"));
    m_print->setToolTip(tr("Impressão dos custos comparativos"));
    m_print->setEnabled(false); // until a comparison is shown
    connect(m_print, &QPushButton::clicked, this, &TCustosComp::PrintComparison);
    auto* ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("OkBtn"));
    ok->setDefault(true);
    auto* help = new QPushButton(tr("&Ajuda"), this);
    help->setObjectName(QStringLiteral("AjudaBtn"));
    ConnectHelp(help, QStringLiteral("custos-comparativos"));
    buttons->addWidget(m_print);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    resize(560, 460);

    if (m_projectA)
        m_projA->setText(ProjectLabel(m_projectA));
    for (TProjMDIChild* window : open) {
        if (!window || window == active)
            continue;
        m_candidates.append(window);
        m_projects->addItem(ProjectLabel(window));
    }
    m_projects->setCurrentIndex(-1);
    connect(m_projects, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_returning)
            ChooseProject(index);
    });
    if (m_candidates.size() == 1) {
        m_lastIndex = 0;
        m_projects->setCurrentIndex(0); // runs the comparison at once
    }
}

QWidget* TCustosComp::ChartWidget() const
{
    return m_chartHost;
}

void TCustosComp::ReturnToLastIndex()
{
    m_returning = true;
    m_projects->setCurrentIndex(m_lastIndex);
    m_returning = false;
}

void TCustosComp::ChooseProject(int index)
{
    if (index < 0 || index >= m_candidates.size() || !m_projectA)
        return;
    TProjMDIChild* chosen = m_candidates[index];
    if (chosen == m_projectB)
        return;

    const CostComparison c = CompareCosts(ProjectCosts(m_projectA->Document().LuminaireRefs),
                                          ProjectCosts(chosen->Document().LuminaireRefs));
    const QString nameA = ShortFileName(m_projectA);
    const QString nameB = ShortFileName(chosen);
    if (!c.HasFigures()) {
        // Refused: project B, its figures, the chart and the choice shown stay those of
        // the last comparison, so that all of them, and a printout, speak of one project.
        const QString& name = c.Outcome == ComparisonOutcome::ZeroTotalA ? nameA : nameB;
        ShowInformation(tr("O projecto: %1Não contêm informação suficiente para efectuar uma comparação de custos."
                           "\n\nSe realmente deseja efectuar a respectiva comparação, introduza os valores "
                           "necessários.")
                            .arg(Indented(name)));
        ReturnToLastIndex();
        return;
    }
    // The figures shown from here on are the chosen project's, so it becomes B and stays
    // chosen in the list, even when there is no payback to draw.
    m_projectB = chosen;
    m_lastIndex = index;
    m_comparison = c;
    if (c.Outcome == ComparisonOutcome::EqualRunning) {
        ShowInformation(tr("Entre o projecto:%1e o projecto:%2não existe um valor de poupança anual, porque os valores "
                           "anuais de consumo de energia e de manutênção são iguais.\nIsto impossibilita a "
                           "determinação de um ponto de amortização.")
                            .arg(Indented(nameA), Indented(nameB)));
    } else if (c.Outcome == ComparisonOutcome::CheaperOnBoth) {
        // The cheaper project never has to catch up with the other: there is no payback.
        ShowInformation(tr("Entre o projecto:%1e o projecto:%2não existe um ponto de amortização, porque o projecto %3 "
                           "tem custos de aquisição e custos anuais de energia e de manutenção inferiores.")
                            .arg(Indented(nameA), Indented(nameB), c.Cheaper == 'A' ? nameA : nameB));
    }
    ShowRows();
    m_compared = true;
    m_print->setEnabled(true);
    // A chart of an earlier comparison has no place beside these figures.
    if (c.Payback >= 0)
        m_chart->SetUp(AmortisationSetup(c));
    else
        m_chart->Clear();
    m_chartHost->update();
}

void TCustosComp::PrintComparison()
{
    if (!m_compared || !m_projectA || !m_projectB)
        return;
    const ComparedProject a{&m_projectA->Document(), ShortFileName(m_projectA)};
    const ComparedProject b{&m_projectB->Document(), ShortFileName(m_projectB)};
    // The chart as big as it is in this window; a chart page never laid out yet gets
    // the size it has by default.
    QSize chartSize = m_chartHost->size();
    if (chartSize.width() < 100 || chartSize.height() < 100)
        chartSize = QSize(DefaultChartWidth, DefaultChartHeight);

    TPrnCustosComp report;
    report.BindProject(m_projectA->Document());
    report.ComposeCallback = [&](TPrintPreview& composer) {
        DrawCostComparison(composer, a, b, m_comparison, *m_chart, chartSize);
    };
    report.ComposeReport();

    TPrintPreviewWindow preview(report, this);
    auto* frame = qobject_cast<QMainWindow*>(parentWidget() ? parentWidget()->window() : nullptr);
    if (frame && frame->centralWidget()) {
        QWidget* client = frame->centralWidget();
        preview.setGeometry(QRect(client->mapToGlobal(QPoint(0, 0)), client->size()));
    }
    // The whole page is fitted once the window is shown and its page view has its size.
    QTimer::singleShot(0, &preview, [&preview] { preview.FitWholePage(); });
    ShowPreview(preview);
}

void TCustosComp::ShowRows()
{
    const auto money = [](double v) { return FormatMoney(v, kMoneyDecimals); };
    const auto rows = ComparisonRows(m_comparison);
    for (int i = 0; i < int(rows.size()); ++i) {
        QTreeWidgetItem* item = m_rows->topLevelItem(i);
        const ComparisonRow& row = rows[std::size_t(i)];
        switch (row.Type) {
        case ComparisonRow::Blank:
            break;
        case ComparisonRow::BothProjects:
            item->setText(1, money(row.A));
            item->setText(2, money(row.B));
            break;
        case ComparisonRow::OneFigure:
            item->setText(1, money(row.A));
            break;
        case ComparisonRow::Years:
            item->setText(1,
                          row.A >= 0 ? FormatFixed(row.A, 2) + QLatin1Char(' ') + tr("Anos") : QStringLiteral("?????"));
            break;
        }
    }
}

} // namespace lumivar
