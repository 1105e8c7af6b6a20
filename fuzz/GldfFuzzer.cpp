// libFuzzer entry for the GLDF container reader: the checked zip, product.xml and the
// photometries it names, then what the program does next with an accepted container
// (each variant's figures, its texts in a language).

#include "photometry/GldfReader.h"
#include "photometry/RefLuminaria.h"

#include <cstddef>
#include <cstdint>

using namespace lumivar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Result<GldfProduct> product = ReadGldfBytes(ByteSpan(data, size), "fuzz");
    if (!product)
        return 0;
    volatile std::size_t chars = product->Name.In("pt", product->DefaultLanguage).size();
    for (const GldfVariant& v : product->Variants) {
        const GldfVariantSummary s = Summarise(v);
        volatile double figures = s.Flux + s.Power + s.Ra.value_or(0) + s.Cct.value_or(0);
        (void)figures;
        chars += v.Name.In("en").size() + v.Description.In("de", product->DefaultLanguage).size();
        for (const std::string& member : s.Photometries) {
            const PhotometryFile* file = product->PhotometryOf(member);
            if (file) {
                volatile double flux = TotalFlux(file->Data);
                (void)flux;
            }
        }
    }
    (void)chars;
    return 0;
}
