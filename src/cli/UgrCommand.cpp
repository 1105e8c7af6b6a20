// lumivar-cli ugr: the standard glare rating table of a photometric file, of a GLDF
// container's variant or of a project's reference.

#include "calc/UgrTableMethod.h"
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "photometry/GldfReader.h"
#include "photometry/GldfReference.h"
#include "photometry/PhotometryFile.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace lumivar::cli {
namespace {

constexpr const char* kUsage = "ugr FILE [--ref N] [--shr 0.25|1] [--flux lamp|1000] [--json]";

int Fail(const std::string& message)
{
    std::fprintf(stderr, "ugr: %s\n", message.c_str());
    return 1;
}

int UsageError()
{
    std::fprintf(stderr, "usage: lumivar-cli %s\n", kUsage);
    return 2;
}

bool IsProject(const std::string& path)
{
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".prj";
}

// A container's variant is a luminaire of its own: the table is that of the reference the
// references dialog makes from it (emitters summed at their flux and turn).
Result<UgrTableResult> GldfTable(const std::string& input, std::optional<int> variant, const UgrTableOptions& options)
{
    Result<GldfProduct> product = ReadGldfFile(input);
    if (!product)
        return Error{product.Message()};
    const std::size_t index = static_cast<std::size_t>(variant.value_or(0));
    if (index >= product->Variants.size())
        return Error{"O contentor não tem a variante " + std::to_string(index) + " (tem " +
                     std::to_string(product->Variants.size()) + ")."};
    Result<GldfReference> ref = MakeGldfReference(*product, index, {});
    if (!ref)
        return Error{ref.Message()};
    const PhotometryFile& file = ref->Photometry;
    return ComputeUgrTable(file.Intensities, file.LuminousAreaOrSize(), file.Data, options);
}

std::optional<int> ParseIndex(const std::string& text)
{
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || errno != 0 || end != text.c_str() + text.size() || value < 0 || value > 1000000)
        return std::nullopt;
    return static_cast<int>(value);
}

// The table of the file's own photometry and luminous area, or of the project's reference.
Result<UgrTableResult> TableOf(const std::string& input, std::optional<int> refIndex, const UgrTableOptions& options)
{
    if (IsGldfExtension(std::filesystem::path(input).extension().string()))
        return GldfTable(input, refIndex, options);
    if (!IsProject(input)) {
        if (refIndex)
            return Error{"--ref só se aplica a um projecto (.prj) ou a um contentor GLDF."};
        Result<PhotometryFile> file = ReadPhotometryFile(input);
        if (!file)
            return Error{file.Message()};
        return ComputeUgrTable(file->Intensities, file->LuminousAreaOrSize(), file->Data, options);
    }
    Result<ProjectReadResult> read = ReadProjectFile(input, ProjectDefaults{}, CurrentDateTime());
    if (!read)
        return Error{read.Message()};
    const auto& refs = read->Document.LuminaireRefs;
    const std::size_t index = static_cast<std::size_t>(refIndex.value_or(0));
    if (index >= refs.size())
        return Error{"O projecto não tem a referência " + std::to_string(index) + " (tem " +
                     std::to_string(refs.size()) + ")."};
    return ComputeUgrTable(*refs[index], options);
}

std::string RoomText(double multiple)
{
    return std::to_string(int(multiple)) + "H";
}

void WriteJson(const UgrTableResult& t)
{
    JsonWriter w;
    w.BeginObject();
    w.Key("Shr").Value(t.Shr);
    w.Key("FluxBasis").Value(t.FluxBasis);
    w.Key("Rooms").BeginArray();
    for (const UgrRoomSize& room : kUgrRooms)
        w.Array(std::array<double, 2>{room.X, room.Y});
    w.EndArray();
    w.Key("Reflectances").BeginArray();
    for (const UgrReflectances& r : kUgrReflectanceSets)
        w.Array(std::array<double, 3>{r.Ceiling, r.Walls, r.Floor});
    w.EndArray();
    for (const auto& [key, rows] : {std::pair{"Crosswise", &t.Crosswise}, std::pair{"Endwise", &t.Endwise}}) {
        w.Key(key).BeginArray();
        for (const UgrColumnValues& row : *rows) {
            w.BeginArray();
            for (const std::optional<double>& v : row) {
                if (v)
                    w.Value(std::round(*v * 10.0) / 10.0);
                else
                    w.Null();
            }
            w.EndArray();
        }
        w.EndArray();
    }
    w.EndObject();
    std::fputs(w.Text().c_str(), stdout);
    if (w.Text().empty() || w.Text().back() != '\n')
        std::fputc('\n', stdout);
}

void WriteText(const UgrTableResult& t)
{
    std::printf("Valores UGR (SHR %.2f, %.0f lm de lâmpadas por luminária)\n\n", t.Shr, t.FluxBasis);
    std::printf("%-12s%-33s%s\n", "", "Vista transversal", "Vista longitudinal");
    const char* labels[3] = {"Tecto", "Paredes", "Plano"};
    for (int k = 0; k < 3; ++k) {
        std::printf("%-12s", labels[k]);
        for (int view = 0; view < 2; ++view) {
            for (const UgrReflectances& r : kUgrReflectanceSets)
                std::printf("%6.2f", k == 0 ? r.Ceiling : k == 1 ? r.Walls : r.Floor);
            std::printf("   ");
        }
        std::printf("\n");
    }
    for (std::size_t row = 0; row < kUgrRows; ++row) {
        std::printf("%-6s%-6s", RoomText(kUgrRooms[row].X).c_str(), RoomText(kUgrRooms[row].Y).c_str());
        for (const auto* rows : {&t.Crosswise, &t.Endwise}) {
            for (const std::optional<double>& v : (*rows)[row]) {
                if (v)
                    std::printf("%6.1f", *v);
                else
                    std::printf("%6s", "-");
            }
            std::printf("   ");
        }
        std::printf("\n");
    }
}

} // namespace

int RunUgr(const Args& args)
{
    std::string input;
    std::optional<int> refIndex;
    UgrTableOptions options;
    bool json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const std::string next = i + 1 < args.size() ? args[i + 1] : std::string();
        if (a == "--json") {
            json = true;
        } else if (a == "--ref") {
            refIndex = ParseIndex(next);
            if (!refIndex)
                return UsageError();
            ++i;
        } else if (a == "--shr") {
            if (next == "0.25")
                options.Shr = 0.25;
            else if (next == "1" || next == "1.0")
                options.Shr = 1.0;
            else
                return UsageError();
            ++i;
        } else if (a == "--flux") {
            if (next != "lamp" && next != "1000")
                return UsageError();
            options.LampFlux = next == "lamp";
            ++i;
        } else if (!a.empty() && a[0] == '-') {
            return UsageError();
        } else if (input.empty()) {
            input = a;
        } else {
            return UsageError();
        }
    }
    if (input.empty())
        return UsageError();
    const Result<UgrTableResult> table = TableOf(input, refIndex, options);
    if (!table)
        return Fail(table.Message());
    if (json)
        WriteJson(*table);
    else
        WriteText(*table);
    return 0;
}

} // namespace lumivar::cli
