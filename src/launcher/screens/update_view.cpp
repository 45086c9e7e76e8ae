/*
 * Runs the loading screen: a bar that climbs towards a target, a line of text with moving dots,
 * and music. SetUpdateState registers a step's completion and places the bar, SetProgress moves
 * the target, and Update does the climbing frame by frame. When the value reaches 1, the
 * completion runs, and it may register the next step. Open the screen before setting a state,
 * because showing it clears the value, the text and the state.
 */
#include "launcher/screens/update_view.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "core/config/language_utils.h"
#include "core/config/system_config.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/device/player_prefs.h"
#include "engine/device/time.h"
#include "engine/object/type_builder.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/graphics/image.h"
#include "host/platform/pym_sdk_interface_ex.h"
#include "ui/core/interface_root.h"

namespace tz {
namespace {

using engine::PlayerPrefs;

// A divisor for the distance to go, so a climb takes about as many frames whether it is short or
// long.
constexpr int kFramesToTarget = 60;
constexpr float kDotSeconds = 0.5f;
// The count runs from 0 to 4 and then starts again, hence the modulus of one more.
constexpr size_t kMostDots = 4;
constexpr float kTipSeconds = 10;
constexpr float kDesignAspect = 1.7786666f;

constexpr const char* kTips[] = {"公鸡正在准备加班计划", "熊猫正在点燃引线", "猴子正在整理存钱罐中",
                                 "企鹅的船队等待出海", "兔子正在准备炸掉学校"};

constexpr char kFace[] = "loading/CSprite_biaoqing1";
constexpr char kMark[] = "loading/CSprite_biaoqingfuhao";
constexpr char kFill[] = "loading/CSprite_fill";
constexpr char kProblemButton[] = "CButton_Tips";
constexpr char kDownloadLabel[] = "progressLbl";
constexpr char kLogo[] = "CTexture_logo";

}  // namespace

ENGINE_TYPE(UpdateView, "Vek.TZ.UpdateView") {}

void UpdateView::OpenView() {
  if (!screen_.object()) LoadObj();
  Show();
}

void UpdateView::LoadObj() {
  screen_.Load();
  UIAdaptation();
  // icon_ has to name the picture that is really shown, since AnimateBar sets a new one only when
  // the name changes.
  icon_ = GetIconSp(0);
  screen_.SetSprite(kFace, icon_);
  screen_.SetSprite(kMark, "biaoqingfuhao");
  screen_.SetSprite(kFill, "jiazaijindu2");
  screen_.SetSprite("loading/CSprite_back", "jiazaijindu1");
  screen_.SetSprite(kProblemButton, "fankui");
  AddMusic();

  screen_.SetTexture("Bg", FirstResScreen::GetTexture("bg_1"));
  // The client's own resources have no logo, which is the game's to bring.
  auto logo = FirstResScreen::GetTexture(
      fmt::format("logo_{}", LanguageUtils::Instance().GetLanguageIdx()));
  if (!logo) logo = FirstResScreen::GetTexture("logo_0");
  screen_.SetTexture(kLogo, logo);
  // With neither the language's logo nor the common one, the part is hidden.
  screen_.Part(kLogo).SetActive(static_cast<bool>(logo));
  screen_.SetClick(kProblemButton, &OnClickProblem);
}

// A screen narrower than the design keeps the design's width, a wider one its height.
void UpdateView::UIAdaptation() {
  const auto scaler = InterfaceRoot::object()->GetComponent<engine::CanvasScaler>();
  if (!scaler) return;
  scaler->set_match_width_or_height(1);
  const engine::Rect& area = scaler->rect_transform().rect();
  // For example, 4:3 is about 1.33 and matches the width, while 2:1 matches the height.
  scaler->set_match_width_or_height(area.width / area.height < kDesignAspect ? 0 : 1);
}

void UpdateView::AddMusic() {
  // Any stored value but 0 leaves the screen without an audio source, and Show then finds none to
  // play.
  if (PlayerPrefs::GetInt("music_effect") != 0) return;
  screen_.object()->AddComponent<engine::AudioListener>();
  auto& source = screen_.object()->AddComponent<engine::AudioSource>();
  source.set_clip(engine::Resources::Load<engine::AudioClip>("FirstRes/Sound/firstsound"));
  source.set_volume(PlayerPrefs::GetFloat("music_volume", 1));
  source.set_loop(true);
}

// The completion and the target are left as they were; SetUpdateState replaces both.
void UpdateView::Show() {
  screen_.SetActive(true);
  value_ = 0;
  shown_text_.clear();
  dot_count_ = 0;
  dot_time_ = 0;
  state_ = UpdateState::None;
  animating_ = true;
  if (const auto music = screen_.object()->GetComponent<engine::AudioSource>()) music->Play();
}

void UpdateView::Hide() {
  screen_.SetActive(false);
  animating_ = false;
}

void UpdateView::CloseView(bool is_destroy) {
  Hide();
  if (is_destroy) Destroy();
}

// The instance goes last, as the screen to be destroyed is its member.
void UpdateView::Destroy() {
  animating_ = false;
  screen_.Destroy();
  DestroyInstance();
}

void UpdateView::ShowPlatformInfo() {
  screen_.Part(kProblemButton).SetActive(SystemConfig::isPymPlatform());
}

void UpdateView::OnClickProblem() {
  if (SystemConfig::isPymPlatform()) PymSdkInterfaceEx::Instance().LoadTicket();
}

void UpdateView::SetUpdateState(UpdateState state, base::Action completion, float target,
                                float value) {
  // The former completion is dropped without being run. The parameter is a copy, so a caller may
  // pass GetCurCallBack() to keep the same completion for the next state.
  completion_ = std::move(completion);
  // Unlike SetProgress, this can move the bar back, so that one bar serves several steps.
  value_ = value;
  // speed_ is not worked out here. Shell passes a target of 0, which holds the bar still until
  // SetProgress sets both.
  target_ = target;
  screen_.SetText(kDownloadLabel, "");
  if (state == UpdateState::InitConfig) shown_text_ = "正在努力加载中";
  if (state == UpdateState::CheckVersion) shown_text_ = "检查资源中";
  if (state == UpdateState::UpdateBundle) shown_text_ = "更新资源中";
  animating_ = true;
  state_ = state;
}

void UpdateView::SetProgress(float rate, bool complete_close) {
  // The flag stays for later calls, since the other two overloads do not touch it.
  complete_close_ = complete_close;
  SetTarget(engine::Clamp01(rate));
}

void UpdateView::SetProgress(std::string label, float rate) {
  screen_.SetText(kDownloadLabel, std::move(label));
  SetTarget(engine::Clamp01(rate));
}

void UpdateView::SetProgress(float bytes_done, float bytes_in_all, int, int) {
  // Until the total is known the target is 0, which also avoids a division by zero.
  SetTarget(bytes_in_all > 0 ? bytes_done / bytes_in_all : 0);
  // In other states the bar may move, but the label is not about a download and is left alone.
  if (state_ != UpdateState::UpdateBundle) return;
  screen_.SetText(kDownloadLabel, fmt::format("{2} {0}M/{1}M", FormatMegabytes(bytes_done),
                                              FormatMegabytes(bytes_in_all),
                                              LanguageUtils::Instance().GetWord("下载更新")));
}

void UpdateView::SetVersion(std::string version) {
  screen_.SetText("versionLbl", std::move(version));
}

void UpdateView::SetTarget(float target) {
  target_ = target;
  // From 0.4 to a target of 1 the step is 0.6 / 60 = 0.01 a frame. A target raised on the way
  // gives a new step from where the bar stands.
  if (target_ > value_) speed_ = (target_ - value_) / kFramesToTarget;
}

const char* UpdateView::GetIconSp(float value) {
  return value >= 0.9f ? "biaoqing3" : value >= 0.5f ? "biaoqing2" : "biaoqing1";
}

void UpdateView::Update() {
  if (!animating_ || !screen_.object()) return;
  AnimateText();
  // The bar comes last because its completion may close the screen that the text needs.
  AnimateBar();
}

void UpdateView::AnimateText() {
  dot_time_ += engine::Time::delta_time();
  if (dot_time_ > kDotSeconds) {
    dot_time_ = 0;
    dot_count_ = (dot_count_ + 1) % (kMostDots + 1);
  }
  screen_.SetText("tipsLbl",
                  LanguageUtils::Instance().GetWord(shown_text_).append(dot_count_, '.'));

  tip_time_ += engine::Time::delta_time();
  if (tip_time_ > kTipSeconds) {
    // A tip takes the place of the state's text, and stays until the next tip or state.
    tip_time_ = 0;
    ShowTextrue();
  }
}

void UpdateView::ShowTextrue() {
  // The index starts at 1 and is raised before use, so the first tip shown is the third, and after
  // the fifth comes the first.
  tip_index_ = (tip_index_ + 1) % std::size(kTips);
  shown_text_ = kTips[tip_index_];
}

void UpdateView::AnimateBar() {
  // Tested before the climb, so the full bar is drawn as 100% before the completion runs.
  if (value_ >= 1) {
    ShowBar(1, 100);
    return UpdateComplete();
  }
  // A target that was reached or lowered leaves the bar as it was last drawn.
  if (!(target_ > value_)) return;

  // The figure runs five points ahead of the fill: 0.5 shows 55%, and from 0.95 on the clamp holds
  // it at 100%.
  ShowBar(value_, base::ToInt(engine::Clamp((value_ + 0.05f) * 100, 0, 100)));
  // The old name is compared with the new one, so the sprite is set only when the value crosses
  // 0.5 or 0.9, or was put back.
  if (std::exchange(icon_, GetIconSp(value_)) != GetIconSp(value_)) screen_.SetSprite(kFace, icon_);
  screen_.Part(kMark).SetActive(value_ >= 0.95f);
  // Just short of the target, a sixtieth of the rest is too small for a float to add.
  value_ = std::fmax(value_ + speed_, std::nextafter(value_, target_));
}

void UpdateView::ShowBar(float fill, int percent) {
  screen_.Part(kFill).GetComponent<engine::Image>()->set_fill_amount(fill);
  screen_.SetText("percentageLbl", fmt::format("{0}%", percent));
}

void UpdateView::UpdateComplete() {
  // The field is emptied before the call, because the completion may register the next step there;
  // emptying it afterwards would erase that step.
  std::exchange(completion_, nullptr)();
  if (complete_close_) CloseView(true);
}

}  // namespace tz
