#pragma once
// The description catalogue the commands read: the one named on the command line, or
// else the one the program reads, beside the program or where it is installed.

#include "photometry/DescriptionCatalogue.h"

#include <QString>

namespace lumivar::cli {

QString ShippedCataloguePath();

// Reads a catalogue file; false when it is missing, unreadable, over 64 MiB or not a
// catalogue, and `out` is then left as it was.
bool LoadCatalogue(const QString& path, DescriptionCatalogue& out);

} // namespace lumivar::cli
