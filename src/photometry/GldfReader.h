#pragma once
// Reading of GLDF containers, entirely in memory. The container is untrusted (a zip from
// the internet): the archive is checked first (see CheckedZip.h for the limits), then
// product.xml is parsed, every local file it names must be in the archive, and each
// photometry a variant uses is read through the photometric readers (a refusal keeps
// the reader's message, prefixed with the member's name).
//
// Where product.xml names a file with type "localFileName", the member is looked up as
// "<folder>/<name>", the folder being the first part of its content type ("ldc",
// "image", "geo"), and then as the name itself.

#include "base/ByteCodec.h"
#include "base/Result.h"
#include "photometry/CheckedZip.h"
#include "photometry/GldfProduct.h"

#include <filesystem>
#include <string_view>

namespace lumivar {

// Errors carry "Não foi possível abrir o contentor GLDF!" and a line naming the
// container (displayName) and the problem.
Result<GldfProduct> ReadGldfBytes(ByteSpan content, std::string_view displayName = {}, const ZipLimits& limits = {});
// The file itself is refused above ZipLimits::TotalBytes.
Result<GldfProduct> ReadGldfFile(const std::filesystem::path& path);

bool IsGldfExtension(std::string_view extension); // ".gldf" or "gldf", any case

} // namespace lumivar
