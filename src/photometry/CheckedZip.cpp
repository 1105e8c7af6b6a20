#include "photometry/CheckedZip.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>

namespace lumivar {
namespace {

std::string Megabytes(std::uint64_t bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", double(bytes) / (1024.0 * 1024.0));
    return text;
}

} // namespace

struct CheckedZip::Archive {
    zip_t* Zip = nullptr;
    ~Archive()
    {
        if (Zip)
            zip_discard(Zip); // opened read-only: nothing to write back
    }
};

bool IsSafeMemberPath(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.front() == '\\')
        return false;
    if (name.size() >= 2 && name[1] == ':')
        return false; // "C:..."
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = name.size();
        if (name.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

CheckedZip::CheckedZip(std::unique_ptr<Archive> archive) : m_archive(std::move(archive)) {}
CheckedZip::CheckedZip(CheckedZip&&) noexcept = default;
CheckedZip& CheckedZip::operator=(CheckedZip&&) noexcept = default;
CheckedZip::~CheckedZip() = default;

Result<CheckedZip> CheckedZip::Open(ByteSpan content, const ZipLimits& limits)
{
    zip_error_t error;
    zip_error_init(&error);
    // freep 0: the source only borrows content.
    zip_source_t* source = zip_source_buffer_create(content.data(), content.size(), 0, &error);
    if (!source) {
        const std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        return Error{LV_TR("GldfReader", "não é um arquivo zip legível (%1)").Arg(why)};
    }
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip) {
        zip_source_free(source);
        const std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        return Error{LV_TR("GldfReader", "não é um arquivo zip legível (%1)").Arg(why)};
    }
    zip_error_fini(&error);
    auto archive = std::make_unique<Archive>();
    archive->Zip = zip;

    const zip_int64_t count = zip_get_num_entries(zip, 0);
    if (count > limits.Members)
        return Error{LV_TR("GldfReader", "o arquivo tem %1 membros, acima do limite de %2")
                         .Arg(std::int64_t(count))
                         .Arg(limits.Members)};
    CheckedZip result(std::move(archive));
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE))
            return Error{LV_TR("GldfReader", "o membro nº %1 do arquivo não pode ser lido").Arg(std::int64_t(i + 1))};
        const std::string name = st.name;
        if (!IsSafeMemberPath(name))
            return Error{
                LV_TR("GldfReader", "o membro \"%1\" tem um caminho inseguro (absoluto ou com \"..\")").Arg(name)};
        if (st.size > limits.MemberBytes)
            return Error{LV_TR("GldfReader", "o membro %1 tem %2 descomprimido, acima do limite de %3 por membro")
                             .Arg(name)
                             .Arg(Megabytes(st.size))
                             .Arg(Megabytes(limits.MemberBytes))};
        if (st.size >= limits.RatioFloorBytes &&
            double(st.size) > limits.MaxRatio * double(std::max<zip_uint64_t>(st.comp_size, 1)))
            return Error{LV_TR("GldfReader", "o membro %1 está comprimido %2 vezes, acima do limite de %3 vezes "
                                             "(bomba zip)")
                             .Arg(name)
                             .Arg(std::int64_t(st.size / std::max<zip_uint64_t>(st.comp_size, 1)))
                             .Arg(std::int64_t(limits.MaxRatio))};
        total += st.size;
        if (total > limits.TotalBytes)
            return Error{LV_TR("GldfReader", "os membros somam mais de %1 descomprimidos, acima do limite do arquivo")
                             .Arg(Megabytes(limits.TotalBytes))};
        result.m_names.push_back(name);
        result.m_sizes.push_back(st.size);
    }
    return result;
}

bool CheckedZip::Has(std::string_view name) const
{
    return std::find(m_names.begin(), m_names.end(), name) != m_names.end();
}

std::uint64_t CheckedZip::SizeOf(std::string_view name) const
{
    const auto it = std::find(m_names.begin(), m_names.end(), name);
    return it == m_names.end() ? 0 : m_sizes[std::size_t(it - m_names.begin())];
}

Result<Bytes> CheckedZip::Read(std::string_view name) const
{
    const auto it = std::find(m_names.begin(), m_names.end(), name);
    if (it == m_names.end())
        return Error{LV_TR("GldfReader", "falta o membro %1 no arquivo").Arg(name)};
    const zip_uint64_t index = zip_uint64_t(it - m_names.begin());
    const std::uint64_t size = m_sizes[index];
    zip_file_t* file = zip_fopen_index(m_archive->Zip, index, 0);
    if (!file)
        return Error{
            LV_TR("GldfReader", "o membro %1 não pode ser lido (%2)").Arg(name).Arg(zip_strerror(m_archive->Zip))};
    // One byte more than checked: a member that inflates past its stated size is refused
    // after that byte, never read further.
    Bytes bytes(std::size_t(size) + 1);
    std::uint64_t got = 0;
    bool failed = false;
    while (got < bytes.size()) {
        const zip_int64_t n = zip_fread(file, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            failed = true;
            break;
        }
        if (n == 0)
            break;
        got += std::uint64_t(n);
    }
    std::string why = failed ? zip_file_strerror(file) : std::string();
    zip_fclose(file);
    if (failed)
        return Error{LV_TR("GldfReader", "o membro %1 não pode ser lido (%2)").Arg(name).Arg(why)};
    if (got != size)
        return Error{LV_TR("GldfReader", "o membro %1 não tem o tamanho que o arquivo indica").Arg(name)};
    bytes.resize(std::size_t(size));
    return bytes;
}

} // namespace lumivar
