#include "engine/device/player_prefs.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/files.h"
#include "base/process_state.h"
#include "engine/application.h"
#include "engine/device/console.h"

namespace engine {
namespace {

using nlohmann::json;

// CBOR rather than JSON text: it keeps any bytes and any float exactly.
class Store {
 public:
  Store() : path_(Application::persistent_data_path() + "/preferences.cbor") {
    std::error_code ignored;
    if (!std::filesystem::exists(path_, ignored)) return;
    try {
      json stored = json::from_cbor(base::ReadFile(path_));
      if (!stored.is_object()) base::Throw("it holds no map");
      values_ = std::move(stored);
    } catch (const std::exception& error) {
      std::filesystem::rename(path_, path_ + ".damaged", ignored);
      Console::Warning(fmt::format("{} is damaged and was set aside: {}", path_, error.what()));
    }
  }

  ~Store() {
    Guarded([this] { Save(); });
  }

  const json& Read(const std::string& key) const {
    static const json kAbsent;
    const auto found = values_.find(key);
    return found == values_.end() ? kAbsent : *found;
  }

  json& Change() {
    changed_ = true;
    return values_;
  }

  void Save() {
    if (!changed_) return;
    std::string bytes;
    json::to_cbor(values_, bytes);
    base::ReplaceFile(path_, bytes);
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
  return value.is_number_integer() ? value.get<int>() : fallback;
}

float PlayerPrefs::GetFloat(const std::string& key, float fallback) {
  const json& value = Prefs().Read(key);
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

bool PlayerPrefs::HasKey(const std::string& key) { return !Prefs().Read(key).is_null(); }
void PlayerPrefs::DeleteKey(const std::string& key) { Prefs().Change().erase(key); }
void PlayerPrefs::DeleteAll() { Prefs().Change().clear(); }
void PlayerPrefs::Save() { Prefs().Save(); }

}  // namespace engine
