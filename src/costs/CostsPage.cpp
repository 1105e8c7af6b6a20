#include "costs/CostsPage.h"

#include "app/PreferencesStore.h"
#include "base/TextEncoding.h"
#include "base/TranslateText.h"
#include "costs/ProjectCosts.h"
#include "graphics/LocaleFormat.h"
#include "photometry/LampBase.h"
#include "project/ProjectDocument.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QStyleOptionHeader>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lumivar {

namespace {

QString Text(std::string_view cp1252)
{
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// Captions over groups of columns, kept aligned with the list's header while columns
// are resized or the list scrolls sideways.
class BandHeader : public QWidget {
public:
    explicit BandHeader(QTreeWidget* list, QWidget* parent) : QWidget(parent), m_list(list)
    {
        QHeaderView* header = list->header();
        connect(header, &QHeaderView::sectionResized, this, [this] { update(); });
        connect(header, &QHeaderView::geometriesChanged, this, [this] { update(); });
        connect(list->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override { return {100, m_list->header()->sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QHeaderView* header = m_list->header();
        const int offset = header->geometry().x() + m_list->geometry().x() - geometry().x();
        for (const TCustosPage::Band& band : TCustosPage::Bands) {
            const int left = offset + header->sectionViewportPosition(band.First);
            const int right = offset + header->sectionViewportPosition(band.Last) + header->sectionSize(band.Last);
            QStyleOptionHeader option;
            option.initFrom(this);
            option.rect = QRect(left, 0, right - left, height());
            option.text = TCustosPage::tr(band.Caption);
            option.textAlignment = Qt::AlignCenter;
            option.position = QStyleOptionHeader::Middle;
            style()->drawControl(QStyle::CE_Header, &option, &painter, this);
        }
    }

private:
    QTreeWidget* m_list;
};

} // namespace

TCustosPage::TCustosPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CostsPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    layout->addWidget(splitter);

    auto* top = new QWidget(splitter);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(0);
    m_refs = new QTreeWidget(top);
    m_refs->setObjectName(QStringLiteral("dxtlCustosLum"));
    m_refs->setRootIsDecorated(false);
    m_refs->setUniformRowHeights(false); // lamp lines make rows grow
    m_refs->setAlternatingRowColors(true);
    // Odd rows on pale blue unless selected.
    QPalette palette = m_refs->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xDB, 0xE9, 0xF9));
    m_refs->setPalette(palette);
    m_refs->setHeaderLabels({tr("Referência"), tr("Quant."), tr("Preço Unit."), tr("Utiliz. Anual"), tr("Referência"),
                             tr("Quant."), tr("T. Vida"), tr("Balastro"), tr("Consumo"), tr("Preço Unit."),
                             tr("Montagem"), tr("Energia KWh"), tr("Limpeza"), tr("Substituição")});
    m_refs->header()->setSectionsMovable(false); // the bands stay over their columns
    m_refs->header()->setSectionResizeMode(QHeaderView::Interactive);
    m_refs->header()->setStretchLastSection(false);
    topLayout->addWidget(new BandHeader(m_refs, top));
    topLayout->addWidget(m_refs, 1);

    m_totals = new QTreeWidget(splitter);
    m_totals->setObjectName(QStringLiteral("dxtlCustosRes"));
    m_totals->setRootIsDecorated(false);
    m_totals->setHeaderLabels({tr("Referência"), tr("Custos")});
    m_totals->header()->setSectionsMovable(false);
    m_totals->header()->setStretchLastSection(false);
    splitter->addWidget(top);
    splitter->addWidget(m_totals);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
}

void TCustosPage::UpdateCosts(const ProjectDocument& doc)
{
    if (doc.Luminaires.empty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ProjectCostFigures figures = ProjectCosts(doc.LuminaireRefs);
    const PreferencesStore& prefs = AppPreferences();
    const auto money = [&](double v) { return FormatMoney(v, prefs.PriceDecimals); };

    m_refs->clear();
    for (const auto& ref : doc.LuminaireRefs) {
        if (!ref || ref->Quantity <= 0)
            continue;
        const TCustosLuminaria& c = ref->Costs;
        QStringList lamp[6];
        for (int k = 0; k < ref->Data.KindsInUse(); ++k) {
            lamp[0] << Text(ref->Data.LampName[k].View());
            lamp[1] << QString::number(ref->Data.LampCount[k]);
            lamp[2] << FormatFixed(c.LampLife[k], 0) + QStringLiteral(" h");
            lamp[3] << TranslateText(BallastText(c.Ballast[k]));
            lamp[4] << FormatFixed(c.Consumption[k], 1) + QStringLiteral(" W");
            lamp[5] << money(c.LampPrice[k]);
        }
        QStringList values{Text(ref->Data.Reference.View()), QString::number(ref->Quantity), money(c.LuminairePrice),
                           FormatFixed(c.AnnualUse, 0) + QStringLiteral(" h")};
        for (const QStringList& lines : lamp)
            values << lines.join(QLatin1Char('\n'));
        values << money(c.InstallCost) << FormatMoney(c.EnergyPrice, prefs.EnergyPriceDecimals) << money(c.CleaningCost)
               << money(c.ReplacementCost);
        auto* item = new QTreeWidgetItem(m_refs, values);
        for (int column : {1, 2, 3, 5, 6, 8, 9, 10, 11, 12, 13})
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int i = 0; i < m_refs->columnCount(); ++i)
        m_refs->resizeColumnToContents(i);

    m_totals->clear();
    const std::pair<const char*, double> rows[] = {
        {QT_TR_NOOP("CUSTOS DE AQUISIÇÃO"), figures.Acquisition},
        {QT_TR_NOOP("CONSUMO DE ENERGIA ANUAL"), figures.Energy},
        {QT_TR_NOOP("CUSTOS DE MANUTENÇÃO ANUAL"), figures.Maintenance},
        {QT_TR_NOOP("SOMATÓRIO DOS CUSTOS 1º ANO"), figures.FirstYearTotal()},
    };
    for (const auto& [caption, value] : rows) {
        auto* item = new QTreeWidgetItem(m_totals, {tr(caption), money(value)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_totals->resizeColumnToContents(0);
    m_totals->resizeColumnToContents(1);
    QApplication::restoreOverrideCursor();
}

} // namespace lumivar
