// Writes the fuzzers' starting corpora: the shipped samples, files made with the
// tests' own writers (every project version, every BDB signature, the text and
// "Original" formats, small rich texts, a small GLDF container) and, when the folder is
// there, the makers' photometric files and GLDF containers kept beside the repository.
//   lumivar-fuzz-seeds OUT DATA_DIR [REAL_PHOTOMETRY_DIR]

#include "photometry/GldfReader.h"
#include "photometry/PhotometryFile.h"
#include "project/ProjectFile.h"
#include "support/PhotometryWriters.h"
#include "support/ProjectWriters.h"
#include "support/ZipWriter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace lumivar;

namespace {

void Write(const fs::path& path, const void* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), std::streamsize(size));
}

void Write(const fs::path& path, const Bytes& bytes)
{
    Write(path, bytes.data(), bytes.size());
}

void Write(const fs::path& path, const std::string& text)
{
    Write(path, text.data(), text.size());
}

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Copies the files of folder whose extension (lower case) is one of extensions.
void CopyFiles(const fs::path& folder, const std::vector<std::string>& extensions, const fs::path& out)
{
    std::error_code error;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, error)) {
        if (!e.is_regular_file())
            continue;
        const std::string ext = Lower(e.path().extension().string());
        if (std::find(extensions.begin(), extensions.end(), ext) != extensions.end())
            fs::copy_file(e.path(), out / e.path().filename(), fs::copy_options::overwrite_existing, error);
    }
}

TRefLuminaria ReferenceOf(const PhotometryFile& f)
{
    TRefLuminaria ref;
    ref.SetPhotometry(f.Data, f.Intensities, f.UGRTable, f.CPlaneCount, f.GammaCount);
    return ref;
}

// Small rich texts reaching what the shipped catalogue does not: escapes, Unicode with
// its fallback, code pages, fonts, colours, destinations, tables and deep groups.
const char* const kRichTexts[] = {
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue255;}"
    "\\pard\\qc\\li720\\ri360\\fi-360\\f1\\fs28\\b Lumin\\'e1ria\\b0\\par\n"
    "\\pard\\qj\\cf1\\i it\\'e1lico\\i0\\cf0\\ul sub\\ulnone\\tab \\u8364?\\u-3913? {\\*\\unknown ignorado}\\line "
    "fim\\par}",
    "{\\rtf1\\ansi{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}[LMV]\\par texto\\par []\\par}",
    "{\\rtf1\\uc2\\u26085\\'93\\'fa \\uc0\\u26412 {\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt y}}\\par}",
    "{\\rtf1\\trowd\\cellx1000\\cellx2000\\intbl a\\cell b\\cell\\row\\pard\\plain\\fs-4 \\fs99999999 x}",
    "{\\rtf1{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{deep}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}",
    "{\\rtf1\\pict\\wmetafile8 0102ff}{\\bin4 \x01\x02\x03\x04}\\\\ \\{ \\} \\~\\-\\_ end",
    "texto simples sem RTF\r\ncom acentua\xe7\xe3o",
};

const char* const kSeedLdt = "LV-DL150.ldt";
const char* const kSmallProductXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<Root><Header><Manufacturer>M</Manufacturer><DefaultLanguage>en</DefaultLanguage></Header>
<GeneralDefinitions>
<Files><File id="f" contentType="ldc/eulumdat" type="localFileName">a.ldt</File></Files>
<Photometries><Photometry id="p"><PhotometryFileReference fileId="f"/></Photometry></Photometries>
<LightSources><FixedLightSource id="s"><RatedInputPower>10</RatedInputPower>
<ColorInformation><ColorRenderingIndex>90</ColorRenderingIndex>
<CorrelatedColorTemperature>3000</CorrelatedColorTemperature></ColorInformation></FixedLightSource></LightSources>
<Emitters><Emitter id="e"><FixedLightEmitter><PhotometryReference photometryId="p"/>
<LightSourceReference fixedLightSourceId="s"/><RatedLuminousFlux>900</RatedLuminousFlux></FixedLightEmitter></Emitter>
<Emitter id="o"><FixedLightEmitter emergencyBehaviour="EmergencyOnly"><PhotometryReference photometryId="p"/>
<LightSourceReference fixedLightSourceId="s"/></FixedLightEmitter></Emitter></Emitters>
</GeneralDefinitions>
<ProductDefinitions><ProductMetaData><Name><Locale language="en">P</Locale><Locale language="pt">Q</Locale></Name>
</ProductMetaData><Variants><Variant id="v"><Name><Locale language="en">V</Locale></Name>
<Geometry><ModelGeometryReference geometryId="g"><EmitterReference emitterId="e"/><EmitterReference emitterId="o"/>
</ModelGeometryReference></Geometry></Variant></Variants></ProductDefinitions></Root>)";

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: lumivar-fuzz-seeds OUT DATA_DIR [REAL_PHOTOMETRY_DIR]\n", stderr);
        return 2;
    }
    const fs::path out(argv[1]);
    const fs::path data(argv[2]);
    const fs::path real(argc > 3 ? argv[3] : "");
    for (const char* name : {"project", "bdb", "asc", "original", "ies", "eulumdat", "rtf", "gldf"})
        fs::create_directories(out / name);

    // Shipped samples.
    CopyFiles(data / "samples", {".prj"}, out / "project");
    CopyFiles(data / "Aparelhos", {".bdb"}, out / "bdb");
    CopyFiles(data / "Aparelhos", {".asc"}, out / "asc");
    CopyFiles(data / "Aparelhos", {".org"}, out / "original");
    CopyFiles(data / "Aparelhos", {".ies"}, out / "ies");
    CopyFiles(data / "Aparelhos", {".ldt"}, out / "eulumdat");
    fs::copy_file(data / "LumivarM.Rtf", out / "rtf" / "LumivarM.Rtf", fs::copy_options::overwrite_existing);

    // The makers' files, when they are there.
    std::error_code error;
    if (!real.empty() && fs::is_directory(real, error)) {
        CopyFiles(real, {".ies"}, out / "ies");
        CopyFiles(real, {".ldt"}, out / "eulumdat");
        CopyFiles(real / "gldf", {".gldf"}, out / "gldf");
    } else {
        std::printf("lumivar-fuzz-seeds: no real photometric files (%s); the samples and writers' files only\n",
                    real.string().c_str());
    }

    // Every shipped luminaire in each binary and text format, the upper-half kind too.
    std::vector<TRefLuminaria> refs;
    for (const fs::directory_entry& e : fs::directory_iterator(data / "Aparelhos", error))
        if (Result<PhotometryFile> f = ReadPhotometryFile(e.path()))
            refs.push_back(ReferenceOf(*f));
    int n = 0;
    for (TRefLuminaria ref : refs) {
        const std::string stem = "ref" + std::to_string(n++);
        for (const char* version : {"BDB v1.0", "BDB v2.0", "BDB v3.0", "BDB v3.1"}) {
            std::string tag = version + 4;
            tag.erase(std::remove(tag.begin(), tag.end(), '.'), tag.end());
            Write(out / "bdb" / (stem + "-" + tag + ".BDB"), WriteBdbFile(ref, BdbSignature(version)));
        }
        Write(out / "asc" / (stem + ".ASC"), WriteAscFile(ref));
        Write(out / "original" / (stem + ".ORG"), WriteOriginalFile(ref));
        ref.Data.PhotometryKind = 3;
        Write(out / "asc" / (stem + "-upper.ASC"), WriteAscFile(ref));
        Write(out / "original" / (stem + "-upper.ORG"), WriteOriginalFile(ref));
    }

    // Every project version the program reads, with a reference and placed luminaires.
    using fixtures::OldVersion;
    for (OldVersion v : {OldVersion::V1_0, OldVersion::V2_0, OldVersion::V2_2, OldVersion::V3_0}) {
        fixtures::OldProjectFile file = fixtures::MakeOldProjectFile(v);
        file.References.push_back(fixtures::MakeOldReference(v));
        file.Luminaires.push_back({1.5f, 2.0f, 2.8f, 90.0f, 1, 0});
        file.Luminaires.push_back({3.0f, 2.0f, 2.8f, 0.0f, 2, 0});
        Write(out / "project" / ("v" + std::to_string(int(v)) + ".prj"), fixtures::WriteOldProjectFile(file));
    }
    Write(out / "project" / "rich-3.1.prj", WriteProjectBytes(fixtures::MakeRichProject()));

    // The GLDF harness's two kinds of input: whole containers, and a product.xml with a
    // EULUMDAT file after a NUL byte (see GldfFuzzer.cpp). The shipped file goes with a
    // small product.xml of our own, and each real container's product.xml with its first
    // photometry, its photometry files renamed to the one it is packed as.
    if (std::ifstream in{data / "Aparelhos" / kSeedLdt, std::ios::binary}) {
        const std::string ldt((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Write(out / "gldf" / "small.xml", std::string(kSmallProductXml) + '\0' + ldt);
        Write(out / "gldf" / "small.gldf", fixtures::WriteZip({fixtures::TextMember("product.xml", kSmallProductXml),
                                                               fixtures::TextMember("ldc/a.ldt", ldt)}));
    }
    for (const fs::directory_entry& e : fs::directory_iterator(real.empty() ? fs::path() : real / "gldf", error)) {
        std::ifstream in(e.path(), std::ios::binary);
        const Bytes zip((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const Result<GldfProduct> product = ReadGldfBytes(zip);
        Result<CheckedZip> archive = CheckedZip::Open(zip);
        if (!product || !archive || product->Photometries.empty())
            continue;
        Result<Bytes> xml = archive->Read("product.xml");
        Result<Bytes> ldt = archive->Read(product->Photometries.front().first);
        if (!xml || !ldt)
            continue;
        std::string text(xml->begin(), xml->end());
        for (const auto& [member, file] : product->Photometries) {
            const std::string name = ">" + member.substr(member.find('/') + 1) + "<";
            for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at))
                text.replace(at, name.size(), ">a.ldt<");
        }
        Write(out / "gldf" / (e.path().stem().string() + ".xml"), text + '\0' + std::string(ldt->begin(), ldt->end()));
    }

    n = 0;
    for (const char* text : kRichTexts)
        Write(out / "rtf" / ("small" + std::to_string(n++) + ".rtf"), std::string(text));
    return 0;
}
