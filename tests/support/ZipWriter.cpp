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

} // namespace lumivar::fixtures
