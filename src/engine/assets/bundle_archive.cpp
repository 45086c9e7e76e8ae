/*
 * Packs named byte strings into a ZIP archive in memory and unpacks them again through libzip.
 * Reading opens the archive over the caller's bytes and takes the entries in index order, with a
 * shared allowance for their unpacked size. Writing adds entries to an empty buffer source, closes
 * the archive, which is when libzip compresses and writes, and only then reads the buffer back.
 * The two smart pointer types free what libzip has not taken over, so each hand-over needs a
 * release or an extra reference.
 */
#include "engine/assets/bundle_archive.h"

#include <zip.h>

#include <memory>

#include "base/error.h"

namespace engine {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

constexpr size_t kBlockSize = 32768;
// A DOS date has the day in the low five bits, the month above it and the years since 1980 on top,
// so this is 33: year 0, month 1, day 1.
constexpr zip_uint16_t kFirstDosDate = (1 << 5) | 1;  // 1 January 1980

// The source borrows the bytes and does not free them, so they must outlive it, and any archive
// that it is added to.
Source SourceOver(std::string_view bytes) {
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free);
  if (!source) throw std::bad_alloc();
  return source;
}

Archive Open(const Source& source, int flags) {
  zip_error_t error;
  zip_error_init(&error);
  Archive archive(zip_open_from_source(source.get(), flags, &error), &zip_discard);
  // Copied into a string here, since zip_error_fini frees the text that zip_error_strerror
  // returns.
  const std::string problem = archive ? "" : zip_error_strerror(&error);
  zip_error_fini(&error);
  if (!archive) base::Throw("{}", problem);
  // Closing or discarding the archive drops its reference; this one belongs to `source`, and lets
  // ContentOf read the buffer after zip_close. When opening fails nothing is taken over, so the
  // throw above comes first.
  zip_source_keep(source.get());  // the archive has taken over one reference
  return archive;
}

// Memory is taken as the bytes arrive, never on the entry's word.
std::string ReadEntry(zip_t* archive, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
      zip_fopen_index(archive, entry.index, 0), &zip_fclose);
  if (!file) base::Throw("{}: {}", entry.name, zip_strerror(archive));

  std::string bytes;
  char block[kBlockSize];
  while (const zip_int64_t count = zip_fread(file.get(), block, sizeof block)) {
    if (count < 0) base::Throw("{}: {}", entry.name, zip_file_strerror(file.get()));
    bytes.append(block, static_cast<size_t>(count));
    // Stops at most one block past the stated size. An entry of exactly that size must go on to
    // the read that returns 0, because libzip compares the CRC at the end of the data.
    if (bytes.size() > entry.size) break;
  }
  if (bytes.size() != entry.size) {
    base::Throw("{}: not of its stated size, {} bytes", entry.name, entry.size);
  }
  return bytes;
}

// False leaves the reason in the archive for zip_strerror. A file name that is in the archive
// already fails too, as no overwrite flag is given.
bool AddEntry(zip_t* archive, const BundleEntry& entry) {
  Source source = SourceOver(entry.bytes);
  const zip_int64_t added =
      zip_file_add(archive, entry.file.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  if (added < 0) return false;
  // The archive owns the source once the entry is added; before that, a failure leaves it to the
  // smart pointer.
  source.release();

  const auto index = static_cast<zip_uint64_t>(added);
  // PNG and Ogg data is compressed already, so deflating it again would cost time for next to
  // nothing.
  const bool is_compressed = entry.file.ends_with(".png") || entry.file.ends_with(".ogg");
  const zip_int32_t method = is_compressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
  return zip_set_file_compression(archive, index, method, 0) == 0 &&
         zip_file_set_dostime(archive, index, 0, kFirstDosDate, 0) == 0;
}

std::string ContentOf(const Source& source) {
  if (zip_source_open(source.get()) != 0) {
    base::Throw("{}", zip_error_strerror(zip_source_error(source.get())));
  }
  std::string bytes;
  char block[kBlockSize];
  for (zip_int64_t count; (count = zip_source_read(source.get(), block, sizeof block)) > 0;) {
    bytes.append(block, static_cast<size_t>(count));
  }
  zip_source_close(source.get());
  return bytes;
}

}  // namespace

std::vector<BundleEntry> ReadBundleArchive(std::string_view bytes, uint64_t max_bytes) {
  if (bytes.empty()) base::Throw("the file is empty");
  const Source source = SourceOver(bytes);
  const Archive archive = Open(source, ZIP_RDONLY);

  std::vector<BundleEntry> entries;
  uint64_t room = max_bytes;
  const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
  for (zip_uint64_t index = 0; index < count; ++index) {
    zip_stat_t entry;
    if (zip_stat_index(archive.get(), index, 0, &entry) != 0) {
      base::Throw("{}", zip_strerror(archive.get()));
    }
    // Compared with what is left instead of adding up sizes, so no stated size can overflow a sum.
    // With a limit of 100, entries of 60 and 50 leave room for 40 and the second throws.
    if (entry.size > room) base::Throw("{}: unpacks to over {} bytes", entry.name, max_bytes);
    room -= entry.size;
    entries.push_back({entry.name, ReadEntry(archive.get(), entry)});
  }
  return entries;
}

std::string WriteBundleArchive(const std::vector<BundleEntry>& entries) {
  const Source source = SourceOver({});
  Archive archive = Open(source, ZIP_TRUNCATE);
  uint64_t total = 0;
  for (const BundleEntry& entry : entries) {
    total += entry.bytes.size();
    // The same limit as the reader's default, also counted in unpacked bytes.
    if (total > kMaxBundleBytes) {
      base::Throw("{}: a bundle holds at most {} bytes", entry.file, kMaxBundleBytes);
    }
    if (!AddEntry(archive.get(), entry)) {
      base::Throw("{}: {}", entry.file, zip_strerror(archive.get()));
    }
  }
  if (zip_close(archive.get()) != 0) base::Throw("{}", zip_strerror(archive.get()));
  // A successful zip_close has freed the archive. After a failed one it still exists, and the
  // smart pointer discards it.
  archive.release();
  return ContentOf(source);
}

}  // namespace engine
