#pragma once
// The description catalogue lumivar-cli reads when none is named: the one the program
// reads, beside the program or where it is installed.

#include "app/DataFolders.h"

#include <QCoreApplication>
#include <QString>

namespace lumivar::cli {

inline QString ShippedCataloguePath()
{
    const std::string program = QCoreApplication::applicationDirPath().toStdString();
    return QString::fromStdString(FindDataEntry(DataFolderCandidatesFromEnvironment(program), "LumivarM.Rtf"));
}

} // namespace lumivar::cli
