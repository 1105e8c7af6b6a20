// libFuzzer entry for one photometric reader, chosen by the extension this harness is
// built with (LUMIVAR_FUZZ_EXTENSION): the whole read, the description-only read, and
// what the references dialog and the reports do next with an accepted file.

#include "photometry/LampBase.h"
#include "photometry/LuminaireTexts.h"
#include "photometry/PhotometryFile.h"
#include "photometry/RefLuminaria.h"

#include <cstddef>
#include <cstdint>

using namespace lumivar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ByteSpan bytes(data, size);
    if (Result<PhotometryFile> file = ReadPhotometryBytes(bytes, LUMIVAR_FUZZ_EXTENSION, "fuzz")) {
        TRefLuminaria ref;
        ref.SetPhotometry(file->Data, file->Intensities, file->UGRTable, file->CPlaneCount, file->GammaCount);
        volatile double flux = TotalFlux(ref.Data);
        (void)flux;
        for (int kind = 1; kind <= 4; ++kind) {
            std::vector<BallastItem> ballasts;
            (void)LampBaseInfo(ref.Data, kind, ballasts);
        }
        (void)LampsWithCountsText(ref.Data);
        (void)LampFluxesText(ref.Data);
        (void)LampPowersText(ref.Data);
        (void)BallastsText(ref);
        (void)ConsumptionsText(ref);
        (void)LampPricesText(ref);
        (void)LampLivesText(ref);
    }
    (void)ReadDescriptionBytes(bytes, LUMIVAR_FUZZ_EXTENSION, "fuzz");
    return 0;
}
