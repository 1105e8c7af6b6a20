#pragma once
// What a project's file holds, kept to tell whether the document still differs from
// it: the bytes the document was last read as or written as. Comparing the bytes the
// document would be written as now catches every change the file would carry,
// whether or not the undo history recorded it (report settings, calculated results),
// and no change it would not (zoom, the plan's selection).

#include "base/ByteCodec.h"
#include "project/ProjectDocument.h"

#include <optional>

namespace lumivar {

class SavedImage {
public:
    // The document as just read from or written to its file.
    void Take(const ProjectDocument& document);
    // No file holds this document as it is: a file converted from an older version,
    // which stays to be written in the new one.
    void Forget() { m_image.reset(); }
    // Whether the document would be written as other bytes than those taken.
    bool Differs(const ProjectDocument& document) const;

private:
    std::optional<Bytes> m_image;
};

} // namespace lumivar
