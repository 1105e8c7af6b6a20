#include "app/ShippedData.h"

#include "app/DataFolders.h"

#include <QCoreApplication>
#include <QDir>

namespace lumivar {

QString ShippedDataPath(const QString& entry)
{
    const std::string program = QCoreApplication::applicationDirPath().toStdString();
    const std::string found = FindDataEntry(DataFolderCandidatesFromEnvironment(program), entry.toStdString());
    return QString::fromStdString(found);
}

QString ShippedDataFolder()
{
    const QString apparatus = ShippedDataPath(QStringLiteral("Aparelhos"));
    if (apparatus.isEmpty())
        return QCoreApplication::applicationDirPath();
    return QDir::cleanPath(apparatus + QStringLiteral("/.."));
}

} // namespace lumivar
