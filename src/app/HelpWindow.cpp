#include "app/HelpWindow.h"

#include "app/ShippedData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace lumivar {

QString HelpWindow::HelpFolder()
{
    // Beside the program or where it is installed, else the source tree of a build.
    if (const QString index = ShippedDataPath(QStringLiteral("help/index.html")); !index.isEmpty())
        return QFileInfo(index).absolutePath();
#ifdef LUMIVAR_HELP_DIR
    if (QFileInfo::exists(QDir(QStringLiteral(LUMIVAR_HELP_DIR)).filePath(QStringLiteral("index.html"))))
        return QDir(QStringLiteral(LUMIVAR_HELP_DIR)).absolutePath();
#endif
    return {};
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Ajuda do Lumivar"));
    auto* layout = new QVBoxLayout(this);
    m_browser = new QTextBrowser(this);
    m_browser->setOpenExternalLinks(true);
    layout->addWidget(m_browser);
    resize(640, 520);
}

void HelpWindow::ShowTopic(const QString& topic)
{
    const QString folder = HelpFolder();
    if (folder.isEmpty()) {
        m_browser->setHtml(tr("<p>Os tópicos de ajuda não foram encontrados.</p>"));
    } else {
        QUrl url = QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral("index.html")));
        if (!topic.isEmpty())
            url.setFragment(topic);
        m_browser->setSource(url);
    }
    show();
    raise();
    activateWindow();
}

} // namespace lumivar
