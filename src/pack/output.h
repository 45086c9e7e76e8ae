#pragma once

#include <cstdint>
#include <string>

#include "pack/packed_content.h"

// Both write beside their target and then swap it in, so that a failure leaves what was there.
namespace pack {

// What a write left behind, for the packer to say.
struct Written {
  // "packaged 9 bundles and 2 other files, 48213 bytes, into out", and for a publication that
  // followed another ", 3 changed since 1.0.0".
  std::string ToString() const;

  std::string verb;
  std::string folder;
  int64_t bundles = 0;
  int64_t other_files = 0;
  int64_t bytes = 0;            // of every file written
  std::string earlier_version;  // that was published there before; empty when none was
  int64_t changed = 0;          // bundles that the earlier version lacks or holds otherwise
};

// <folder>/app.json and <folder>/assets/, where the launcher's own files are in FirstRes/.
Written WritePackage(const PackedContent& content, const std::string& folder);

// <folder>/android/v<resource version>/, and last <folder>/android/version.ab. Other versions stay.
// The launcher's files stay out: it shows them before it looks for an update.
Written Publish(const PackedContent& content, const std::string& folder);

// What WritePackage puts into assets/.
Files PackageAssets(const PackedContent& content);

}  // namespace pack
