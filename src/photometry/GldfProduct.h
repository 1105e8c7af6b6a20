#pragma once
// What a GLDF container (a zip with product.xml and the files it names) says about its
// product, as far as the program uses it: the maker, the product's texts, and its
// variants with the emitters that make their light. Texts are UTF-8.

#include "photometry/PhotometryFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumivar {

// A text in the container's languages, in the order the container gives them.
struct GldfText {
    std::vector<std::pair<std::string, std::string>> ByLanguage; // language code, text

    bool Empty() const { return ByLanguage.empty(); }
    // The text in language ("de", "pt"; the region of "pt-BR" is ignored), else in
    // fallbackLanguage, else the first one given; empty when there is none.
    std::string In(std::string_view language, std::string_view fallbackLanguage = {}) const;
};

// One light-emitting part of a variant.
struct GldfEmitter {
    std::string Id;
    std::string PhotometryMember; // "ldc/a.ldt"
    bool EmergencyOnly = false; // lights only when the mains fail
    std::optional<double> RatedFlux; // lm, RatedLuminousFlux as the container states it
    std::optional<double> RatedPower; // W, the light source's RatedInputPower
    std::optional<double> Cct; // K
    std::optional<double> Ra; // colour rendering index
    double Flux = 0; // lm: RatedFlux where given, else the photometry file's lamp flux
    double Power = 0; // W: RatedPower where given, else the photometry file's lamp power
};

struct GldfVariant {
    std::string Id;
    GldfText Name;
    GldfText Description;
    std::vector<GldfEmitter> Emitters; // in the order the variant lists them; sensors left out
};

// A variant's figures for normal operation: its emitters without the emergency-only ones.
struct GldfVariantSummary {
    std::vector<std::string> Photometries; // member names of all its emitters, each once, in order
    double Flux = 0; // lm
    double Power = 0; // W
    std::optional<double> Ra; // the lowest of its light sources'
    std::optional<double> Cct; // that of its emitter with the most flux
};
GldfVariantSummary Summarise(const GldfVariant& variant);

// A product picture the program can show: JPEG or PNG, told by the file's own signature.
struct GldfPicture {
    std::string Member; // "image/a.jpg"
    std::string Format; // "JPEG" or "PNG"
    Bytes Data;
};

struct GldfProduct {
    std::string Manufacturer;
    std::string DefaultLanguage; // the header's, may be empty
    GldfText Name;
    GldfText Description;
    // The product's pictures in the container's order; pictures in other formats (SVG) or
    // whose content is neither JPEG nor PNG are left out.
    std::vector<GldfPicture> Pictures;
    std::vector<GldfVariant> Variants;
    // Each photometry member a variant uses, read through the photometric readers.
    std::vector<std::pair<std::string, PhotometryFile>> Photometries;

    const PhotometryFile* PhotometryOf(std::string_view member) const;
};

} // namespace lumivar
