/*
 * Passes the SDK's messages on to the Lua manager. InitCallback puts the component on the shared
 * receiver object, and the type registration ties the bridge's message name to
 * SdkCallbackCustomizeEvent.
 */
#include "host/platform/sdk_callback.h"

#include "engine/object/type_builder.h"
#include "engine/scene/scene_manager.h"
#include "host/lua_manager.h"
#include "host/platform/android_bridge.h"

namespace tz {

using engine::GameObject;

ENGINE_TYPE(SdkCallback, "SdkCallback") {
  type.Message<&Self::SdkCallbackCustomizeEvent>(AndroidBridge::kGameMessage);
}

GameObject& SdkReceiverObject() {
  // Searching by name first lets repeated calls share one object instead of piling up receivers of
  // the same name.
  const engine::Handle<GameObject> found = GameObject::Find(AndroidBridge::kReceiver);
  GameObject& object = found ? *found : GameObject::Create(std::string(AndroidBridge::kReceiver));
  engine::SceneManager::DontDestroyOnLoad(object);
  return object;
}

void SdkCallback::InitCallback() { SdkReceiverObject().AddComponent<SdkCallback>(); }

void SdkCallback::SdkCallbackCustomizeEvent(const std::string& message) {
  LuaManager::Instance().OnSdkCallbackEvent(message);
}

}  // namespace tz
