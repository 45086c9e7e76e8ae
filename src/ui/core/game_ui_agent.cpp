/*
 * Passes what widgets ask for, such as assets, sounds and log lines, on to callbacks that the host
 * installs. The setters store them in one per-process Hooks record, and the calling methods run
 * whatever is there at that moment. The host therefore has to install its loaders and its sound
 * hook before widgets use them, or those early requests are lost.
 */
#include "ui/core/game_ui_agent.h"

#include "base/process_state.h"

namespace tz {
namespace {

struct Hooks {
  GameUIAgent::Loader load_texture;
  GameUIAgent::Loader load_template;
  base::Callback<void(const std::string&)> play_sound;
  base::Callback<void(const std::string&, bool)> info;
  GameUIAgent::CheckOpenFun check_open;
  base::Callback<void(engine::Object&)> editor_set_dirty;
  bool editor_mode = false;
  std::string function_shield;
};

Hooks& State() { return base::ProcessState<Hooks>::Get(); }

}  // namespace

void GameUIAgent::InitLoadProxy(Loader load_texture, Loader load_template) {
  State().load_texture = std::move(load_texture);
  State().load_template = std::move(load_template);
}

void GameUIAgent::LoadUITexture(const std::string& path, const Completion& completion) {
  // Without a loader the completion is never called, so the caller gets no sign that nothing was
  // loaded.
  State().load_texture(path, completion);
}

void GameUIAgent::LoadUITemplate(const std::string& path, const Completion& completion) {
  State().load_template(path, completion);
}

void GameUIAgent::SetPlaySoundFun(base::Callback<void(const std::string&)> function) {
  State().play_sound = std::move(function);
}

void GameUIAgent::PlaySound(const std::string& key) { State().play_sound(key); }

void GameUIAgent::SetLogInfo(base::Callback<void(const std::string&, bool)> function) {
  State().info = std::move(function);
}

void GameUIAgent::Info(const std::string& message, bool write_stack) {
  State().info(message, write_stack);
}

void GameUIAgent::SetCheckOpenFun(CheckOpenFun function) {
  State().check_open = std::move(function);
}

bool GameUIAgent::CheckOpen(const std::string& key, CTabNavigation* tabs) {
  // The test for a missing hook comes first, so a host without rules leaves every key open.
  return !State().check_open || State().check_open(key, tabs);
}

bool GameUIAgent::IsEditorMode() { return State().editor_mode; }
void GameUIAgent::SetEditorMode(bool editor_mode) { State().editor_mode = editor_mode; }

void GameUIAgent::SetEditorSetDirty(base::Callback<void(engine::Object&)> function) {
  State().editor_set_dirty = std::move(function);
}

void GameUIAgent::EditorSetDirty(engine::Object& target) { State().editor_set_dirty(target); }

// Hands out the stored string itself, so assigning to the result changes it for later readers.
std::string& GameUIAgent::FUNCTION_SHIELD() { return State().function_shield; }

}  // namespace tz
