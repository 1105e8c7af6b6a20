#pragma once
// The "Tarefa" choice of the data page: the built-in task profiles and the user's own
// in one list, filtered as the user types a reference number or part of a name (in any
// of the five languages, accents and case aside). Choosing "(nenhuma)" clears the task.
// The user's profiles are edited from here ("Perfis do utilizador...") and kept in the
// preferences.

#include "calc/TaskChoice.h"

#include <QDialog>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace lumivar {

// The language profile names are shown in: the interface's.
ProfileLanguage ShownProfileLanguage();
// "34.2 Escrita, ..." in the interface language; a user's profile is marked as such,
// a reference this program does not know is shown as it stands.
QString TaskChoiceText(const TaskChoice& choice);
// How far public sources bear a built-in profile's numbers out, in a word or two
// ("confirmados", "por confirmar"); "–" for a user's profile.
QString SourceCheckText(const TaskProfile& profile);
// The same as a sentence naming the sources; empty for a user's profile.
QString SourceNote(const TaskProfile& profile);

class TaskProfileDialog : public QDialog {
    Q_OBJECT

public:
    // `current`: the project's choice, selected when the dialog opens.
    explicit TaskProfileDialog(const std::optional<TaskChoice>& current, QWidget* parent = nullptr);

    // The choice on OK: nothing for "(nenhuma)".
    std::optional<TaskChoice> Choice() const;

    // The filter and the list, for tests and for the caller's first focus.
    QLineEdit* Filter() const { return m_filter; }
    QTreeWidget* List() const { return m_list; }

private:
    void Refill();
    void EditUserProfiles();
    void CurrentChanged();

    std::optional<TaskChoice> m_current;
    QLineEdit* m_filter = nullptr;
    QTreeWidget* m_list = nullptr;
    QCheckBox* m_modified = nullptr;
    QLabel* m_sources = nullptr;
};

// "Perfis do utilizador": add, change and remove the user's own task profiles. Works on
// a copy; the caller takes Profiles() on OK.
class UserTaskProfilesDialog : public QDialog {
    Q_OBJECT

public:
    explicit UserTaskProfilesDialog(std::vector<TaskProfile> profiles, QWidget* parent = nullptr);
    const std::vector<TaskProfile>& Profiles() const { return m_profiles; }

    // "&Novo" and "A&pagar", as the buttons do them.
    void AddProfile();
    void RemoveProfile();

private:
    void ShowProfile(int row);
    void StoreProfile();

    std::vector<TaskProfile> m_profiles;
    int m_row = -1;
    bool m_showing = false;
    QListWidget* m_list = nullptr;
    QLineEdit* m_code = nullptr;
    QLineEdit* m_name = nullptr;
    QSpinBox* m_em = nullptr;
    QSpinBox* m_emModified = nullptr;
    QDoubleSpinBox* m_u0 = nullptr;
    QDoubleSpinBox* m_rugl = nullptr;
    QSpinBox* m_ra = nullptr;
    QSpinBox* m_emz = nullptr;
    QComboBox* m_emzHeight = nullptr;
    QSpinBox* m_wall = nullptr;
    QSpinBox* m_ceiling = nullptr;
    QWidget* m_form = nullptr;
};

} // namespace lumivar
