#include "calc/DesignAssistantDialog.h"

#include "base/TextEncoding.h"
#include "base/TranslateText.h"
#include "calc/DesignCandidatesModel.h"
#include "calc/DesignSearchRunner.h"
#include "graphics/LocaleFormat.h"
#include "project/UndoRedoList.h"
#include "reports/ComplianceTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace lumivar {

namespace {

QString RefName(const TRefLuminaria& ref)
{
    return QString::fromStdString(Cp1252ToUtf8(ref.Data.Reference.Text()));
}

// "Ēm ≥ 500 lx · U0 ≥ 0,60 · UGR ≤ 19,0 · Ra ≥ 80": what a requirement asks, in the
// check's own names and precisions.
QString RequirementSummary(const TaskRequirements& req)
{
    QStringList parts;
    const auto add = [&parts](CheckQuantity q, std::optional<double> value, int decimals, bool upper,
                              const QString& unit) {
        if (!value)
            return;
        parts << QStringLiteral("%1 %2 %3%4")
                     .arg(ComplianceTexts::QuantityName(q), upper ? QStringLiteral("≤") : QStringLiteral("≥"),
                          FormatFixed(*value, decimals), unit);
    };
    const QString lx = QStringLiteral(" lx");
    add(CheckQuantity::Em, req.Em > 0 ? std::optional<double>(req.Em) : std::nullopt, 0, false, lx);
    add(CheckQuantity::U0, req.U0, 2, false, {});
    add(CheckQuantity::Ugr, req.Rugl, 1, true, {});
    add(CheckQuantity::Ra, req.Ra ? std::optional<double>(*req.Ra) : std::nullopt, 0, false, {});
    add(CheckQuantity::EmWall, req.EmWall, 0, false, lx);
    add(CheckQuantity::U0Wall, req.U0Wall, 2, false, {});
    add(CheckQuantity::EmCeiling, req.EmCeiling, 0, false, lx);
    add(CheckQuantity::U0Ceiling, req.U0Ceiling, 2, false, {});
    add(CheckQuantity::Emz, req.Emz, 0, false, lx);
    return parts.join(QStringLiteral(" · "));
}

} // namespace

DesignAssistantDialog::DesignAssistantDialog(const ProjectDocument& document, QWidget* parent)
    : QDialog(parent), m_document(document), m_defaults(DefaultDesignOptions(document))
{
    setObjectName(QStringLiteral("DesignAssistant"));
    setWindowTitle(tr("Assistente de projecto"));
    ChooseFile = BrowseLuminaireFile;
    ShowError = [this](const QString& text) { QMessageBox::critical(this, windowTitle(), text); };
    m_runner = new DesignSearchRunner(this);
    connect(m_runner, &DesignSearchRunner::Progressed, this, [this](int perMille) { Progress->setValue(perMille); });
    connect(m_runner, &DesignSearchRunner::Finished, this, &DesignAssistantDialog::SearchFinished);
    Build();
    for (const TRefLuminaria& ref : m_defaults.Candidates)
        AddReferenceItem(ref, tr("do projecto"));
    // Until a search shows its own, the cost column names the years asked for.
    Candidates->SetCandidates({}, YearsBox->value());
    connect(YearsBox, &QSpinBox::valueChanged, this, [this](int years) {
        if (Candidates->rowCount() == 0)
            Candidates->SetCandidates({}, years);
    });
    ShowStatus(tr("Escolha as luminárias, os requisitos e o objectivo, e carregue em \"Procurar\"."), false);
    UpdateInputs();
    UpdateButtons();
}

DesignAssistantDialog::~DesignAssistantDialog() = default;

void DesignAssistantDialog::Build()
{
    auto* inputs = new QHBoxLayout;
    inputs->addWidget(BuildReferences(), 3);
    auto* middle = new QVBoxLayout;
    middle->addWidget(BuildRequirements());
    middle->addWidget(BuildLayouts());
    inputs->addLayout(middle, 3);
    auto* right = new QVBoxLayout;
    right->addWidget(BuildObjective());
    right->addStretch();
    inputs->addLayout(right, 2);

    SearchButton = new QPushButton(tr("&Procurar"), this);
    SearchButton->setObjectName(QStringLiteral("SearchButton"));
    SearchButton->setDefault(true);
    StopButton = new QPushButton(tr("Pa&rar"), this);
    StopButton->setObjectName(QStringLiteral("StopButton"));
    Progress = new QProgressBar(this);
    Progress->setRange(0, 1000);
    Progress->setTextVisible(false);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(SearchButton);
    searchRow->addWidget(StopButton);
    searchRow->addWidget(Progress, 1);

    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setWordWrap(true);
    StatusLabel->setTextFormat(Qt::RichText);

    Candidates = new DesignCandidatesModel(this);
    CandidateTable = new QTableView(this);
    CandidateTable->setObjectName(QStringLiteral("CandidateTable"));
    CandidateTable->setModel(Candidates);
    CandidateTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    CandidateTable->setSelectionMode(QAbstractItemView::SingleSelection);
    CandidateTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CandidateTable->setAlternatingRowColors(true);
    CandidateTable->setWordWrap(false);
    CandidateTable->horizontalHeader()->setStretchLastSection(true);
    CandidateTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Ten rows at a glance: rows as high as the text, not the style's default.
    CandidateTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    CandidateTable->verticalHeader()->setDefaultSectionSize(CandidateTable->fontMetrics().height() + 6);
    CandidateTable->setMinimumHeight(240);
    connect(CandidateTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DesignAssistantDialog::UpdateButtons);

    ApplyButton = new QPushButton(tr("&Aplicar"), this);
    ApplyButton->setObjectName(QStringLiteral("ApplyButton"));
    ApplyButton->setToolTip(tr("Substitui as luminárias do projecto pela disposição escolhida"));
    CloseButton = new QPushButton(tr("&Fechar"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ApplyButton);
    buttons->addWidget(CloseButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addLayout(searchRow);
    layout->addWidget(StatusLabel);
    layout->addWidget(CandidateTable, 1);
    layout->addLayout(buttons);

    connect(SearchButton, &QPushButton::clicked, this, [this] { Search(); });
    connect(StopButton, &QPushButton::clicked, this, &DesignAssistantDialog::Stop);
    connect(ApplyButton, &QPushButton::clicked, this, [this] {
        if (Chosen() && !IsSearching())
            accept();
    });
    connect(CloseButton, &QPushButton::clicked, this, [this] {
        // Closing drops what a running search would still find.
        if (IsSearching()) {
            m_runner->Cancel();
            m_runner->Wait();
        }
        QDialog::reject();
    });
    resize(1180, 720);
}

QWidget* DesignAssistantDialog::BuildReferences()
{
    auto* box = new QGroupBox(tr("Luminárias candidatas"), this);
    auto* layout = new QVBoxLayout(box);
    ReferenceList = new QListWidget(box);
    ReferenceList->setObjectName(QStringLiteral("ReferenceList"));
    ReferenceList->setMinimumWidth(260);
    layout->addWidget(ReferenceList, 1);
    AddButton = new QPushButton(tr("A&dicionar..."), box);
    AddButton->setObjectName(QStringLiteral("AddButton"));
    AddButton->setToolTip(tr("Junta às candidatas um ficheiro fotométrico ou um contentor GLDF"));
    auto* row = new QHBoxLayout;
    row->addWidget(AddButton);
    row->addStretch();
    layout->addLayout(row);
    connect(AddButton, &QPushButton::clicked, this, [this] {
        if (!ChooseFile)
            return;
        const TLuminDlg::ChosenFile chosen = ChooseFile(this);
        if (!chosen.File.isEmpty())
            AddCandidateFile(chosen.File, chosen.Variant);
    });
    m_inputs << ReferenceList << AddButton;
    return box;
}

QWidget* DesignAssistantDialog::BuildRequirements()
{
    auto* box = new QGroupBox(tr("Requisitos"), this);
    auto* grid = new QGridLayout(box);
    ProjectRequirementChoice = new QRadioButton(tr("Os do pro&jecto"), box);
    ProjectRequirementChoice->setObjectName(QStringLiteral("ProjectRequirementChoice"));
    ProjectRequirementText = new QLabel(box);
    ProjectRequirementText->setWordWrap(true);
    const QString source = m_defaults.Profile.empty() ? tr("Iluminância do projecto")
                                                      : tr("Perfil %1").arg(QString::fromStdString(m_defaults.Profile));
    const QString asked = RequirementSummary(m_defaults.Requirements);
    ProjectRequirementText->setText(asked.isEmpty() ? tr("%1: nada pedido").arg(source)
                                                    : QStringLiteral("%1: %2").arg(source, asked));
    ValuesChoice = new QRadioButton(tr("&Valores"), box);
    ValuesChoice->setObjectName(QStringLiteral("ValuesChoice"));
    ValuesChoice->setToolTip(tr("A procura julga por estes valores; o resumo do projecto continua a julgar pelos "
                                "requisitos do projecto."));

    EmBox = new QSpinBox(box);
    EmBox->setObjectName(QStringLiteral("EmBox"));
    EmBox->setRange(1, 10000);
    EmBox->setSuffix(QStringLiteral(" lx"));
    EmBox->setValue(m_defaults.Requirements.Em > 0 ? int(m_defaults.Requirements.Em) : 500);
    U0Box = new QDoubleSpinBox(box);
    U0Box->setObjectName(QStringLiteral("U0Box"));
    U0Box->setRange(0, 1);
    U0Box->setDecimals(2);
    U0Box->setSingleStep(0.05);
    U0Box->setSpecialValueText(QStringLiteral("—"));
    U0Box->setValue(m_defaults.Requirements.U0.value_or(0));
    UgrBox = new QDoubleSpinBox(box);
    UgrBox->setObjectName(QStringLiteral("UgrBox"));
    UgrBox->setRange(0, 40);
    UgrBox->setDecimals(1);
    UgrBox->setSingleStep(1);
    UgrBox->setSpecialValueText(QStringLiteral("—"));
    UgrBox->setValue(m_defaults.Requirements.Rugl.value_or(0));
    const QString notAsked = tr("— : não pedido");
    U0Box->setToolTip(notAsked);
    UgrBox->setToolTip(notAsked);

    grid->addWidget(ProjectRequirementChoice, 0, 0, 1, 6);
    grid->addWidget(ProjectRequirementText, 1, 1, 1, 5);
    grid->addWidget(ValuesChoice, 2, 0, 1, 6);
    grid->addWidget(new QLabel(tr("Ēm ≥"), box), 3, 1);
    grid->addWidget(EmBox, 3, 2);
    grid->addWidget(new QLabel(tr("U0 ≥"), box), 3, 3);
    grid->addWidget(U0Box, 3, 4);
    grid->addWidget(new QLabel(tr("UGR ≤"), box), 4, 3);
    grid->addWidget(UgrBox, 4, 4);
    grid->setColumnMinimumWidth(0, 16);
    grid->setColumnStretch(5, 1);
    ProjectRequirementChoice->setChecked(true);
    connect(ValuesChoice, &QRadioButton::toggled, this, &DesignAssistantDialog::UpdateInputs);
    m_inputs << ProjectRequirementChoice << ValuesChoice;
    return box;
}

QWidget* DesignAssistantDialog::BuildLayouts()
{
    auto* box = new QGroupBox(tr("Disposições"), this);
    auto* form = new QFormLayout(box);
    const double ceiling = std::max(0.0, double(m_document.ProjectData.Height));
    LowestHeightBox = new QDoubleSpinBox(box);
    LowestHeightBox->setObjectName(QStringLiteral("LowestHeightBox"));
    LowestHeightBox->setDecimals(2);
    LowestHeightBox->setSingleStep(0.1);
    // Luminaires stay above the working plane.
    LowestHeightBox->setRange(std::min(ceiling, double(m_document.ProjectData.WorkPlaneHeight) + 0.1), ceiling);
    LowestHeightBox->setValue(m_defaults.LowestHeight);
    LowestHeightBox->setSuffix(QStringLiteral(" m"));
    form->addRow(tr("Altura &mínima"), LowestHeightBox);
    HeightStepBox = new QDoubleSpinBox(box);
    HeightStepBox->setObjectName(QStringLiteral("HeightStepBox"));
    HeightStepBox->setDecimals(2);
    HeightStepBox->setRange(0.05, 5);
    HeightStepBox->setSingleStep(0.05);
    HeightStepBox->setValue(m_defaults.HeightStep > 0 ? m_defaults.HeightStep : 0.5);
    HeightStepBox->setSuffix(QStringLiteral(" m"));
    form->addRow(tr("Pa&sso"), HeightStepBox);
    BothOrientationsBox = new QCheckBox(tr("Ambas as &orientações (0° e 90°)"), box);
    BothOrientationsBox->setObjectName(QStringLiteral("BothOrientationsBox"));
    BothOrientationsBox->setChecked(m_defaults.BothOrientations);
    form->addRow(BothOrientationsBox);
    connect(LowestHeightBox, &QDoubleSpinBox::valueChanged, this, &DesignAssistantDialog::UpdateInputs);
    m_inputs << LowestHeightBox << BothOrientationsBox;
    return box;
}

QWidget* DesignAssistantDialog::BuildObjective()
{
    auto* box = new QGroupBox(tr("Objectivo"), this);
    auto* form = new QFormLayout(box);
    ObjectiveBox = new QComboBox(box);
    ObjectiveBox->setObjectName(QStringLiteral("ObjectiveBox"));
    // In the order of DesignObjective.
    ObjectiveBox->addItems({tr("Custo em N anos"), tr("Densidade de potência"), tr("Número de luminárias")});
    ObjectiveBox->setCurrentIndex(int(m_defaults.Objective));
    form->addRow(tr("Mais &baixo"), ObjectiveBox);
    YearsBox = new QSpinBox(box);
    YearsBox->setObjectName(QStringLiteral("YearsBox"));
    YearsBox->setRange(1, 50);
    YearsBox->setValue(std::clamp(m_defaults.Years, 1, 50));
    form->addRow(tr("&N (anos)"), YearsBox);
    m_inputs << ObjectiveBox << YearsBox;
    return box;
}

void DesignAssistantDialog::AddReferenceItem(TRefLuminaria reference, const QString& origin)
{
    auto* item = new QListWidgetItem(QStringLiteral("%1   (%2)").arg(RefName(reference), origin), ReferenceList);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
    m_references.push_back(std::move(reference));
}

bool DesignAssistantDialog::AddCandidateFile(const QString& file, int variant)
{
    RefList read;
    const Result<std::size_t> added = AddChosenReference(read, file, variant);
    if (!added) {
        if (ShowError)
            ShowError(TranslateText(added.Text()));
        return false;
    }
    TRefLuminaria reference = *read[*added];
    reference.Quantity = 0;
    AddReferenceItem(std::move(reference), QFileInfo(file).fileName());
    ReferenceList->setCurrentRow(ReferenceList->count() - 1);
    return true;
}

DesignSearchOptions DesignAssistantDialog::Options() const
{
    DesignSearchOptions options = m_defaults;
    options.Candidates.clear();
    for (int row = 0; row < ReferenceList->count(); ++row)
        if (ReferenceList->item(row)->checkState() == Qt::Checked)
            options.Candidates.push_back(m_references[std::size_t(row)]);
    if (ValuesChoice->isChecked()) {
        TaskRequirements typed;
        typed.Em = EmBox->value();
        if (U0Box->value() > 0)
            typed.U0 = U0Box->value();
        if (UgrBox->value() > 0)
            typed.Rugl = UgrBox->value();
        options.Requirements = typed;
        options.Profile.clear();
    }
    options.LowestHeight = LowestHeightBox->value();
    // Only the ceiling when no lower height is asked for.
    options.HeightStep = LowestHeightBox->value() < m_document.ProjectData.Height ? HeightStepBox->value() : 0;
    options.BothOrientations = BothOrientationsBox->isChecked();
    options.Objective = DesignObjective(ObjectiveBox->currentIndex());
    options.Years = YearsBox->value();
    return options;
}

bool DesignAssistantDialog::Search()
{
    if (IsSearching())
        return false;
    DesignSearchOptions options = Options();
    if (options.Candidates.empty()) {
        ShowStatus(tr("Marque pelo menos uma luminária candidata."), true);
        return false;
    }
    m_searched = options;
    m_result = {};
    Candidates->SetCandidates({}, options.Years);
    if (!m_runner->Start(m_document, std::move(options)))
        return false;
    Progress->setValue(0);
    ShowStatus(tr("A procurar... (Esc pára e guarda o melhor encontrado até aqui)"), false);
    UpdateInputs();
    UpdateButtons();
    return true;
}

void DesignAssistantDialog::Stop()
{
    m_runner->Cancel();
}

bool DesignAssistantDialog::IsSearching() const
{
    return m_runner->IsRunning();
}

void DesignAssistantDialog::WaitForSearch()
{
    m_runner->Wait();
}

void DesignAssistantDialog::SearchFinished(const DesignSearchResult& result)
{
    m_result = result;
    Progress->setValue(0);
    Candidates->SetCandidates(result.Ranked, m_searched.Years);
    if (!result.Ranked.empty())
        CandidateTable->selectRow(0);

    const QString counted = tr("%1 disposições verificadas pelo cálculo, de %2 consideradas.")
                                .arg(QLocale().toString(result.Evaluated), QLocale().toString(result.Considered));
    QString text;
    bool alarm = false;
    if (!result.Problem.Empty()) {
        text = TranslateText(result.Problem);
        alarm = true;
    } else if (result.Ranked.empty()) {
        text = tr("Nenhuma disposição pôde ser verificada.");
        alarm = true;
    } else if (!result.AnyPass) {
        text = tr("Nenhuma disposição cumpre os requisitos. As mais próximas, com o que lhes falta:");
        alarm = true;
    } else {
        text = tr("As disposições que cumprem os requisitos, a melhor primeiro.");
    }
    if (result.Cancelled)
        text = tr("Procura interrompida: o melhor encontrado até aqui.") + QLatin1Char(' ') + text;
    // What the list is, right above it; how much was checked, after it.
    ShowStatus(text, alarm, counted);
    UpdateInputs();
    UpdateButtons();
}

void DesignAssistantDialog::ShowStatus(const QString& text, bool alarm, const QString& detail)
{
    QString html = text.toHtmlEscaped();
    if (alarm)
        html = QStringLiteral("<b style=\"color: #be0000\">%1</b>").arg(html);
    if (!detail.isEmpty())
        html += QStringLiteral(" <span>%1</span>").arg(detail.toHtmlEscaped());
    StatusLabel->setText(html);
}

void DesignAssistantDialog::UpdateInputs()
{
    const bool idle = !IsSearching();
    for (QWidget* w : m_inputs)
        w->setEnabled(idle);
    const bool typed = ValuesChoice->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(EmBox), static_cast<QWidget*>(U0Box), static_cast<QWidget*>(UgrBox)})
        w->setEnabled(idle && typed);
    ProjectRequirementText->setEnabled(idle && !typed);
    HeightStepBox->setEnabled(idle && LowestHeightBox->value() < m_document.ProjectData.Height);
}

void DesignAssistantDialog::UpdateButtons()
{
    const bool searching = IsSearching();
    SearchButton->setEnabled(!searching);
    StopButton->setEnabled(searching);
    ApplyButton->setEnabled(!searching && Chosen() != nullptr);
}

const DesignCandidate* DesignAssistantDialog::Chosen() const
{
    const QModelIndexList rows = CandidateTable->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return nullptr;
    const int row = rows.front().row();
    const std::vector<DesignCandidate>& shown = Candidates->Candidates();
    return row >= 0 && row < int(shown.size()) ? &shown[std::size_t(row)] : nullptr;
}

Status DesignAssistantDialog::Apply(ProjectDocument& document, TUndoRedoList* history) const
{
    const DesignCandidate* chosen = Chosen();
    if (!chosen)
        return Error{LV_TR("DesignAssistant", "Nenhuma disposição escolhida.")};
    const Status applied = ApplyDesign(document, m_searched, *chosen);
    if (applied && history)
        history->RecordDesign();
    return applied;
}

void DesignAssistantDialog::reject()
{
    if (IsSearching()) {
        Stop();
        return;
    }
    QDialog::reject();
}

bool DesignAssistantDialog::Run(ProjectDocument& document, QWidget* parent, TUndoRedoList* history)
{
    DesignAssistantDialog dialog(document, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const Status applied = dialog.Apply(document, history);
    if (!applied) {
        QMessageBox::warning(parent, dialog.windowTitle(), TranslateText(applied.Text()));
        return false;
    }
    return true;
}

} // namespace lumivar
