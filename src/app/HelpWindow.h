#pragma once
// The program's help: a window over the HTML topics shipped in the "help" folder, one
// sub-folder per language ("pt", "en"), with the same file names in each. A topic is
// named by its file name without ".html" ("dados-projecto"); "#anchor" may follow.

#include <QList>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QUrl;

namespace lumivar {

// One keyword of the index and the topic it leads to.
struct HelpKeyword {
    QString Keyword;
    QString Title; // the topic's title
    QString Topic;
};

// The keywords of every topic of a folder: each topic names its own in
// <meta name="keywords" content="one; two">. Sorted by keyword, ignoring case and accents.
QList<HelpKeyword> ReadHelpKeywords(const QString& folder);

// The entries whose keyword or title holds `text`, ignoring case and accents.
QList<HelpKeyword> FilterHelpKeywords(const QList<HelpKeyword>& all, const QString& text);

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // The one help window of the program, made on first use.
    static HelpWindow* Shared();

    // The window that owns the help window while no modal dialog is open (the frame);
    // the help window goes with it.
    static void SetHome(QWidget* home);

    // Shows `topic` (the contents when empty).
    void ShowTopic(const QString& topic);
    // Shows the keyword index with the search box focused, holding `keyword`.
    void ShowIndex(const QString& keyword = QString());

    QUrl Source() const;

    // The folder holding every language's topics; empty when none was found.
    static QString HelpFolder();
    // The sub-folder of `language` (the preference's number): the code of the language
    // it shows ("pt", "en", "fr", "es", "de"); TopicsFolder reads "pt" where a language's
    // topics are not written.
    static QString LanguageCode(int language);
    // The topics' folder of the language shown; empty when none was found.
    static QString TopicsFolder();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HelpWindow();
    void Present();
    void MoveTo(QWidget* owner);
    void LoadFolder();
    void FitContentsPane();
    void FillIndex(const QString& text);
    void Open(const QUrl& url);

    QTabWidget* m_tabs = nullptr;
    QListWidget* m_contents = nullptr;
    QLineEdit* m_search = nullptr;
    QListWidget* m_index = nullptr;
    QTextBrowser* m_browser = nullptr;
    QString m_folder;
    QList<HelpKeyword> m_keywords;
};

// Opens the shared help window on `topic`.
void ShowHelp(const QString& topic);

// Makes `button` open `topic`; F1 does the same in the button's dialog.
void ConnectHelp(QAbstractButton* button, const QString& topic);

} // namespace lumivar
