#pragma once

#include <string>

#include "pack/packed_content.h"

// Both write beside their target and then swap it in, so that a failure leaves what was there.
namespace pack {

// <folder>/app.json and <folder>/assets/.
void WritePackage(const PackedContent& content, const std::string& folder);

// <folder>/android/v<resource version>/, and last <folder>/android/version.ab. Other versions stay.
void Publish(const PackedContent& content, const std::string& folder);

// What WritePackage puts into assets/.
Files PackageAssets(const PackedContent& content);

}  // namespace pack
