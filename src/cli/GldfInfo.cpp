#include "cli/GldfInfo.h"

#include "cli/JsonWriter.h"
#include "photometry/GldfReader.h"

#include <cstdio>

namespace lumivar::cli {
namespace {

void OptionalValue(JsonWriter& w, const std::optional<double>& value)
{
    if (value)
        w.Value(*value);
    else
        w.Null();
}

std::string OptionalText(const std::optional<double>& value, const char* unit)
{
    if (!value)
        return "-";
    char text[48];
    std::snprintf(text, sizeof text, "%.0f%s", *value, unit);
    return text;
}

} // namespace

int GldfInfo(const std::string& path, bool json)
{
    const Result<GldfProduct> read = ReadGldfFile(path);
    if (!read) {
        std::fprintf(stderr, "%s\n", read.Message().c_str());
        return 1;
    }
    const GldfProduct& p = *read;
    // The command's output is not translated: texts in the container's default language.
    const std::string& language = p.DefaultLanguage;
    if (json) {
        JsonWriter w;
        w.BeginObject();
        w.Key("Manufacturer").Value(p.Manufacturer);
        w.Key("Product").Value(p.Name.In(language));
        w.Key("Variants").BeginArray();
        for (const GldfVariant& v : p.Variants) {
            const GldfVariantSummary s = Summarise(v);
            w.BeginObject();
            w.Key("Name").Value(v.Name.In(language));
            w.Key("Photometries").Array(s.Photometries);
            w.Key("Flux").Value(s.Flux);
            w.Key("Power").Value(s.Power);
            w.Key("Ra");
            OptionalValue(w, s.Ra);
            w.Key("CCT");
            OptionalValue(w, s.Cct);
            w.EndObject();
        }
        w.EndArray();
        w.EndObject();
        std::fputs(w.Text().c_str(), stdout);
        return 0;
    }
    std::printf("GLDF container %s\n", path.c_str());
    std::printf("  Manufacturer  %s\n  Product       %s\n", p.Manufacturer.c_str(), p.Name.In(language).c_str());
    for (const GldfPicture& picture : p.Pictures)
        std::printf("  Picture       %s (%s, %zu bytes)\n", picture.Member.c_str(), picture.Format.c_str(),
                    picture.Data.size());
    std::printf("Variants: %zu\n", p.Variants.size());
    for (std::size_t i = 0; i < p.Variants.size(); ++i) {
        const GldfVariant& v = p.Variants[i];
        const GldfVariantSummary s = Summarise(v);
        std::printf("  [%zu] %s\n", i, v.Name.In(language).c_str());
        std::printf("      %.0f lm, %.1f W, Ra %s, CCT %s\n", s.Flux, s.Power, OptionalText(s.Ra, "").c_str(),
                    OptionalText(s.Cct, " K").c_str());
        for (const GldfEmitter& e : v.Emitters)
            std::printf("      emitter %s: %s, %.0f lm%s%s\n", e.Id.c_str(), e.PhotometryMember.c_str(), e.Flux,
                        e.RatedFlux ? "" : " (photometry file)", e.EmergencyOnly ? ", emergency only" : "");
    }
    return 0;
}

} // namespace lumivar::cli
