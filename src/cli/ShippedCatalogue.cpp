#include "cli/ShippedCatalogue.h"

#include "app/DataFolders.h"

#include <QCoreApplication>
#include <QFile>

namespace lumivar::cli {

QString ShippedCataloguePath()
{
    const std::string program = QCoreApplication::applicationDirPath().toStdString();
    return QString::fromStdString(FindDataEntry(DataFolderCandidatesFromEnvironment(program), "LumivarM.Rtf"));
}

bool LoadCatalogue(const QString& path, DescriptionCatalogue& out)
{
    QFile file(path);
    if (!file.exists() || file.size() > 64 * 1024 * 1024 || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    Result<DescriptionCatalogue> read =
        DescriptionCatalogue::FromBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!read)
        return false;
    out = std::move(*read);
    return true;
}

} // namespace lumivar::cli
