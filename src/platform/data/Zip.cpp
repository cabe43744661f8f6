/*
 * Unpacks and packs archives in memory through libzip, with handles that free themselves on every
 * return. Reading drains each entry against one shared size budget; writing adds entries to an
 * empty buffer, closes the archive and reads the buffer back.
 */
#include "platform/data/Zip.h"

#include <array>
#include <memory>
#include <zip.h>

namespace {

constexpr zip_int64_t kMaxEntries = 10'000;
// The end record with nothing before it. The library writes no archive that has no entries.
const auto kEmptyArchive = QByteArray("PK\5\6").leftJustified(22, '\0');

// An archive that goes out of scope is discarded without being written, so an early return in
// write() needs no cleanup.
template <auto release>
struct Releaser {
    void operator()(auto *handle) const { release(handle); }
};
using Archive = std::unique_ptr<zip_t, Releaser<zip_discard>>;
using File = std::unique_ptr<zip_file_t, Releaser<zip_fclose>>;
using Source = std::unique_ptr<zip_source_t, Releaser<zip_source_free>>;

// The source only points at the bytes, so they must outlive it.
Source sourceOf(QByteArrayView bytes) {
    return Source(zip_source_buffer_create(bytes.data(), zip_uint64_t(bytes.size()), 0, nullptr));
}

Archive open(const Source &source, int flags) {
    Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr);
    if (archive)
        zip_source_keep(source.get()); // the archive has taken over the caller's reference
    return archive;
}

// Reads to the end, where the checksum is tested; the size that an entry declares is not trusted.
template <class Handle>
std::optional<QByteArray> drain(auto read, Handle *handle, qsizetype maxSize) {
    QByteArray bytes;
    std::array<char, 16384> chunk{};
    while (const auto count = read(handle, chunk.data(), chunk.size())) {
        // Checked before the append, so the result never grows past maxSize.
        if (count < 0 || bytes.size() + count > maxSize)
            return {};
        bytes.append(chunk.data(), count);
    }
    return bytes;
}

bool add(zip_t *archive, const QString &name, const QByteArray &bytes) {
    const auto source = sourceOf(bytes);
    if (!source || zip_file_add(archive, name.toUtf8().constData(), source.get(), ZIP_FL_ENC_UTF_8) < 0)
        return false;
    // A successful add takes over one reference. This extra one is for the local handle to free.
    // The bytes themselves are not read until zip_close().
    zip_source_keep(source.get());
    return true;
}

} // namespace

std::optional<Zip::Entries> Zip::read(const QByteArray &archive, qsizetype maxSize) {
    const auto zip = archive.isEmpty() ? nullptr : open(sourceOf(archive), ZIP_RDONLY);
    const auto count = zip ? zip_get_num_entries(zip.get(), 0) : -1;
    if (count < 0 || count > kMaxEntries)
        return {};

    Entries entries;
    for (zip_uint64_t index = 0; index < zip_uint64_t(count); ++index) {
        const File file(zip_fopen_index(zip.get(), index, 0));
        const auto bytes = file ? drain(zip_fread, file.get(), maxSize) : std::nullopt;
        if (!bytes)
            return {};
        // What is left for the remaining entries: with a limit of 100, entries of 60 and 50 bytes
        // fail, as the second may hold only 40.
        maxSize -= bytes->size();
        // Folder entries are read and counted but not returned. If a name comes twice, the later
        // entry wins.
        if (const QString name = zip_get_name(zip.get(), index, 0); !name.endsWith('/'))
            entries.insert(name, *bytes);
    }
    return entries;
}

QByteArray Zip::write(const Entries &entries) {
    if (entries.isEmpty())
        return kEmptyArchive;
    const auto target = sourceOf({});
    auto zip = open(target, ZIP_TRUNCATE);
    if (!zip)
        return {};
    for (const auto &[name, bytes] : entries.asKeyValueRange())
        if (!add(zip.get(), name, bytes))
            return {};
    // A failed close leaves the archive allocated, and the handle then discards it.
    if (zip_close(zip.get()) < 0)
        return {};
    std::ignore = zip.release(); // closing has freed it
    // The buffer outlives the closed archive because target holds its own reference.
    if (zip_source_open(target.get()) < 0)
        return {};
    return drain(zip_source_read, target.get(), kMaxUnpackedSize).value_or(QByteArray());
}
