#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "base/callback.h"
#include "engine/assets/json_value.h"

namespace engine {

// How files of one ending become objects. A kind registers itself by existing, as a constant in
// its class's source file:
//
//   const AssetKind kPng(".png", &DecodePng, &MakeTexture);
//   const AssetKind kMaterial(".material.json", &ReadMaterial);
//   const AssetKind kCurve(".curve.json", &ReadObject<Curve>);
//
// The functions throw for bad content. The loader adds the file's name to the message, and names
// the object after the file.
class AssetKind {
 public:
  // The main thread's share of the work. Runs at most once.
  using Maker = base::Callback<Object*(AssetReading& reading)>;

  // `decode` may run on a worker: it must touch no engine object and no process state.
  template <class Decoded>
  AssetKind(std::string_view ending, Decoded (*decode)(std::string bytes), Object& (*make)(Decoded))
      : AssetKind(ending, Decoder([decode, make](std::string bytes) -> Maker {
                    return [decoded = decode(std::move(bytes)), make](AssetReading&) mutable {
                      return &make(std::move(decoded));
                    };
                  })) {}

  using Reader = Object& (*)(const JsonValue& json);

  // The text is parsed on the worker; `read` runs on the main thread. It also reads the objects of
  // `type` that are written in place of a reference, and must then put up with a member "name".
  AssetKind(std::string_view ending, Reader read, const Type* type = nullptr);

  AssetKind(const AssetKind&) = delete;
  AssetKind& operator=(const AssetKind&) = delete;

  // Null when the file's ending is that of no kind.
  static const AssetKind* Of(std::string_view file);

  static Reader ReaderOf(const Type& type);  // null when no kind reads that type

  std::string_view ending() const { return ending_; }
  Maker Decode(std::string bytes) const { return decode_(std::move(bytes)); }

 private:
  using Decoder = base::Callback<Maker(std::string)>;

  AssetKind(std::string_view ending, Decoder decode);

  std::string_view ending_;
  Decoder decode_;
  Reader read_ = nullptr;
  const Type* type_ = nullptr;
};

// For a kind whose file is just the declared fields of a T.
template <class T>
Object& ReadObject(const JsonValue& json) {
  T& object = New<T>();
  json.ReadFields(object);
  json.Checked([&] { object.OnFieldsLoaded(); });
  return object;
}

}  // namespace engine
