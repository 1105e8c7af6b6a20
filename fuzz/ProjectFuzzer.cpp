// libFuzzer entry for the project file reader: every version's layout, the lists and
// the trailer. A project the reader accepts must survive a save: its 3.1 image is read
// back, or the user would lose the project at the next open.

#include "project/ProjectFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace lumivar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ProjectDefaults defaults{};
    constexpr double kNow = 46000.5; // a fixed date keeps runs reproducible
    Result<ProjectReadResult> read = ReadProjectBytes(ByteSpan(data, size), "fuzz.prj", defaults, kNow);
    if (!read)
        return 0;
    const Bytes saved = WriteProjectBytes(read->Document);
    Result<ProjectReadResult> again = ReadProjectBytes(saved, "fuzz.prj", defaults, kNow);
    if (!again) {
        std::fprintf(stderr, "a saved project does not read back: %s\n", again.Message().c_str());
        std::abort();
    }
    return 0;
}
