#pragma once
// The --require option of the commands that judge a design: "em=500,u0=0.6,ugr=19,ra=80".

#include "calc/ComplianceCheck.h"

#include <optional>
#include <string>

namespace lumivar::cli {

// The requirements and energy limits the list sets (keys em, u0, ugr, ra, emwall, u0wall,
// emceiling, u0ceiling, emz, emzheight, pd, leni); none on an unknown key, a repeated key
// or a value that is not a non-negative number. WorstUgr and Profile are left empty.
std::optional<ComplianceInputs> ParseRequire(const std::string& text);

} // namespace lumivar::cli
