#include "support/ZipWriter.h"

#include <zip.h>

#include <cstdio>
#include <stdexcept>

namespace lumivar::fixtures {

ZipMember TextMember(std::string name, std::string_view text)
{
    return ZipMember{std::move(name), Bytes(text.begin(), text.end()), false};
}

Bytes WriteZip(const std::vector<ZipMember>& members)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* archive = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!archive)
        throw std::runtime_error("zip_source_buffer_create failed");
    zip_source_keep(archive); // it outlives zip_close, which writes into it
    zip_t* zip = zip_open_from_source(archive, ZIP_TRUNCATE, &error);
    if (!zip)
        throw std::runtime_error("zip_open_from_source failed");
    for (const ZipMember& m : members) {
        zip_source_t* content = zip_source_buffer(zip, m.Content.data(), m.Content.size(), 0);
        const zip_int64_t index = content ? zip_file_add(zip, m.Name.c_str(), content, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0)
            throw std::runtime_error("zip_file_add failed for " + m.Name);
        zip_set_file_compression(zip, zip_uint64_t(index), m.Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(zip) != 0)
        throw std::runtime_error(std::string("zip_close failed: ") + zip_strerror(zip));
    Bytes bytes;
    if (zip_source_open(archive) == 0) {
        zip_source_seek(archive, 0, SEEK_END);
        bytes.resize(std::size_t(zip_source_tell(archive)));
        zip_source_seek(archive, 0, SEEK_SET);
        zip_source_read(archive, bytes.data(), bytes.size());
        zip_source_close(archive);
    }
    zip_source_free(archive);
    zip_error_fini(&error);
    return bytes;
}

void StateUncompressedSize(Bytes& zip, std::string_view member, std::uint32_t uncompressedSize)
{
    struct Header {
        std::uint32_t Signature;
        std::size_t NameLengthAt, NameAt, SizeAt;
    };
    const Header headers[] = {{0x04034b50, 26, 30, 22}, {0x02014b50, 28, 46, 24}}; // local, central
    int patched = 0;
    for (std::size_t at = 0; at + 46 <= zip.size(); ++at) {
        for (const Header& h : headers) {
            if (le::GetU32(zip, at) != h.Signature)
                continue;
            const std::size_t length = std::uint16_t(le::GetI16(zip, at + h.NameLengthAt));
            if (at + h.NameAt + length > zip.size() ||
                std::string_view(reinterpret_cast<const char*>(zip.data() + at + h.NameAt), length) != member)
                continue;
            le::PutU32(zip, at + h.SizeAt, uncompressedSize);
            ++patched;
        }
    }
    if (patched != 2)
        throw std::runtime_error("StateUncompressedSize: no local and central header for " + std::string(member));
}

} // namespace lumivar::fixtures
