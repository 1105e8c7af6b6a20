#include "app/HelpWindow.h"

#include "app/Language.h"
#include "app/PreferencesStore.h"
#include "app/ShippedData.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCollator>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace lumivar {

namespace {

constexpr int kContentsWidth = 270; // the contents pane's width as designed

QPointer<HelpWindow> g_shared;
QPointer<QWidget> g_home;

const QString kContents = QStringLiteral("index");

// Lower case without accents, so that "iluminancia" finds "Iluminância".
QString Folded(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c.toLower());
    return out;
}

QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

QList<HelpKeyword> ReadHelpKeywords(const QString& folder)
{
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    static const QRegularExpression keywords(QStringLiteral("<meta\\s+name=\"keywords\"\\s+content=\"([^\"]*)\""));
    QList<HelpKeyword> all;
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        const QString text = ReadText(QDir(folder).filePath(name));
        const QString topicTitle = title.match(text).captured(1).trimmed();
        const QString topic = QFileInfo(name).completeBaseName();
        for (const QString& k : keywords.match(text).captured(1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!k.trimmed().isEmpty())
                all.append({k.trimmed(), topicTitle, topic});
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(all.begin(), all.end(), [&](const HelpKeyword& a, const HelpKeyword& b) {
        const int c = collator.compare(a.Keyword, b.Keyword);
        return c != 0 ? c < 0 : collator.compare(a.Title, b.Title) < 0;
    });
    return all;
}

QList<HelpKeyword> FilterHelpKeywords(const QList<HelpKeyword>& all, const QString& text)
{
    const QString wanted = Folded(text.trimmed());
    QList<HelpKeyword> found;
    for (const HelpKeyword& k : all)
        if (Folded(k.Keyword).contains(wanted) || Folded(k.Title).contains(wanted))
            found.append(k);
    return found;
}

QString HelpWindow::HelpFolder()
{
    // Beside the program or where it is installed, else the source tree of a build.
    if (const QString index = ShippedDataPath(QStringLiteral("help/pt/index.html")); !index.isEmpty())
        return QDir(QFileInfo(index).absolutePath() + QStringLiteral("/..")).absolutePath();
#ifdef LUMIVAR_HELP_DIR
    if (QFileInfo::exists(QDir(QStringLiteral(LUMIVAR_HELP_DIR)).filePath(QStringLiteral("pt/index.html"))))
        return QDir(QStringLiteral(LUMIVAR_HELP_DIR)).absolutePath();
#endif
    return {};
}

QString HelpWindow::LanguageCode(int language)
{
    // The folder of the language shown; TopicsFolder falls back to the Portuguese topics
    // when a language has none.
    return lumivar::LanguageCode(ResolveLanguage(language, SystemTextLocale()).Language);
}

QString HelpWindow::TopicsFolder()
{
    const QString base = HelpFolder();
    if (base.isEmpty())
        return {};
    // The language shown this run, which a "/I:" option may have chosen over the
    // preference; the preference's before any was applied.
    const std::optional<UiLanguage> shown = ShownLanguage();
    const QString code = shown ? lumivar::LanguageCode(*shown) : LanguageCode(AppPreferences().Language);
    const QString preferred = QDir(base).filePath(code);
    if (QFileInfo::exists(QDir(preferred).filePath(QStringLiteral("index.html"))))
        return preferred;
    return QDir(base).filePath(QStringLiteral("pt"));
}

HelpWindow* HelpWindow::Shared()
{
    if (!g_shared)
        g_shared = new HelpWindow;
    return g_shared;
}

void HelpWindow::SetHome(QWidget* home)
{
    g_home = home;
}

HelpWindow::HelpWindow() : QWidget(g_home, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Ajuda do Lumivar"));
    setAttribute(Qt::WA_QuitOnClose, false);

    m_browser = new QTextBrowser;
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::Open);

    auto* bar = new QToolBar;
    QAction* back = bar->addAction(tr("&Voltar"), m_browser, &QTextBrowser::backward);
    QAction* forward = bar->addAction(tr("&Avançar"), m_browser, &QTextBrowser::forward);
    bar->addAction(tr("&Início"), this, [this] { ShowTopic(QString()); });
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    m_contents = new QListWidget;
    m_contents->setObjectName(QStringLiteral("HelpContents"));
    connect(m_contents, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowTopic(item->data(Qt::UserRole).toString()); });
    connect(m_contents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowTopic(item->data(Qt::UserRole).toString()); });

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(0, 0, 0, 0);
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("HelpSearch"));
    m_search->setPlaceholderText(tr("Escreva a palavra a procurar"));
    m_search->setClearButtonEnabled(true);
    m_index = new QListWidget;
    m_index->setObjectName(QStringLiteral("HelpIndex"));
    indexLayout->addWidget(m_search);
    indexLayout->addWidget(m_index);
    connect(m_search, &QLineEdit::textChanged, this, &HelpWindow::FillIndex);
    const auto openSelected = [this] {
        if (QListWidgetItem* item = m_index->currentItem())
            ShowTopic(item->data(Qt::UserRole).toString());
    };
    connect(m_search, &QLineEdit::returnPressed, this, [this, openSelected] {
        if (!m_index->currentItem() && m_index->count() > 0)
            m_index->setCurrentRow(0);
        openSelected();
    });
    connect(m_index, &QListWidget::itemActivated, this, openSelected);
    connect(m_index, &QListWidget::itemClicked, this, openSelected);

    m_tabs = new QTabWidget;
    m_tabs->addTab(m_contents, tr("Conteúdo"));
    m_tabs->addTab(indexPage, tr("Índice"));

    auto* splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kContentsWidth, 650});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(bar);
    layout->addWidget(splitter);
    resize(920, 620);
}

void HelpWindow::LoadFolder()
{
    const QString folder = TopicsFolder();
    if (folder == m_folder && !m_folder.isEmpty())
        return;
    m_folder = folder;
    m_browser->setSearchPaths({folder});
    m_contents->clear();
    m_keywords.clear();
    if (folder.isEmpty())
        return;
    // The contents list follows the links of the contents page, in its order.
    static const QRegularExpression link(QStringLiteral("<a href=\"([\\w-]+)\\.html\">([^<]+)</a>"));
    const QString index = ReadText(QDir(folder).filePath(kContents + QStringLiteral(".html")));
    QStringList seen;
    for (auto it = link.globalMatch(index); it.hasNext();) {
        const auto m = it.next();
        if (seen.contains(m.captured(1)))
            continue;
        seen << m.captured(1);
        auto* item = new QListWidgetItem(m.captured(2), m_contents);
        item->setData(Qt::UserRole, m.captured(1));
    }
    m_keywords = ReadHelpKeywords(folder);
    FillIndex(m_search->text());
    FitContentsPane();
}

void HelpWindow::FitContentsPane()
{
    // The contents pane as wide as its longest title, within reason: the topic keeps
    // most of the window whatever the language of the titles.
    auto* splitter = qobject_cast<QSplitter*>(m_tabs->parentWidget());
    if (!splitter || m_contents->count() == 0)
        return;
    // Before the window is first shown the splitter has no sizes yet: it then shares
    // out the window's width, starting from the contents pane's designed 270 pixels.
    const QList<int> sizes = splitter->sizes();
    const bool shown = splitter->isVisible();
    const int total = shown ? sizes.value(0) + sizes.value(1) : width() - splitter->handleWidth() - 4;
    const int least = shown ? sizes.value(0) : kContentsWidth;
    const int wanted = m_contents->sizeHintForColumn(0) + 2 * m_contents->frameWidth() +
                       m_contents->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16;
    const int left = std::clamp(wanted, least, std::max(least, total * 2 / 5));
    splitter->setSizes({left, total - left});
}

void HelpWindow::FillIndex(const QString& text)
{
    m_index->clear();
    const QList<HelpKeyword> found = FilterHelpKeywords(m_keywords, text);
    for (const HelpKeyword& k : found) {
        auto* item = new QListWidgetItem(k.Keyword + QStringLiteral(" — ") + k.Title, m_index);
        item->setData(Qt::UserRole, k.Topic);
    }
}

void HelpWindow::Open(const QUrl& url)
{
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https") ||
        url.scheme() == QLatin1String("mailto")) {
        return; // the help links to nothing outside itself
    }
    m_browser->setSource(url);
}

void HelpWindow::ShowTopic(const QString& topic)
{
    LoadFolder();
    if (m_folder.isEmpty()) {
        m_browser->setHtml(tr("<p>Os tópicos de ajuda não foram encontrados.</p>"));
    } else {
        QString name = topic.isEmpty() ? kContents : topic;
        QString fragment;
        if (const qsizetype hash = name.indexOf(QLatin1Char('#')); hash >= 0) {
            fragment = name.mid(hash + 1);
            name.truncate(hash);
        }
        QString path = QDir(m_folder).filePath(name + QStringLiteral(".html"));
        if (!QFileInfo::exists(path))
            path = QDir(m_folder).filePath(kContents + QStringLiteral(".html"));
        QUrl url = QUrl::fromLocalFile(path);
        if (!fragment.isEmpty())
            url.setFragment(fragment);
        m_browser->setSource(url);
    }
    Present();
}

void HelpWindow::ShowIndex(const QString& keyword)
{
    if (m_browser->source().isEmpty())
        ShowTopic(QString());
    else
        LoadFolder();
    m_tabs->setCurrentIndex(1);
    m_search->setText(keyword);
    Present();
    m_search->setFocus();
    m_search->selectAll();
}

QUrl HelpWindow::Source() const
{
    return m_browser->source();
}

void HelpWindow::Present()
{
    // A window is usable beside a modal dialog only as the dialog's own child, so the
    // help moves under the dialog that asks for it and back when that dialog closes.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner || owner == this)
        owner = g_home;
    MoveTo(owner);
    show();
    raise();
    activateWindow();
}

void HelpWindow::MoveTo(QWidget* owner)
{
    if (parentWidget() == owner)
        return;
    const QRect placed = geometry();
    const bool wasVisible = isVisible();
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    setParent(owner, Qt::Window);
    if (owner && owner != g_home)
        owner->installEventFilter(this);
    if (wasVisible) {
        setGeometry(placed);
        show();
    }
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched == parentWidget()) {
        // Back to the modal dialog that opened the closing one, if any, else home.
        QWidget* next = g_home;
        for (QWidget* w = parentWidget()->parentWidget(); w; w = w->parentWidget())
            if (w->window()->isModal() && w->window()->isVisible()) {
                next = w->window();
                break;
            }
        MoveTo(next);
    }
    return QWidget::eventFilter(watched, event);
}

void ShowHelp(const QString& topic)
{
    HelpWindow::Shared()->ShowTopic(topic);
}

void ConnectHelp(QAbstractButton* button, const QString& topic)
{
    button->setEnabled(true);
    button->setToolTip(QString());
    QObject::connect(button, &QAbstractButton::clicked, button, [topic] { ShowHelp(topic); });
    // F1 in a dialog asks for the dialog's topic; windows inside the frame leave F1 to it.
    // A button built on a page not yet in its dialog finds the dialog once events run.
    const auto bindKey = [button, topic] {
        if (auto* dialog = qobject_cast<QDialog*>(button->window())) {
            auto* key = new QShortcut(QKeySequence::HelpContents, dialog);
            QObject::connect(key, &QShortcut::activated, button, [topic] { ShowHelp(topic); });
        }
    };
    if (qobject_cast<QDialog*>(button->window()))
        bindKey();
    else
        QMetaObject::invokeMethod(button, bindKey, Qt::QueuedConnection);
}

} // namespace lumivar
