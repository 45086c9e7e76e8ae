#pragma once

#include <string>

#include "base/callback.h"
#include "ui/core/item_vo.h"

namespace tz {

class CTabNavigation;

// How the widgets reach their host. A call does nothing while its hook is unset.
class GameUIAgent {
 public:
  using Completion = base::Callback<void(const ItemVo& item)>;
  using Loader = base::Callback<void(const std::string& path, const Completion& completion)>;
  using CheckOpenFun = base::Callback<bool(const std::string& key, CTabNavigation* tabs)>;

  // A loader answers once: inside the call when the asset is there already.
  static void InitLoadProxy(Loader load_texture, Loader load_template);
  static void LoadUITexture(const std::string& path, const Completion& completion);
  static void LoadUITemplate(const std::string& path, const Completion& completion);

  static void SetPlaySoundFun(base::Callback<void(const std::string& key)> function);
  static void PlaySound(const std::string& key);

  static void SetLogInfo(base::Callback<void(const std::string&, bool write_stack)> function);
  static void Info(const std::string& message, bool write_stack = false);

  // Whether a tab's function may open; true without a hook.
  static void SetCheckOpenFun(CheckOpenFun function);
  static bool CheckOpen(const std::string& key, CTabNavigation* tabs);

  static bool IsEditorMode();
  static void SetEditorMode(bool editor_mode);
  static void SetEditorSetDirty(base::Callback<void(engine::Object& target)> function);
  static void EditorSetDirty(engine::Object& target);
  static void MarkEdited(engine::Object& target) {
    if (IsEditorMode()) EditorSetDirty(target);
  }

  // The text on the mask of a shielded tab.
  static std::string& FUNCTION_SHIELD();
};

}  // namespace tz
