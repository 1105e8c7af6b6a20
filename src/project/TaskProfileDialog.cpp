#include "project/TaskProfileDialog.h"

#include "app/Language.h"
#include "app/PreferencesStore.h"
#include "calc/DialogButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace lumivar {

namespace {

QString FromUtf8(const std::string& s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

std::string ToUtf8(const QString& s)
{
    return s.toUtf8().toStdString();
}

// What a row of the list stands for: the index of a built-in profile, of a user's
// profile, or none.
enum Role { KindRole = Qt::UserRole, IndexRole };
enum Kind { NoTask, BuiltIn, User };

// Illuminances read as plain figures: "1000", never "1,000", which a comma-decimal
// reader would take for one.
QString Number(double v)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(v, 'g', 6);
}

QString Optional(const std::optional<double>& v, int decimals = -1)
{
    if (!v)
        return QStringLiteral("–");
    return decimals < 0 ? Number(*v) : QLocale().toString(*v, 'f', decimals);
}

} // namespace

ProfileLanguage ShownProfileLanguage()
{
    const std::optional<UiLanguage> shown = ShownLanguage();
    return shown ? ProfileLanguage(int(*shown)) : ProfileLanguage::Portuguese;
}

QString TaskChoiceText(const TaskChoice& choice)
{
    const TaskProfile* p = ChosenProfile(choice);
    if (!p)
        return FromUtf8(choice.Ref) + QStringLiteral(" ") + TaskProfileDialog::tr("(desconhecida)");
    QString text = FromUtf8(p->Name(ShownProfileLanguage()));
    if (!p->Ref.empty())
        text = FromUtf8(p->Ref) + QStringLiteral(" ") + text;
    if (p->UserDefined)
        text += QStringLiteral(" ") + TaskProfileDialog::tr("(do utilizador)");
    if (choice.Modified)
        text += QStringLiteral(" · ") + TaskProfileDialog::tr("Em modificada");
    if (!p->UserDefined && p->Check != SourceCheck::Confirmed)
        text += QStringLiteral(" · ") + SourceCheckText(*p);
    return text;
}

QString SourceCheckText(const TaskProfile& profile)
{
    if (profile.UserDefined)
        return QStringLiteral("–");
    switch (profile.Check) {
    case SourceCheck::Confirmed:
        return TaskProfileDialog::tr("confirmados");
    case SourceCheck::Partial:
        return TaskProfileDialog::tr("em parte por confirmar");
    case SourceCheck::Unconfirmed:
        break;
    }
    return TaskProfileDialog::tr("por confirmar");
}

QString SourceNote(const TaskProfile& profile)
{
    if (profile.UserDefined)
        return {};
    QStringList names;
    for (const ProfileSource* source : SourcesOf(profile))
        names << QString::fromUtf8(source->Name);
    const QString list = names.join(QStringLiteral(", "));
    switch (profile.Check) {
    case SourceCheck::Confirmed:
        return TaskProfileDialog::tr("Valores confirmados: cada um dado por duas fontes públicas (%1).").arg(list);
    case SourceCheck::Partial:
        return TaskProfileDialog::tr("Valores em parte por confirmar: nem todos são dados por duas fontes públicas "
                                     "(%1). Confira-os na norma.")
            .arg(list);
    case SourceCheck::Unconfirmed:
        break;
    }
    return TaskProfileDialog::tr("Valores por confirmar: nenhuma fonte pública encontrada; são os da edição anterior "
                                 "da norma. Confira-os na norma.");
}

TaskProfileDialog::TaskProfileDialog(const std::optional<TaskChoice>& current, QWidget* parent)
    : QDialog(parent), m_current(current)
{
    setWindowTitle(tr("Tarefa"));
    setObjectName(QStringLiteral("TaskProfileDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* filterRow = new QHBoxLayout;
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("edFiltro"));
    m_filter->setPlaceholderText(tr("Número de referência ou parte do nome"));
    m_filter->setClearButtonEnabled(true);
    auto* filterCaption = new QLabel(tr("&Procurar"), this);
    filterCaption->setBuddy(m_filter);
    filterRow->addWidget(filterCaption);
    filterRow->addWidget(m_filter, 1);
    layout->addLayout(filterRow);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvTarefas"));
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHeaderLabels(
        {tr("Ref."), tr("Tarefa"), tr("Em (lx)"), tr("Em mod. (lx)"), tr("U0"), tr("RUGL"), tr("Ra"), tr("Valores")});
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_list->setMinimumSize(760, 380);
    layout->addWidget(m_list, 1);
    // Whether public sources bear the chosen row's numbers out.
    m_sources = new QLabel(this);
    m_sources->setObjectName(QStringLiteral("lbFontes"));
    m_sources->setWordWrap(true);
    layout->addWidget(m_sources);

    m_modified = new QCheckBox(tr("Usar o Em &modificado"), this);
    m_modified->setObjectName(QStringLiteral("cbModificado"));
    m_modified->setChecked(current && current->Modified);
    auto* userButton = new QPushButton(tr("Perfis do &utilizador..."), this);
    userButton->setObjectName(QStringLiteral("PerfisBtn"));
    auto* options = new QHBoxLayout;
    options->addWidget(m_modified);
    options->addStretch(1);
    options->addWidget(userButton);
    layout->addLayout(options);

    const DialogButtons buttons = MakeDialogButtons(this, QStringLiteral("dados-projecto"));
    buttons.Ok->setEnabled(true);
    layout->addLayout(buttons.Row);

    connect(m_filter, &QLineEdit::textChanged, this, &TaskProfileDialog::Refill);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &TaskProfileDialog::CurrentChanged);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(userButton, &QPushButton::clicked, this, &TaskProfileDialog::EditUserProfiles);
    Refill();
    m_filter->setFocus();
}

void TaskProfileDialog::Refill()
{
    const QString query = m_filter->text();
    const std::string q = ToUtf8(query);
    const ProfileLanguage language = ShownProfileLanguage();
    m_list->clear();
    QTreeWidgetItem* select = nullptr;

    auto add = [&](Kind kind, int index, const TaskProfile& p) {
        auto* item = new QTreeWidgetItem(m_list);
        QString name = FromUtf8(p.Name(language));
        if (p.UserDefined)
            name += QStringLiteral(" ") + tr("(do utilizador)");
        item->setText(0, FromUtf8(p.Ref));
        item->setText(1, name);
        item->setText(2, Number(p.Em));
        item->setText(3, p.EmModified > 0 ? Number(p.EmModified) : QStringLiteral("–"));
        item->setText(4, Optional(p.U0, 2));
        item->setText(5, Optional(p.Rugl));
        item->setText(6, p.Ra ? QString::number(*p.Ra) : QStringLiteral("–"));
        item->setText(7, SourceCheckText(p));
        item->setToolTip(7, SourceNote(p));
        for (int c = 2; c <= 6; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(0, KindRole, kind);
        item->setData(0, IndexRole, index);
        if (p.UserDefined) {
            QFont italic = item->font(1);
            italic.setItalic(true);
            item->setFont(1, italic);
        }
        const bool current = m_current && ((kind == User && m_current->Custom && *m_current->Custom == p) ||
                                           (kind == BuiltIn && !m_current->Custom && m_current->Ref == p.Ref));
        if (current)
            select = item;
    };

    if (query.trimmed().isEmpty()) {
        auto* none = new QTreeWidgetItem(m_list);
        none->setText(1, tr("(nenhuma)"));
        none->setData(0, KindRole, NoTask);
        if (!m_current)
            select = none;
    }
    const auto catalogue = BuiltInTaskProfiles();
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        if (ProfileMatches(catalogue[i], q))
            add(BuiltIn, int(i), catalogue[i]);
    const std::vector<TaskProfile>& own = AppPreferences().UserTaskProfiles;
    for (std::size_t i = 0; i < own.size(); ++i)
        if (ProfileMatches(own[i], q))
            add(User, int(i), own[i]);
    // A user's profile the project carries but the preferences no longer hold.
    if (m_current && m_current->Custom && std::find(own.begin(), own.end(), *m_current->Custom) == own.end() &&
        ProfileMatches(*m_current->Custom, q))
        add(User, -1, *m_current->Custom);

    for (int c : {0, 2, 3, 4, 5, 6, 7})
        m_list->resizeColumnToContents(c);
    if (!select && m_list->topLevelItemCount() > 0)
        select = m_list->topLevelItem(0);
    if (select) {
        m_list->setCurrentItem(select);
        m_list->scrollToItem(select);
    }
}

void TaskProfileDialog::CurrentChanged()
{
    const QTreeWidgetItem* item = m_list->currentItem();
    const int kind = item ? item->data(0, KindRole).toInt() : NoTask;
    m_modified->setEnabled(kind != NoTask);
    const QString note =
        kind == BuiltIn ? SourceNote(BuiltInTaskProfiles()[std::size_t(item->data(0, IndexRole).toInt())]) : QString();
    m_sources->setText(note);
    m_sources->setVisible(!note.isEmpty());
}

std::optional<TaskChoice> TaskProfileDialog::Choice() const
{
    const QTreeWidgetItem* item = m_list->currentItem();
    if (!item)
        return m_current;
    const int index = item->data(0, IndexRole).toInt();
    TaskChoice choice;
    choice.Modified = m_modified->isChecked();
    switch (item->data(0, KindRole).toInt()) {
    case BuiltIn:
        choice.Ref = BuiltInTaskProfiles()[std::size_t(index)].Ref;
        return choice;
    case User:
        choice.Custom = index >= 0 ? AppPreferences().UserTaskProfiles[std::size_t(index)] : *m_current->Custom;
        choice.Ref = choice.Custom->Ref;
        return choice;
    default:
        return std::nullopt;
    }
}

void TaskProfileDialog::EditUserProfiles()
{
    UserTaskProfilesDialog dialog(AppPreferences().UserTaskProfiles, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    AppPreferences().UserTaskProfiles = dialog.Profiles();
    Refill();
}

// ---------------------------------------------------------------------------------

namespace {

// A spin box whose lowest value reads "–": the quantity is not asked for.
template <typename Spin> Spin* OptionalSpin(QWidget* parent, double maximum, double step)
{
    auto* spin = new Spin(parent);
    spin->setRange(0, maximum);
    spin->setSingleStep(step);
    spin->setSpecialValueText(QStringLiteral("–"));
    spin->setAlignment(Qt::AlignRight);
    return spin;
}

std::optional<double> Asked(double v)
{
    return v > 0 ? std::optional<double>(v) : std::nullopt;
}

} // namespace

UserTaskProfilesDialog::UserTaskProfilesDialog(std::vector<TaskProfile> profiles, QWidget* parent)
    : QDialog(parent), m_profiles(std::move(profiles))
{
    setWindowTitle(tr("Perfis do utilizador"));
    setObjectName(QStringLiteral("UserTaskProfilesDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lbPerfis"));
    m_list->setMinimumWidth(220);
    auto* add = new QPushButton(tr("&Novo"), this);
    add->setObjectName(QStringLiteral("NovoBtn"));
    auto* remove = new QPushButton(tr("A&pagar"), this);
    remove->setObjectName(QStringLiteral("ApagarBtn"));
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(add);
    listButtons->addWidget(remove);
    left->addWidget(m_list, 1);
    left->addLayout(listButtons);
    body->addLayout(left);

    m_form = new QWidget(this);
    auto* form = new QFormLayout(m_form);
    m_code = new QLineEdit(m_form);
    m_code->setObjectName(QStringLiteral("edCodigo"));
    m_code->setMaxLength(16);
    m_name = new QLineEdit(m_form);
    m_name->setObjectName(QStringLiteral("edNome"));
    m_name->setMaxLength(120);
    m_em = OptionalSpin<QSpinBox>(m_form, 100000, 50);
    m_em->setObjectName(QStringLiteral("neEm"));
    m_emModified = OptionalSpin<QSpinBox>(m_form, 100000, 50);
    m_u0 = OptionalSpin<QDoubleSpinBox>(m_form, 1, 0.05);
    m_u0->setDecimals(2);
    m_rugl = OptionalSpin<QDoubleSpinBox>(m_form, 40, 1);
    m_rugl->setDecimals(0);
    m_ra = OptionalSpin<QSpinBox>(m_form, 100, 10);
    m_emz = OptionalSpin<QSpinBox>(m_form, 100000, 25);
    m_emzHeight = new QComboBox(m_form);
    m_emzHeight->addItem(tr("1,2 m (sentado)"), 1.2);
    m_emzHeight->addItem(tr("1,6 m (de pé)"), 1.6);
    m_wall = OptionalSpin<QSpinBox>(m_form, 100000, 25);
    m_ceiling = OptionalSpin<QSpinBox>(m_form, 100000, 25);
    form->addRow(tr("Código"), m_code);
    form->addRow(tr("Nome"), m_name);
    form->addRow(tr("Em necessária (lx)"), m_em);
    form->addRow(tr("Em modificada (lx)"), m_emModified);
    form->addRow(tr("U0"), m_u0);
    form->addRow(tr("RUGL"), m_rugl);
    form->addRow(tr("Ra"), m_ra);
    form->addRow(tr("Em,z (lx)"), m_emz);
    form->addRow(tr("Altura de Em,z"), m_emzHeight);
    form->addRow(tr("Em,parede (lx)"), m_wall);
    form->addRow(tr("Em,tecto (lx)"), m_ceiling);
    body->addWidget(m_form, 1);
    layout->addLayout(body, 1);

    const DialogButtons buttons = MakeDialogButtons(this, QStringLiteral("dados-projecto"));
    buttons.Ok->setEnabled(true);
    layout->addLayout(buttons.Row);

    for (const TaskProfile& p : m_profiles)
        m_list->addItem(FromUtf8(p.Names[0]));
    connect(m_list, &QListWidget::currentRowChanged, this, &UserTaskProfilesDialog::ShowProfile);
    connect(add, &QPushButton::clicked, this, &UserTaskProfilesDialog::AddProfile);
    connect(remove, &QPushButton::clicked, this, &UserTaskProfilesDialog::RemoveProfile);
    for (QLineEdit* edit : {m_code, m_name})
        connect(edit, &QLineEdit::textChanged, this, &UserTaskProfilesDialog::StoreProfile);
    for (QSpinBox* spin : {m_em, m_emModified, m_ra, m_emz, m_wall, m_ceiling})
        connect(spin, &QSpinBox::valueChanged, this, &UserTaskProfilesDialog::StoreProfile);
    for (QDoubleSpinBox* spin : {m_u0, m_rugl})
        connect(spin, &QDoubleSpinBox::valueChanged, this, &UserTaskProfilesDialog::StoreProfile);
    connect(m_emzHeight, &QComboBox::currentIndexChanged, this, &UserTaskProfilesDialog::StoreProfile);
    m_list->setCurrentRow(m_profiles.empty() ? -1 : 0);
    ShowProfile(m_list->currentRow());
}

void UserTaskProfilesDialog::ShowProfile(int row)
{
    m_row = row;
    m_form->setEnabled(row >= 0);
    if (row < 0)
        return;
    m_showing = true;
    const TaskProfile& p = m_profiles[std::size_t(row)];
    m_code->setText(FromUtf8(p.Ref));
    m_name->setText(FromUtf8(p.Names[0]));
    m_em->setValue(int(p.Em));
    m_emModified->setValue(int(p.EmModified));
    m_u0->setValue(p.U0.value_or(0));
    m_rugl->setValue(p.Rugl.value_or(0));
    m_ra->setValue(p.Ra.value_or(0));
    m_emz->setValue(int(p.Emz.value_or(0)));
    m_emzHeight->setCurrentIndex(p.EmzHeight.value_or(1.2) > 1.4 ? 1 : 0);
    m_wall->setValue(int(p.EmWall.value_or(0)));
    m_ceiling->setValue(int(p.EmCeiling.value_or(0)));
    m_showing = false;
}

void UserTaskProfilesDialog::StoreProfile()
{
    if (m_showing || m_row < 0)
        return;
    TaskProfile& p = m_profiles[std::size_t(m_row)];
    QString code = m_code->text();
    code.replace(QLatin1Char(';'), QLatin1Char(','));
    p.Ref = ToUtf8(code.trimmed());
    // A profile keeps a name: the preferences would not read one without.
    if (!m_name->text().trimmed().isEmpty())
        p.Names.fill(ToUtf8(m_name->text().trimmed()));
    p.Em = m_em->value();
    p.EmModified = m_emModified->value();
    p.U0 = Asked(m_u0->value());
    p.Rugl = Asked(m_rugl->value());
    p.Ra = m_ra->value() > 0 ? std::optional<int>(m_ra->value()) : std::nullopt;
    p.Emz = Asked(m_emz->value());
    p.EmzHeight = p.Emz ? std::optional<double>(m_emzHeight->currentData().toDouble()) : std::nullopt;
    p.EmWall = Asked(m_wall->value());
    p.EmCeiling = Asked(m_ceiling->value());
    m_list->item(m_row)->setText(m_name->text());
}

void UserTaskProfilesDialog::AddProfile()
{
    TaskProfile p;
    p.UserDefined = true;
    p.Names.fill(ToUtf8(tr("Novo perfil")));
    p.Em = 500;
    p.U0 = 0.6;
    p.Rugl = 19;
    p.Ra = 80;
    m_profiles.push_back(p);
    m_list->addItem(FromUtf8(p.Names[0]));
    m_list->setCurrentRow(int(m_profiles.size()) - 1);
    m_name->setFocus();
    m_name->selectAll();
}

void UserTaskProfilesDialog::RemoveProfile()
{
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    m_row = -1; // the list's signal below must not store into the erased profile
    m_profiles.erase(m_profiles.begin() + row);
    delete m_list->takeItem(row);
    ShowProfile(m_list->currentRow());
}

} // namespace lumivar
