#pragma once
// "info FILE.gldf": the product of a GLDF container and, per variant, the photometries
// it uses and its figures for normal operation (emergency-only emitters left out).

#include <string>

namespace lumivar::cli {

int GldfInfo(const std::string& path, bool json);

} // namespace lumivar::cli
