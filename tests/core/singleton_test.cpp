/*
 * Tests two kinds of singleton that come into being on first use: a plain object destroyed by
 * hand, and a component that lives in the scene. The two types under test count their own
 * callbacks, and the tests read the life cycle from those counts.
 */
#include "core/mono_singleton.h"
#include "core/single.h"
#include "engine/object/type_builder.h"
#include "engine/scene/scene_manager.h"
#include "support/engine/engine_test.h"

namespace tz {
namespace {

using engine::GameObject;
using engine::Handle;

struct Manager : Single<Manager> {
  void OnDestroy() { ++*farewells; }
  int* farewells = nullptr;
};

class Keeper : public MonoSingleton<Keeper> {
  ENGINE_OBJECT(Keeper, engine::Component)

 public:
  int inits = 0;

 protected:
  void Init() override { ++inits; }
};

ENGINE_TYPE(Keeper, "Test.Keeper") {}

using SingletonTest = test::EngineTest;

TEST_F(SingletonTest, ADestroyedInstanceSaysFarewellOnceAndIsMadeAnew) {
  int farewells = 0;
  // The counter is outside the instance, since it is read after the instance is gone.
  Manager::Instance().farewells = &farewells;
  Manager::DestroyInstance();
  Manager::DestroyInstance();
  EXPECT_EQ(farewells, 1);
  // The old instance pointed to the counter, so a null pointer proves that this one is new.
  EXPECT_EQ(Manager::Instance().farewells, nullptr);
}

TEST_F(SingletonTest, AComponentIsMadeOnFirstUseAndStaysUntilQuit) {
  const Handle<Keeper> keeper = Keeper::Instance();
  const Handle<GameObject> object = keeper->game_object();
  EXPECT_EQ(keeper->inits, 1);

  // A load in Single mode replaces the scene, which the keeper must outlive.
  engine::SceneManager::Load("next", GameObject::CreateTemplate("next"),
                             engine::LoadSceneMode::Single);
  RunFrames();
  EXPECT_EQ(&Keeper::Instance(), keeper.get());

  app().NotifyQuit();
  RunFrames();
  EXPECT_FALSE(object);
  // This is a new component with a count of its own; 1 is its first Init.
  EXPECT_EQ(Keeper::Instance().inits, 1);
}

TEST_F(SingletonTest, ASecondComponentRemovesItselfAndLeavesItsObject) {
  Keeper& first = GameObject::Create().AddComponent<Keeper>();
  const Handle<GameObject> object = GameObject::Create();
  const Handle<Keeper> second = object->AddComponent<Keeper>();
  // The duplicate is never initialized, but it lives until frames have run.
  EXPECT_EQ(second->inits, 0);
  RunFrames();
  ExpectLogged("You have created multiple object of the type!!!Keeper");
  EXPECT_FALSE(second);
  EXPECT_TRUE(object);
  EXPECT_EQ(&Keeper::Instance(), &first);
}

}  // namespace
}  // namespace tz
