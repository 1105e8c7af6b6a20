// libFuzzer entry for the rich-text reader (the description catalogue and the memo
// read it), with the slicing and block lookup the catalogue does on what it returns.

#include "base/RtfReader.h"
#include "photometry/DescriptionCatalogue.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace lumivar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Result<RtfText> text = ReadRtf(bytes);
    if (!text)
        return 0;
    const std::size_t length = text->Text.size();
    (void)text->Slice(0, length / 2);
    (void)text->Slice(length / 3, length);
    (void)text->Slice(length, length);
    const DescriptionCatalogue catalogue(std::move(*text));
    (void)catalogue.Block("[LMV]");
    (void)catalogue.Block(DescriptionCatalogue::KeyOf("LMV 4218 x"));
    return 0;
}
