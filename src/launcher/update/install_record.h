#pragma once

#include <set>
#include <string>
#include <string_view>

namespace tz {

// What the updates installed in the cache, file by file: its digest, and how the file stood once it
// was in place. A start compares each file with the record, which costs a look at the file's
// stamp, and digests only the files whose stamp moved, so that a cache of thousands of files
// starts quickly. A file that is no longer as it was installed is set aside, and stays recorded as
// lacking until an update brings it again.
class InstallRecord {
 public:
  static constexpr char kFile[] = "installed.txt";

  // After `name` has been moved into the cache, whole. `md5` is its digest, where one was checked.
  // Throws when the record cannot be written.
  static void Add(std::string_view name, std::string_view md5);

  // Sets aside each recorded file that is not as it was installed, with a warning that names it,
  // and answers the names of all that the cache lacks. A cache without a record yet is recorded
  // from its build manifest, each file digested once.
  static std::set<std::string> Check();

  // The recorded files that are not as they were installed, without digesting any.
  static std::set<std::string> Lacking();

  // Forgets what the cache lacks, once an update has brought all that it needs. Throws when the
  // record cannot be written.
  static void Prune();
};

}  // namespace tz
