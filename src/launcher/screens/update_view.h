#pragma once

#include <string>

#include "core/mono_singleton.h"
#include "launcher/screens/first_res.h"

namespace tz {

enum class UpdateState { None, InitConfig, CheckVersion, UpdateBundle };

// The loading screen. It also chains the launcher's steps: each registers its completion, and
// raises the bar's target when its work is done. The bar climbs to a new target in 60 frames, and
// runs the completion when it is full.
class UpdateView final : public MonoSingleton<UpdateView> {
  ENGINE_OBJECT(UpdateView, engine::Component)

 public:
  void OpenView();
  void CloseView(bool is_destroy);
  void Destroy();
  void Show();
  void Hide();

  // The problem button is for the publisher's platform alone.
  void ShowPlatformInfo();
  static void OnClickProblem();

  void SetUpdateState(UpdateState state, base::Action completion, float target, float value);
  const base::Action& GetCurCallBack() const { return completion_; }

  // Rates are from 0 to 1. The bar never moves down: a lower target only stops it.
  void SetProgress(float rate, bool complete_close);
  void SetProgress(std::string label, float rate);
  void SetProgress(float bytes_done, float bytes_in_all, int files_done, int file_count);
  void SetVersion(std::string version);

  static const char* GetIconSp(float value);

 protected:
  void Update() override;

 private:
  void LoadObj();
  static void UIAdaptation();
  void AddMusic();
  void SetTarget(float target);
  void AnimateText();
  void ShowTextrue();  // the next tip
  void AnimateBar();
  void ShowBar(float fill, int percent);
  void UpdateComplete();

  FirstResScreen screen_{kUpdateViewTemplate};
  bool animating_ = false;
  UpdateState state_ = UpdateState::None;
  base::Action completion_;
  bool complete_close_ = false;

  float value_ = 0;
  float target_ = 0;
  float speed_ = 0.01f;  // a frame
  std::string icon_;

  std::string shown_text_;
  size_t dot_count_ = 0;
  float dot_time_ = 0;
  size_t tip_index_ = 1;
  float tip_time_ = 0;
};

}  // namespace tz
