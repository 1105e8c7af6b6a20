#include "project/SavedImage.h"

#include "project/ProjectFile.h"

namespace lumivar {

void SavedImage::Take(const ProjectDocument& document)
{
    m_image = WriteProjectBytes(document);
}

bool SavedImage::Differs(const ProjectDocument& document) const
{
    return !m_image || WriteProjectBytes(document) != *m_image;
}

} // namespace lumivar
