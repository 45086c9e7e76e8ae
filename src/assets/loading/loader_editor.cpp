/*
 * Completes requests in editor mode with records made from the name alone, either inside the call
 * or from a routine on the host.
 */
#include "assets/loading/loader_editor.h"

#include "assets/loading/loader_data.h"

namespace tz {

void LoaderEditor::LoadResource(const std::string& res_name, const Completion& completion,
                                ResType res_type, bool is_sync_load) {
  // A scene goes through the routine even when asked for synchronously, as long as the host can
  // run one.
  if ((is_sync_load && res_type != ResType::SCENES) || !LoaderData::CanRunRoutines()) {
    return LoadRes(res_name, completion);
  }
  LoaderData::Get().host_component->StartRoutine(AsyncLoad(res_name, completion, res_type));
}

void LoaderEditor::LoadRes(const std::string& res_name, const Completion& completion) {
  completion(std::make_shared<AssetBundleVo>(res_name));
}

engine::Routine LoaderEditor::AsyncLoad(std::string res_name, Completion completion,
                                        ResType res_type) {
  if (res_type == ResType::SCENES) {
    engine::Routine download = Download(res_name, nullptr);
    co_await download;
  } else {
    co_await engine::NextFrame();
  }
  LoadRes(res_name, completion);
}

// The last slash and what follows it are cut off: "ui/icons/a" adds "ui/icons" to the root, and
// "a" adds nothing.
std::string LoaderEditor::GetEditorResDir(const std::string& res_name) {
  const size_t slash = res_name.rfind('/');
  return LoaderData::Get().editor_res_path +
         res_name.substr(0, slash == std::string::npos ? 0 : slash);
}

}  // namespace tz
