#include "photometry/GldfProduct.h"

#include <algorithm>

namespace lumivar {
namespace {

// "pt-BR" and "pt_br" both speak "pt".
std::string_view PrimaryLanguage(std::string_view code)
{
    return code.substr(0, code.find_first_of("-_"));
}

bool SameLanguage(std::string_view a, std::string_view b)
{
    a = PrimaryLanguage(a);
    b = PrimaryLanguage(b);
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::string GldfText::In(std::string_view language, std::string_view fallbackLanguage) const
{
    for (std::string_view wanted : {language, fallbackLanguage}) {
        if (wanted.empty())
            continue;
        for (const auto& [code, text] : ByLanguage)
            if (SameLanguage(code, wanted))
                return text;
    }
    return ByLanguage.empty() ? std::string() : ByLanguage.front().second;
}

GldfVariantSummary Summarise(const GldfVariant& variant)
{
    GldfVariantSummary s;
    double brightest = -1;
    for (const GldfEmitter& e : variant.Emitters) {
        if (std::find(s.Photometries.begin(), s.Photometries.end(), e.PhotometryMember) == s.Photometries.end())
            s.Photometries.push_back(e.PhotometryMember);
        if (e.EmergencyOnly)
            continue;
        s.Flux += e.Flux;
        s.Power += e.Power;
        if (e.Ra && (!s.Ra || *e.Ra < *s.Ra))
            s.Ra = e.Ra;
        if (e.Cct && e.Flux > brightest) {
            s.Cct = e.Cct;
            brightest = e.Flux;
        }
    }
    return s;
}

const PhotometryFile* GldfProduct::PhotometryOf(std::string_view member) const
{
    for (const auto& [name, file] : Photometries)
        if (name == member)
            return &file;
    return nullptr;
}

} // namespace lumivar
