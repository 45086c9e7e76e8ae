/*
 * Checks the bridge between C++ and Lua from both sides. A handful of small types is declared and
 * bound under Test, and the tests run Lua chunks against them, whose own asserts do much of the
 * checking. C++ expectations then look at what is left behind: objects, reference counts, errors
 * and type information. The fixture gives scripts the short names Api, Dog and Point, while gadget
 * and box exist only after AddGadget. The kept list and the Kennel live outside the interpreter,
 * so they do not end with it.
 */
#include <gmock/gmock.h>

#include "base/error.h"
#include "base/process_state.h"
#include "engine/object/type_builder.h"
#include "engine/scene/game_object.h"
#include "script/binding.h"
#include "script/bridge/registry.h"
#include "support/script/script_test.h"

namespace {

using engine::GameObject;
using engine::Handle;
using script::Value;
using testing::ElementsAre;
using testing::HasSubstr;

// The gap between 0 and 5 tells value from position: Wild reads as 5 in Lua, while 1 and 2 name no
// mood and are refused.
enum class Mood { Calm, Wild = 5 };
ENUM_NAMES(Mood, Calm, Wild);

struct Point {
  bool operator==(const Point&) const = default;
  int x = 0, y = 0;
};

// Dog's second base, so a Named* to a dog generally differs in address from the Dog* to the same
// dog.
struct Named {
  virtual ~Named() = default;
  std::string label = "a label that is too long to be stored inline";
};

// enable_shared_from_this lets a plain reference, such as the one Itself returns, be traced back
// to its owning pointer.
struct Animal : std::enable_shared_from_this<Animal> {
  virtual ~Animal() = default;
  virtual std::string Speak() const { return "..."; }
  Animal& Itself() { return *this; }

  Mood mood = Mood::Calm;
  Point home;
  Value data;
  base::Callback<int(int)> rule;
  base::Event<const std::string&> called;
};

struct Dog : Animal, Named {
  // The default here is for C++ alone. The binding has its own, so Dog() has age 3 in Lua while
  // make_shared<Dog>() has age 0.
  explicit Dog(int age = 0) : age(age) {}
  std::string Speak() const override { return "woof"; }
  int age;
};

// Deliberately absent from the bindings: Stray returns one, and Lua must see it as its nearest
// bound class, Test.Dog.
struct UnboundDog : Dog {};

struct Kennel {
  // Kept in ProcessState, so that a test can reset it and have a new Kennel take the old one's
  // place.
  static Kennel& Instance() { return base::ProcessState<Kennel>::Get(); }
  int size = 1;
};

// A plain struct that lists its own fields, which lets a Lua table stand for one. A field that the
// table leaves out keeps its default, so {tags = {"x"}} gives id 7.
struct Slot {
  static void Describe(engine::FieldList<Slot>& list) {
    list.Field<&Slot::id>("id");
    list.Field<&Slot::tags>("tags");
  }
  int id = 7;
  std::vector<std::string> tags;
};

class Gadget : public engine::Component {
  ENGINE_OBJECT(Gadget, Component)

 public:
  // Doubles the value, so that a write through the setter can be told from a direct one: 4 is
  // stored as 8.
  void set_power(int value) { power = value * 2; }
  // Reads power after the handler has run. The handler may destroy this very object, so its memory
  // has to last until the call is over.
  int Press() {
    on_press(*this);
    return power;
  }

  int power = 0;
  Mood mood = Mood::Calm;
  Handle<GameObject> target;
  std::vector<Slot> slots;
  base::Callback<void(Gadget&)> on_press;
};

// Fields declared to the engine here can be used from scripts without being bound again. The
// bindings add just Press and onPress.
ENGINE_TYPE(Gadget, "Test.Gadget") {
  type.Field<&Gadget::power, &Gadget::set_power>("power");
  type.Field<&Gadget::mood>("mood");
  type.Field<&Gadget::target>("target");
  type.Field<&Gadget::slots>("slots");
}

// carried is read and written, while half and both are only written. Split(8, 1) therefore takes
// two values and answers four: true, 9, 4 and the point (8, 4).
bool Split(int whole, int& carried, int& half, Point& both) {
  carried += whole;
  half = whole / 2;
  both = {whole, half};
  return true;
}

// Every kind of value that a call may hand back the quick way.
int Tally(int add, int& total, bool& flipped, std::string& log, double& scale) {
  // Each reference is read before it is written, so all of them are inputs as well as results:
  // Tally(2, 5, false, "x", 1.5) gives 70, 7, true, "x2" and 3.0.
  total += add;
  flipped = !flipped;
  log += std::to_string(add);
  scale *= 2;
  return total * 10;
}

// Returns a reference to a static, so tests assign to it directly. What it holds outlives the
// interpreter and passes from test to test, so a test sets it before relying on it.
std::shared_ptr<const std::vector<int>>& KeptList() {
  static std::shared_ptr<const std::vector<int>> list;
  return list;
}

SCRIPT_BINDINGS(BridgeTest) {
  // Dog names its bases before either of them is bound. Its Speak takes a count and joins the one
  // of Animal that takes none, so dog:Speak() and dog:Speak(2) reach different functions.
  bind.Class<Dog, Animal, Named>("Test.Dog")
      .Constructor<int>(script::Defaults(3))
      .Field("age", &Dog::age, script::Doc("Years since birth"))
      .Method("Speak", [](Dog& dog, int times) { return dog.Speak() + std::to_string(times); })
      .Method("SpeakUnderANameLongerThanLuaKeepsInOneCopy", [](Dog& dog) { return dog.Speak(); })
      .Indexer([](Dog& dog, int leg) { return dog.age + leg; });
  // A getter without a setter, which makes label read-only for scripts.
  bind.Class<Named>("Test.Named").Property("label", &Named::label);
  bind.Class<Animal>("Test.Animal")
      .Method("Speak", &Animal::Speak)
      .Method("Itself", &Animal::Itself)
      .Field("mood", &Animal::mood)
      .Field("home", &Animal::home)
      .Field("data", &Animal::data)
      .Field("rule", &Animal::rule)
      .Event("called", &Animal::called)
      .Const("Origin", Point{1, 2});
  bind.Enum<Mood>("Test.Mood");
  // y is not bound, so scripts can check it only by comparing whole points.
  bind.ValueClass<Point>("Test.Point")
      .Constructor<int, int>()
      .Field("x", &Point::x)
      .Operator(script::Op::kEqual, [](Point a, Point b) { return a == b; })
      .Operator(script::Op::kNegate,
                [](Point p) {
                  return Point{-p.x, -p.y};
                })
      .Operator(script::Op::kMultiply, [](int k, Point p) {
        // The number comes first, so this serves 2 * point.
        return Point{k * p.x, k * p.y};
      });
  bind.Class<Kennel>("Test.Kennel").Singleton().Field("size", &Kennel::size);
  // No name is given here: the class goes by the one declared to the engine, Test.Gadget.
  bind.Class<Gadget>().Method("Press", &Gadget::Press).Field("onPress", &Gadget::on_press);
  // The overloads of Which return their own names, so a script can see which one was chosen. Out
  // counts parameters from zero: 2 and 3 are half and both of Split, which callers then leave out.
  bind.Statics("Test.Api")
      .Static("Which", [](int) -> std::string { return "int"; })
      .Static("Which", [](float) -> std::string { return "float"; })
      .Static("Which", [](std::string_view) -> std::string { return "text"; })
      .Static("Which", [](Named*) -> std::string { return "named"; })
      .Static("Which", [](const std::vector<int>&) -> std::string { return "list"; })
      .Static(
          "Scale", [](int a, int b, Point p) { return a * b * p.x; },
          script::Defaults(10, Point{2, 0}), script::Doc("a, b, p", "a × b × p.x"))
      .Static("Split", &Split, script::Out(2, 3),
              script::Doc("whole, carried -> done, carried, half, both", "Halves a number"))
      .Static("Tally", &Tally, script::Defaults(0.5))
      .Static(
          "Later", [](int n, base::Callback<int(int)> then) { return then ? then(n) : -n; },
          script::Defaults(nullptr))
      .Static("Echo", [](std::vector<std::string> list) { return list; })
      .Static("Kept", [] { return KeptList(); })
      .Static("Keep", [](std::shared_ptr<const std::vector<int>> list) { KeptList() = list; })
      .Static("Maybe", [](std::optional<int> number) { return number; })
      .Static("AsNamed", [](std::shared_ptr<Named> named) { return named; })
      .Static("Stray", []() -> std::shared_ptr<Animal> { return std::make_shared<UnboundDog>(); })
      .Static("NameOf", [](const GameObject& object) { return object.name(); })
      .Static("Same", [](Handle<engine::Object> object) { return object; })
      .Static("Kill", [](engine::Object& object) { engine::DestroyImmediate(object); })
      .Static("SameType", [](const engine::Type& type) -> const engine::Type& { return type; })
      .Static("Doubler", []() -> base::Callback<int(int)> { return [](int n) { return 2 * n; }; })
      .Static("With",
              [](Dog& dog, std::string text, base::Action action) {
                action();
                return dog.label + text;
              })
      .Static(
          "Greet",
          [](std::string_view name, const std::string& end, float scale, const GameObject* to) {
            return std::string(name) + end + std::to_string(static_cast<int>(scale)) +
                   (to ? to->name() : "");
          },
          script::Defaults("!", 2, nullptr));
}

class BridgeTest : public test::ScriptTest {
 protected:
  BridgeTest() { RunLua("Api, Dog, Point = Test.Api, Test.Dog, Test.Point"); }

  // Sets the globals gadget and box, on which the scripts of several tests rely. The returned
  // reference is good only until the object is destroyed.
  Gadget& AddGadget() {
    Gadget& gadget = GameObject::Create("Box").AddComponent<Gadget>();
    SetGlobal("gadget", gadget);
    SetGlobal("box", gadget.game_object());
    return gadget;
  }
};

TEST_F(BridgeTest, ChoosesOverloadsAndFillsInDefaults) {
  // An integer too large for 32 bits, such as 1 << 40, goes to the float overload, and nil fits
  // the pointer. A nil argument takes the default just as a missing one does: Scale(1, nil,
  // Point(3, 0)) is 1 × 10 × 3 = 30. The last Tally calls leave out scale, so 0.5 is doubled to
  // 1.0.
  RunLua(R"(
    assert(Api.Which(1) == "int" and Api.Which(1.0) == "float" and Api.Which(1 << 40) == "float")
    assert(Api.Which("1") == "text" and Api.Which({1, 2}) == "list")
    assert(Api.Which(Dog()) == "named" and Api.Which(nil) == "named")
    assert(Api.Scale(1) == 20 and Api.Scale(1, 2.0) == 4 and Api.Scale(1, nil, Point(3, 0)) == 30)
    assert(Dog().age == 3 and Dog(9).age == 9 and Dog(9)[2] == 11)
    assert(Api.Maybe() == nil and Api.Maybe(4) == 4)
    local done, carried, half, both = Api.Split(8, 1)
    assert(done and carried == 9 and half == 4 and both == Point(8, 4))
    local result, total, flipped, log, scale = Api.Tally(2, 5, false, "x", 1.5)
    assert(result == 70 and total == 7 and flipped == true and log == "x2" and scale == 3.0)
    assert(select("#", Api.Tally(1, 1, true, "")) == 5 and select(5, Api.Tally(1, 1, true, "")) == 1.0)
    assert(math.type(select(2, Api.Tally(1, 1, true, "", 1))) == "integer")
    assert(Api.Later(2) == -2 and Api.Later(2, nil) == -2)
    assert(Api.Later(2, function(n) return 3 * n end) == 6))");
}

// Lua keeps a long text in as many copies as it was made, and a short one in one.
TEST_F(BridgeTest, MembersAreFoundByTheirNamesHoweverTheyWereMade) {
  AddGadget();
  // The long name has 42 characters, and Lua by default shares strings of up to 40. The method
  // must therefore be found by comparing text and not addresses. The names pieced together at run
  // time check the same for short ones.
  RunLua(R"(
    local dog, long = Dog(4), "SpeakUnderANameLongerThanLuaKeepsInOneCopy"
    assert(dog:SpeakUnderANameLongerThanLuaKeepsInOneCopy() == "woof" and dog[long](dog) == "woof")
    assert(dog[("Spe"):rep(1) .. "ak"](dog, 2) == "woof2" and dog["a" .. "ge"] == 4)
    assert(dog[("LABEL"):lower()] == dog.label and gadget["po" .. "wer"] == gadget.power))");
}

TEST_F(BridgeTest, TextsHandlesAndDefaultsPassAsTheyAre) {
  AddGadget();
  // Texts keep their zero bytes in both directions, so lengths must be passed along and not found
  // by searching for the end. Greet cuts its number to an integer, so 3.5 shows as 3.
  RunLua(R"(
    assert(Api.Greet("a") == "a!2" and Api.Greet("a", "?", 3.5) == "a?3")
    assert(Api.Greet("a\0b", "\0", 1, box) == "a\0b\0" .. "1Box" and Api.Greet("a", nil) == "a!2")
    assert(Api.Same(box) == box and Api.Same(nil) == nil and Api.NameOf(box) == "Box"))");
}

TEST_F(BridgeTest, ErrorsNameTheClassAndMember) {
  AddGadget();
  // Pairs of a chunk and a part of its message. Api:Maybe(1) counts two arguments because the
  // colon passes Api itself first, and 1 << 31 is one more than the largest int.
  const std::pair<const char*, const char*> cases[] = {
      {"Api.Scale('1')", "chunk:1: Test.Api.Scale: argument 1: expected integer, got string"},
      {"Api.Scale(1.5)", "expected integer, got 1.5"},
      {"Api.Scale(0/0)", "expected integer"},
      {"Api.Scale(1 << 31)", "2147483648 is not from -2147483648 to 2147483647"},
      {"Api.Tally(1, 1.5, true, '')", "Test.Api.Tally: argument 2: expected integer, got 1.5"},
      {"Api.Tally(1, 1, 1, '')", "argument 3: expected boolean, got 1"},
      {"Api.Later(1, 2)", "Test.Api.Later: argument 2: expected"},
      {"Api.Scale()",
       "Test.Api.Scale: takes (a: integer, [b: integer], [p: Test.Point]) -> integer, but"},
      {"Api:Maybe(1)", "but got 2 argument(s)"},
      {"Api.Which(true)", "Test.Api.Which: no overload takes (boolean)"},
      {"Api.NameOf(nil)", "expected Engine.GameObject, got nil"},
      {"Api.NameOf(io.stdout)", "expected Engine.GameObject, got userdata"},
      {"Api.Echo({'a', 2})", "argument 1: element 2: expected string, got 2"},
      {"Api.Echo({'a', nil, 'c'})", "hole"},
      {"Api.SameType('Nothing')", "no class is named Nothing"},
      {"Api.SameType(Dog)", "got the class Test.Dog"},
      {"Api.Nothing()", "Test.Api has no member 'Nothing'"},
      {"Api()", "Test.Api has no constructor"},
      {"Dog().Itself(gadget)", "Test.Animal.Itself: expected Test.Animal, got Test.Gadget"},
      {"Dog().Itself()", "colon"},
      {"Dog().tail = 1", "Test.Dog has no member 'tail'"},
      {"return Dog().tail", "Test.Dog has no member 'tail'"},
      {"return Point(1, 2)[1]", "Test.Point has no member '1'"},
      {"return Dog()[nil]", "Test.Dog has no member 'nil'"},
      {"pcall(function() return Dog()[nil] end) return Dog()[{}]", "has no member 'table"},
      {"Api.Greet(1)", "Test.Api.Greet: argument 1: expected string, got 1"},
      {"Api.Greet('a', '', 1, Dog())", "argument 4: expected Engine.GameObject, got Test.Dog"},
      {"Dog().label = 'x'", "Test.Named.label: cannot be written"},
      {"Dog().Speak = print", "Test.Dog.Speak: cannot be written"},
      {"Dog().mood = 1", "Test.Animal.mood: expected Test.Mood, got 1"},
      {"Dog().called = print", "is an event"},
      {"return Dog.age", "Test.Dog.age belongs to an object"},
      {"return Test.Mood.Sad", "Test.Mood has no member 'Sad'"},
      {"gadget.mood = 2", "Test.Gadget.mood: expected Test.Mood"},
      {"gadget.slots = {{id = 'x'}}", "Test.Gadget.slots: element 1: id: expected integer"},
      {"return Api.Echo({})[0]", "out of range"},
  };
  for (const auto& [source, message] : cases) ExpectLuaError(source, message);
}

TEST_F(BridgeTest, AnObjectIsOneValueOfItsMostDerivedClass) {
  // rawequal bypasses any __eq, so it proves that the very same Lua value comes back, even through
  // a pointer to another base.
  RunLua(R"(
    local dog = Dog()
    assert(rawequal(dog:Itself(), dog) and rawequal(Api.AsNamed(dog), dog))
    assert(dog:Speak() == "woof" and dog:Speak(2) == "woof2" and dog.label:find("too long"))
    assert(tostring(Api.Stray()) == "Test.Dog" and Api.AsNamed(nil) == nil)
    dog.mood = Test.Mood.Wild
    assert(dog.mood == 5))");

  // The shared_ptr from As is gone at the end of this line, so only Lua still owns the dog. Once
  // it is collected, the weak pointer must have expired.
  const std::weak_ptr<Named> kept = Eval("Dog()").As<std::shared_ptr<Named>>();
  lua().CollectGarbage();
  EXPECT_TRUE(kept.expired());
}

TEST_F(BridgeTest, ValueTypesAndListsAreCopies) {
  // Assigning a point copies it, so home stays (1, 2) after point.x changes, and writing to
  // Origin.x changes only a copy of the constant. Lists that come from C++ count from 0, unlike
  // Lua tables, which is why pairs yields "0a1b\0c".
  RunLua(R"(
    local dog, point = Dog(), Point(1, 2)
    dog.home = point
    point.x = 5
    Dog.Origin.x = 9
    assert(dog.home == Dog.Origin and -(2 * point) == Point(-10, -4) and point ~= dog)

    local list = Api.Echo(Api.Echo({"a", "b\0c"}))
    assert(list.Count == 2 and #list == 2 and list[0] == "a" and list[1] == "b\0c")
    local seen = ""
    for i, text in pairs(list) do seen = seen .. i .. text end
    assert(seen == "0a1b\0c"))");
}

// A list kept in a shared_ptr is one Lua value while it lives, and keeps its C++ list alive.
TEST_F(BridgeTest, ASharedListIsOneValue) {
  KeptList() = std::make_shared<const std::vector<int>>(std::vector{1, 2});
  // Keep puts a new list in place, and first goes on showing the old one, whose elements are
  // unchanged.
  RunLua(R"(
    first = Api.Kept()
    assert(first == Api.Kept() and first.Count == 2 and first[1] == 2)
    Api.Keep({3})
    assert(Api.Kept() ~= first and Api.Kept()[0] == 3 and first[0] == 1))");
  // Assigns the list and watches it through a weak pointer, which does not itself keep it alive.
  const std::weak_ptr<const std::vector<int>> first = KeptList() =
      std::make_shared<const std::vector<int>>(std::vector{4});
  RunLua("held = Api.Kept()");
  KeptList() = nullptr;
  RunLua("collectgarbage()");
  // C++ has let go of the list, so the value in held is its last owner. It must survive a
  // collection until held is cleared.
  EXPECT_FALSE(first.expired());
  RunLua("held = nil; collectgarbage()");
  EXPECT_TRUE(first.expired());
  RunLua("assert(Api.Kept() == nil)");
}

TEST_F(BridgeTest, DeclaredFieldsNeedNoBinding) {
  const Gadget& gadget = AddGadget();
  RunLua(R"(
    gadget.power, gadget.target = 4, box
    gadget.slots = {{tags = {"x"}}, {id = 2}}
    assert(gadget.target == box and gadget.slots[0].id == 7 and gadget.slots[0].tags[0] == "x")
    assert(Api.SameType("Gadget") == Test.Gadget and Api.SameType(Test.Gadget) == Test.Gadget)
    assert(not pcall(function() gadget.slots = {{id = 1}, 5} end)))");
  // The setter ran: 4 was doubled.
  EXPECT_EQ(gadget.power, 8);
  // The failed assignment in the script had a valid first element and a bad second one. The old
  // list is still there, so the field is replaced only when the whole table converts.
  EXPECT_EQ(gadget.slots.at(1).id, 2);
}

TEST_F(BridgeTest, AHandlerMayDestroyItsOwnObject) {
  AddGadget().power = 3;
  // The handler clears the callback that is running it and then destroys the object, so the call
  // must keep both alive until it returns.
  RunLua("gadget.onPress = function(self) self.onPress = nil; Api.Kill(box) end");
  EXPECT_EQ(Eval("gadget:Press()"), 3);
  // From here on the scripts' values refer to a destroyed object, and using one must be an error
  // that says so.
  RunFrames();
  ExpectLuaError("gadget:Press()", "Test.Gadget.Press: the Test.Gadget has been destroyed");
  ExpectLuaError("return gadget.power", "has been destroyed");
  ExpectLuaError("Api.Same(box)", "argument 1: the Engine.GameObject has been destroyed");
  // A field of type Value takes even a destroyed object, unlike the typed parameter of Same.
  RunLua("local dog = Dog(); dog.data = box; assert(dog.data == box)");
}

TEST_F(BridgeTest, ASingletonNeverDangles) {
  RunLua("kennel = Test.Kennel.Instance; kennel.size = 4");
  EXPECT_EQ(Kennel::Instance().size, 4);
  // Replaces the Kennel while Lua still holds a value for it. That value must lead to the new one,
  // whose size is back to 1, and not to freed memory.
  base::ProcessState<Kennel>::Reset();
  RunLua("assert(kennel.size == 1 and kennel == Test.Kennel.Instance)");
}

TEST_F(BridgeTest, CallbacksKeepTheirIdentityAndOutliveCoroutinesAndInterpreters) {
  const auto dog = std::make_shared<Dog>();
  SetGlobal("dog", dog);
  // Both callbacks are handed over inside a coroutine that then ends. Reading rule back must give
  // the same Lua function, and Remove relies on the same identity to find hear.
  RunLua(R"(
    heard = ""
    function hear(text) heard = heard .. text end
    coroutine.wrap(function()
      local function rule(n) return n + 1 end
      dog.rule = rule
      assert(dog.rule == rule and Api.Doubler()(4) == 8)
      dog.called:Add(hear)
    end)())");
  // The finished coroutine may be collected here, so a callback must not depend on the one in
  // which it was made.
  lua().CollectGarbage();
  EXPECT_EQ(dog->rule(1), 2);
  dog->called("a");
  RunLua("dog.called:Remove(hear)");
  dog->called("b");
  EXPECT_EQ(Eval("heard"), "a");

  EndInterpreter();
  // Without its interpreter the callback does nothing and answers with the default value of its
  // type.
  EXPECT_EQ(dog->rule(1), 0);
}

TEST_F(BridgeTest, AnErrorCrossesNativeFramesWithItsTraceback) {
  try {
    // The error starts in a Lua function that C++ calls from within With, so it passes through a
    // native frame holding a string and an object reference. Both the message and the inner
    // traceback must come through.
    lua().Run(R"(
      function inner() error("deep") end
      Api.With(Dog(), string.rep("x", 99), function() inner() end))");
    FAIL();
  } catch (const base::Error& error) {
    EXPECT_THAT(error.what(), HasSubstr("Test.Api.With: chunk:2: deep"));
    EXPECT_THAT(error.what(), HasSubstr("'inner'"));
    EXPECT_THAT(error.stack_trace(), HasSubstr("main chunk"));
  }
  ExpectLuaError("error({})", "table");
  // A coroutine cannot yield across the native call, so this has to be an error.
  ExpectLuaError("coroutine.wrap(Api.With)(Dog(), '', coroutine.yield)", "yield");
  // Each level starts another coroutine through a native call. The nesting must end in a Lua error
  // before the native stack runs out.
  ExpectLuaError("local function f() coroutine.wrap(Api.With)(Dog(), '', f) end f()", "overflow");
}

TEST_F(BridgeTest, ScriptsCannotReachBehindTheBridge) {
  // The metatable shows as a mere name, which also makes setmetatable fail. Inside the callback,
  // level 1 is the Lua function itself and level 2 is With, whose function is withheld. load
  // accepts source text even in mode "b", but no compiled chunk.
  RunLua(R"(
    assert(getmetatable(Dog()) == "Test.Dog" and not pcall(setmetatable, Dog, {}))
    assert(not debug.setmetatable and not require("debug").getregistry and not package.loadlib)
    assert(not load(string.dump(function() end), "dumped", "b") and load("return x", "", "b", {x = 1})() == 1)
    Api.With(Dog(), "", function()
      assert(debug.getinfo(1).func and not debug.getinfo(2).func)
    end))");
  // The dumped function is itself run as a chunk, so the refusal holds here as well as in load.
  ExpectLuaError(Eval("string.dump(function() end)").As<std::string>(), "binary chunk");
}

TEST_F(BridgeTest, FinalizersCannotFreeWhatIsInUse) {
  // Lua runs finalizers in the reverse order of marking. Each holder is marked after its dog, so
  // it stores the dog in zombie before the dog's own finalizer runs. In the first part both have
  // run, and the dog reports that it is destroyed. In the second, a hundred idle finalizers stand
  // between the two, so the small steps stop with the dog's still due. The full collection inside
  // With then runs it while the dog is in use. closer leaves work for the interpreter's end.
  RunLua(R"(
    -- Brought back by another finalizer, and used after its own.
    setmetatable({Dog()}, {__gc = function(holder) zombie = holder[1] end})
    collectgarbage()
    assert(select(2, pcall(zombie.Speak, zombie, 1)):find("destroyed"))

    -- Its finalizer falls due in the middle of a call.
    collectgarbage("stop")
    collectgarbage("incremental", 200, 1, 1)
    zombie = nil
    do
      local holder = {Dog()}
      for _ = 1, 100 do setmetatable({}, {__gc = type}) end
      setmetatable(holder, {__gc = function() zombie = holder[1] end})
    end
    while not zombie do collectgarbage("step") end
    assert(Api.With(zombie, "!", collectgarbage):find("too long"))

    closer = setmetatable({}, {__gc = function() Dog().rule = print end}))");
}

TEST_F(BridgeTest, AnInterpreterMayEndWhileItRuns) {
  const auto dog = std::make_shared<Dog>();
  // The interpreter is ended from inside a call that it made itself, while the rest of the
  // expression is still to be evaluated.
  dog->rule = [this](int) {
    EndInterpreter();
    return 1;
  };
  SetGlobal("dog", dog);
  // The chunk still runs to its end: 1 from the rule plus the age 4.
  EXPECT_EQ(Eval("dog.rule(0) + Dog(4).age"), 5);
  // Only the local pointer is left, so the interpreter was really closed and released its hold on
  // the dog.
  EXPECT_EQ(dog.use_count(), 1);
}

TEST_F(BridgeTest, ValuesKeepTablesAndCompareAsLuaDoes) {
  const Value table =
      Eval("{20, 10, b = {c = 1.5}, a = Point(1, 2), Sum = function(t, n) return t[1] + n end}");
  std::vector<Value> keys;
  for (const auto& [key, value] : table.Entries()) keys.push_back(key);
  // The order is fixed, whatever the table's layout: numbers first, then texts by their bytes,
  // which puts "Sum" before "a".
  EXPECT_THAT(keys, ElementsAre(1, 2, "Sum", "a", "b"));
  EXPECT_THAT(table.Elements(), ElementsAre(20.0, 10));
  EXPECT_EQ(table.GetPath("b.c"), 1.5);
  // A path that leads nowhere gives nil and no error, so Or can supply a value.
  EXPECT_EQ(table.GetPath("x.y").Or(3), 3);
  EXPECT_EQ(table.Get("a"), Value::Copy(Point{1, 2}));
  // The table is passed as the first argument, as with a colon in Lua: 20 + 2.
  EXPECT_EQ(table.CallMethod("Sum", 2), 22);
  EXPECT_EQ(table.Get("b"), table.Get("b"));
  EXPECT_THROW(table.GetPath("b.c").As<int>(), base::Error);
  EXPECT_THROW(table.CallMethod("Nothing"), base::Error);

  const auto dog = std::make_shared<Dog>();
  SetGlobal("dog", dog);
  // Made from a pointer to the second base, yet equal: values compare by the object and not by the
  // address of the pointer.
  EXPECT_EQ(Eval("dog"), Value(std::shared_ptr<Named>(dog)));
  EXPECT_EQ(lua().Adopt(dog).Get("age"), 0);

  script::Interpreter other;
  // A table belongs to the interpreter that made it and is refused by another. A bound C++ object
  // may pass between them.
  EXPECT_THROW(other.globals().Set("t", table), base::Error);
  other.globals().Set("dog", Eval("dog"));
  EXPECT_EQ(other.Run("return dog:Speak()"), "woof");

  EndInterpreter();
  // Once the interpreter has ended, a kept table answers nil to everything asked here, even to a
  // call that gave 22 before.
  EXPECT_TRUE(table.Get("b").is_nil());
  EXPECT_TRUE(table.CallMethod("Sum", 2).is_nil());
}

TEST_F(BridgeTest, RequireAsksTheLoaders) {
  lua().AddLoader([](const std::string& name) -> std::optional<std::string> {
    if (name == "Fight.Skill") return "\xEF\xBB\xBFreturn {name = ...}";
    if (name == "Broken") return "\nreturn +";
    return std::nullopt;
  });
  EXPECT_EQ(Eval("require('Fight.Skill').name"), "Fight.Skill");
  ExpectLuaError("require('Broken')", "Broken:2:");
  ExpectLuaError("require('Absent')", "module 'Absent' not found");
}

TEST_F(BridgeTest, TypeInformationDescribesMembers) {
  const script::Class& dog = *script::FindClass("Test.Dog");
  // Found through Dog, but owned by the base that declares it.
  EXPECT_EQ(dog.Find("rule")->owner->name, "Test.Animal");
  EXPECT_EQ(TypeName(*dog.Find("rule")->value_type()), "function(integer) -> integer");
  EXPECT_EQ(dog.Find("age")->summary, "Years since birth");
  const script::Overload& split = script::FindClass("Test.Api")->Find("Split")->overloads[0];
  EXPECT_EQ(Describe(split),
            "(whole: integer, carried: integer) -> done: boolean, carried: integer, half: integer, "
            "both: Test.Point");
  EXPECT_EQ(split.summary, "Halves a number");
  // Tally has no documented names, so only types are shown. Brackets mark the parameter that has a
  // default.
  EXPECT_EQ(Describe(script::FindClass("Test.Api")->Find("Tally")->overloads[0]),
            "(integer, integer, boolean, string, [number]) -> integer, integer, boolean, string, "
            "number");
  EXPECT_THAT(script::UnusableMembers(), ElementsAre());
}

// Names that do not count what a function takes or answers would mislabel every one after them.
TEST_F(BridgeTest, NamesMustCountWhatAFunctionTakesAndAnswers) {
  const auto complete = [](std::vector<std::string_view> parameters,
                           std::vector<std::string_view> results) {
    // Builds the description of Split by hand, as the last argument of complete differs from what
    // the bindings give it.
    script::Overload overload = script::bridge::MakeOverload(
        script::bridge::CallableOf<script::Binder::NoClass>(&Split), false);
    // Marks half and both as results only, which leaves two values to take and four to answer: the
    // returned one, carried, half and both.
    overload.parameters[2].passing = overload.parameters[3].passing =
        script::Parameter::Passing::kOut;
    overload.parameter_names = std::move(parameters);
    overload.result_names = std::move(results);
    script::bridge::CompleteOverload(overload, "Test.Api.Split", script::bridge::Registry::Get());
  };
  // Leaving out all the names of the results is allowed. Giving some of them is not.
  EXPECT_NO_THROW(complete({"whole", "carried"}, {}));
  EXPECT_NO_THROW(complete({"whole", "carried"}, {"done", "carried", "half", "both"}));
  EXPECT_THAT([&] { complete({"whole"}, {}); },
              testing::ThrowsMessage<base::Error>(
                  HasSubstr("Test.Api.Split names 1 of the 2 values it takes")));
  EXPECT_THAT(
      [&] {
        complete({"whole", "carried"}, {"done", "half"});
      },
      testing::ThrowsMessage<base::Error>(HasSubstr("names 2 of the 4 values it answers")));
}

}  // namespace
