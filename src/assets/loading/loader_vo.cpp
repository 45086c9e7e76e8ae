/*
 * Builds load requests from recycled objects and gives each bundle name its final form.
 */
#include "assets/loading/loader_vo.h"

#include "assets/loading/loader_data.h"
#include "base/text.h"
#include "core/containers/object_pool.h"
#include "engine/device/console.h"

namespace tz {
namespace {

struct RequestPool : ObjectPool<LoaderVo> {
  RequestPool() : ObjectPool(nullptr, &LoaderVo::Clear, LoaderVo::LOAD_VO_POOL_SIZE) {}
};
using Spares = base::ProcessState<RequestPool>;

}  // namespace

std::unique_ptr<LoaderVo> LoaderVo::NewVo(std::string_view res_name, std::string_view ab_name,
                                          AssetCallback callback) {
  // An empty name is logged, and the request is built all the same.
  if (res_name.empty() || ab_name.empty()) engine::Console::Error("资源名字为空字符串");
  std::unique_ptr<LoaderVo> vo = Spares::Get().Get();
  vo->res_name_ = res_name;
  vo->ab_name_ =
      GetRealABName(ab_name, LoaderData::Get().load_type == LoadResType::Ab ? ".ab" : "");
  vo->callback_ = std::move(callback);
  return vo;
}

void LoaderVo::Release(std::unique_ptr<LoaderVo> vo) { Spares::Get().Release(std::move(vo)); }

// Kind, priority and the synchronous flag are left as they were, and NewVo does not set them
// either, so whoever takes a request must.
void LoaderVo::Clear(LoaderVo& vo) {
  vo.res_name_.clear();
  vo.ab_name_.clear();
  vo.callback_ = nullptr;
}

std::string LoaderVo::GetRealABName(std::string_view name, std::string_view ext_name) {
  if (name.ends_with(".ab")) return base::ToLower(name);
  // Dots are replaced before the extension goes on, so that its own dot survives: "UI.Bag" with
  // ".ab" gives "ui/bag.ab".
  return base::ToLower(base::ReplaceAll(name, ".", "/").append(ext_name));
}

}  // namespace tz
