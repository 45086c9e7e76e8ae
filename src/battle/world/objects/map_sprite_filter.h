#pragma once

#include <memory>
#include <string_view>

#include "battle/world/objects/tz_map_obj.h"

namespace tz {

struct FilterName {
  static constexpr std::string_view kGroupFilter = "GroupFilter";
  static constexpr std::string_view kRoofFilter = "RoofFilter";
  static constexpr std::string_view kQualityFilter = "QualityFilter";
  static constexpr std::string_view kMonSpriteFilter = "MonSpriteFilter";
};

// Answers sprites by a key whose meaning is the filter's own.
class IMapSpriteFilter {
 public:
  virtual ~IMapSpriteFilter() = default;

  virtual const SpriteList* GetSpriteObjList(int32_t key) const = 0;
  virtual void Destroy() = 0;
};

// Follows the sprites that enter and leave a map, from construction until Destroy or destruction.
class BaseMapSpriteFilter : public IMapSpriteFilter {
 public:
  explicit BaseMapSpriteFilter(const std::shared_ptr<TzMapObj>& map);
  ~BaseMapSpriteFilter() override { BaseMapSpriteFilter::Destroy(); }
  BaseMapSpriteFilter(const BaseMapSpriteFilter&) = delete;
  BaseMapSpriteFilter& operator=(const BaseMapSpriteFilter&) = delete;

  const SpriteList* GetSpriteObjList(int32_t /*key*/) const override { return nullptr; }
  void Destroy() override;

 protected:
  virtual void OnAddSprite(TzSpriteObj&) {}
  virtual void OnRemoveSprite(TzSpriteObj&) {}

 private:
  TzMapObj::OnSpriteMapEvent::Handler HandlerFor(void (BaseMapSpriteFilter::*member)(TzSpriteObj&));

  std::weak_ptr<TzMapObj> map_;
  // Handlers hold it weakly: an event that is being raised may still call them after Destroy.
  std::shared_ptr<BaseMapSpriteFilter*> listening_ = std::make_shared<BaseMapSpriteFilter*>(this);
  TzMapObj::OnSpriteMapEvent::Handler on_add_, on_remove_;  // equal only to their copies
};

}  // namespace tz
