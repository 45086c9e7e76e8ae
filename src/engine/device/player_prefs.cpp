/*
 * Keeps the settings as one map in memory, loaded from a CBOR file when the store is constructed
 * and written back by Save or the destructor. Getters look a key up and check its type; setters
 * and deletions go through Store::Change, which marks the map so that the next save writes it. A
 * file that cannot be read or parsed is set aside, and the settings start empty.
 */
#include "engine/device/player_prefs.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "base/error.h"
#include "base/files.h"
#include "base/process_state.h"
#include "base/text.h"
#include "engine/application.h"
#include "engine/device/console.h"
#include "engine/device/stored_file.h"

namespace engine {
namespace {

using nlohmann::json;

// Reads the one map of settings that the store writes, and refuses a list or a map in place of a
// value at once. The library's own reader recurses at every level, so that a file of nothing but
// nesting would overflow the stack at every start.
class FlatMapReader final : public nlohmann::json_sax<json> {
 public:
  static json Read(const std::string& bytes) {
    FlatMapReader reader;
    // The result needs no check: each handler returns true or throws, parse_error included.
    json::sax_parse(bytes, &reader, nlohmann::json::input_format_t::cbor);
    return std::move(reader.values_);
  }

  bool null() override { return Value(nullptr); }
  bool boolean(bool value) override { return Value(value); }
  bool number_integer(number_integer_t value) override { return Value(value); }
  bool number_unsigned(number_unsigned_t value) override { return Value(value); }
  bool number_float(number_float_t value, const string_t&) override { return Value(value); }
  bool string(string_t& value) override { return Value(std::move(value)); }
  bool binary(binary_t& value) override { return Value(json::binary(std::move(value))); }
  bool key(string_t& key) override {
    key_ = std::move(key);
    return true;
  }
  bool start_object(std::size_t) override {
    // opened_ never goes back to false, so a second map can only be a nested one.
    if (opened_) base::Throw("a setting holds a map, where it should hold one value");
    opened_ = true;
    return true;
  }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override {
    if (!opened_) base::Throw("it holds no map");
    base::Throw("a setting holds a list, where it should hold one value");
  }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& error) override {
    const std::string_view message = error.what();  // "[the library's code] the problem"
    // Without a blank, find gives npos and npos + 1 wraps to 0, which keeps the whole message.
    base::Throw("{}", message.substr(message.find(' ') + 1));
  }

 private:
  bool Value(json value) {
    if (!opened_) base::Throw("it holds no map");
    // A key that occurs twice in the file keeps its last value.
    values_[key_] = std::move(value);
    return true;
  }

  json values_ = json::object();
  std::string key_;
  bool opened_ = false;
};

// Signal 0 delivers nothing and only tests whether the process exists; EPERM means that it does,
// under another user. A draft with our own pid is from an earlier process, as drafts are removed
// before this store saves.
bool IsRunning(pid_t pid) { return pid != getpid() && (kill(pid, 0) == 0 || errno == EPERM); }

// A save writes "<file>.<pid>.tmp" and renames it; one that was killed leaves its draft.
void RemoveDrafts(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path file(path);
  const std::string prefix = file.filename().string() + ".";
  std::error_code ignored;
  // A folder that cannot be opened gives an empty loop.
  for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), ignored)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(".tmp")) continue;
    const std::string_view pid(name.begin() + prefix.size(), name.end() - 4);
    const std::optional<pid_t> owner = base::Parse<pid_t>(pid);
    // The pid must be positive, since kill takes 0 and negative numbers for groups of processes.
    // From "preferences.cbor.4711.tmp" the owner is 4711.
    if (owner && *owner > 0 && !IsRunning(*owner)) fs::remove(entry.path(), ignored);
  }
}

// CBOR rather than JSON text: it keeps any bytes and any float exactly.
class Store {
 public:
  Store() : path_(Application::persistent_data_path() + "/preferences.cbor") {
    RemoveDrafts(path_);
    std::error_code ignored;
    // symlink_status does not follow links, so a dangling link counts as present and is set aside
    // below, while a plain absence passes without a warning.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path_, ignored))) return;
    try {
      values_ = FlatMapReader::Read(stored_file::Read(path_, stored_file::kPreferencesBytes));
    } catch (const std::exception& error) {
      // Setting aside can throw as well; the guard lets the start go on with an empty map.
      Guarded([&] { stored_file::SetAside(path_, error.what()); });
    }
  }

  ~Store() {
    // An exception that left the destructor would end the process, so a failed save is only
    // logged.
    Guarded([this] { Save(); });
  }

  const json& Read(const std::string& key) const {
    // A null stands for a missing key. It is static because the caller gets a reference.
    static const json kAbsent;
    const auto found = values_.find(key);
    return found == values_.end() ? kAbsent : *found;
  }

  json& Change() {
    // Set before the caller touches the map, so even deleting a missing key causes a write.
    changed_ = true;
    return values_;
  }

  void Save() {
    if (!changed_) return;
    std::string bytes;
    json::to_cbor(values_, bytes);
    // One that the next start would refuse is not written: the last that was stays.
    if (std::ssize(bytes) > stored_file::kPreferencesBytes) {
      base::Throw("cannot save {}: it would hold {} bytes, and at most {} are kept", path_,
                  bytes.size(), stored_file::kPreferencesBytes);
    }
    base::ReplaceFile(path_, bytes);
    // Cleared only once the file is replaced: after a failure the next Save, or the destructor,
    // tries again.
    changed_ = false;
  }

 private:
  std::string path_;
  json values_ = json::object();
  bool changed_ = false;
};

Store& Prefs() { return base::ProcessState<Store>::Get(); }

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int fallback) {
  const json& value = Prefs().Read(key);
  // True for signed and unsigned numbers alike; the second matters because CBOR reads positive
  // integers back as unsigned.
  return value.is_number_integer() ? value.get<int>() : fallback;
}

float PlayerPrefs::GetFloat(const std::string& key, float fallback) {
  const json& value = Prefs().Read(key);
  // A 2 stored by SetFloat is still a float, so it reads back here, while GetInt gives its
  // fallback.
  return value.is_number_float() ? value.get<float>() : fallback;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
  const json& value = Prefs().Read(key);
  return value.is_string() ? value.get<std::string>() : fallback;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Prefs().Change()[key] = value; }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Prefs().Change()[key] = value; }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Prefs().Change()[key] = value;
}

// A null read from the file counts as no key.
bool PlayerPrefs::HasKey(const std::string& key) { return !Prefs().Read(key).is_null(); }
void PlayerPrefs::DeleteKey(const std::string& key) { Prefs().Change().erase(key); }
// Clearing leaves an empty map, not a null, so HasKey and the setters go on working.
void PlayerPrefs::DeleteAll() { Prefs().Change().clear(); }
void PlayerPrefs::Save() { Prefs().Save(); }

}  // namespace engine
