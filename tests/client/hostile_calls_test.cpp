// No script can crash the client: every bound member is called with wrong and extreme arguments,
// in a shuffled order and between frames, so that what one call leaves behind meets the others.
// The sanitizers are the judge. Set TZ_HOSTILE_SEED for another order, TZ_HOSTILE_TRACE to see it.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>

#include "base/enum_names.h"
#include "base/error.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/device/console.h"
#include "engine/object/type.h"
#include "engine/scene/instantiate.h"
#include "script/type_info.h"
#include "support/assets/started_loader.h"
#include "support/battle/view_stage.h"
#include "support/engine/ui_driver.h"
#include "support/script/script_test.h"
#include "ui/core/interface_root.h"

namespace {

using script::Class;
using script::Converter;
using script::Member;
using script::Value;
using Values = std::vector<Value>;

// The only well-formed text. It names every asset, and as a host it stays on this machine.
constexpr char kName[] = "localhost";

// The script's side of the test. The function attempt picks one of the ways by name and calls it
// under pcall, so a raised error ends there and yields nil. Objects that it returns, or that
// callbacks receive, pass through note and collect in seen. The function ruin destroys an object
// by whichever means it has and returns it, for use as a dead argument, and ruinous does so to the
// current subject from within a handler. Finally, gather loads pictures, models, emoji and labels
// whose parts are otherwise hard to reach.
constexpr char kTools[] = R"lua(
  seen = {}  -- what calls have answered and callbacks have been given
  function note(...)
    for i = 1, select("#", ...) do
      local value = select(i, ...)
      if type(value) == "userdata" then seen[#seen + 1] = value end
    end
    return ...
  end
  function harmless(...) note(...) end
  function failing() error("a failing handler") end

  function ruin(object)
    pcall(function() object:Destroy() end)
    pcall(function() object:OnDestroy() end)
    if not pcall(function() Engine.Object.DestroyImmediate(object.gameObject) end) then
      pcall(Engine.Object.DestroyImmediate, object)
    end
    return object
  end
  function ruinous() ruin(subject) end

  local operators = {
    __add = function(a, b) return a + b end, __sub = function(a, b) return a - b end,
    __mul = function(a, b) return a * b end, __div = function(a, b) return a / b end,
    __unm = function(a) return -a end, __eq = function(a, b) return a == b end,
    __lt = function(a, b) return a < b end, __le = function(a, b) return a <= b end,
  }
  local ways = {
    construct = function(class, _, ...) return class(...) end,
    call = function(class, name, ...) return class[name](...) end,
    operate = function(_, name, ...) return operators[name](...) end,
    read = function(_, name, object) return object[name] end,
    write = function(_, name, object, value) object[name] = value end,
    listen = function(_, name, object, handler) object[name]:Add(handler) end,
    index = function(_, _, object, key) return object[key] end,
    store = function(_, _, object, key, value) object[key] = value end,
  }
  function attempt(way, ...)
    local ok, result = note(pcall(ways[way], ...))
if ok then return result end
  end

  -- Objects that no constructor or static member leads to.
  function gather(withGallery)
    for _, page in ipairs(withGallery and {"Basics", "Chat", "Controls", "Effects", "Lists"} or {}) do
      AssetLoader.LoadUITemplate("Gallery." .. page, harmless)
    end
    GameModelPool.Instance:GetModel("localhost", ResType.ACTOR, harmless)
    AssetLoader.LoadUITexture("localhost", function(asset) note(asset, asset:GetObject()) end)
    local object = Engine.GameObject("localhost")
    local picture = object:AddComponent("CTexture")
    picture:SetLoadCompleteBack(harmless)
    picture.Path = "localhost"
    local emoji = object:AddComponent("CEmoji")
    emoji:AddEmoji("localhost", "localhost", 5)
    note(emoji:GetEmoji("localhost"))
    object = Engine.GameObject("localhost")
    object.transform:SetParent(Engine.GameObject.Find("UIRoot").transform, false)
    local label = object:AddComponent("CRichLabel")
    label.HtmlText = HtmlUtil.Img("a.b.c") .. HtmlUtil.Link("a", "b") .. HtmlUtil.Emo("&1;")
    Engine.Canvas.UpdateAll()
    label.HtmlText = ""
    Engine.Canvas.UpdateAll()
    note(label.ImagePool[0], label.LinkPool[0], label.EmojiPool[0])
    Vek.TZ.ReflorRender.EnbleLight(true)
    Vek.TZ.ReflorRender.AddMeshor(1, 1)
    note(Vek.TZ.ReflorRender.meshMeshor:Get(1, 1))
  end
)lua";

// One way to use a member, and the types of what a script passes. A null type is the class itself.
struct Use {
  const Member* member;
  // A key of the table of ways in the Lua tools, such as "call" or "store"; a name missing there
  // would fail inside pcall and test nothing.
  const char* way;
  std::vector<const Converter*> types;
  // When set, position 0 of the types stands for the object itself and is filled with the subject.
  bool has_self;
};

// Static properties and events are reached as class[name], so the class takes the object's place
// as the first argument. Methods, constructors and operators need no such entry, because their
// ways receive the class separately or do without it.
Use UseOf(const Member& member, const char* way, const script::Overload& overload) {
  Use use{&member, way, {}, overload.has_self};
  if (!overload.has_self && member.kind != Member::Kind::kMethod &&
      member.kind != Member::Kind::kConstructor && member.kind != Member::Kind::kOperator) {
    use.types.push_back(nullptr);
  }
  for (const script::Parameter& parameter : overload.parameters) {
    // Out parameters are results in Lua, so a script passes nothing for them.
    if (parameter.passing != script::Parameter::Passing::kOut) use.types.push_back(parameter.type);
  }
  return use;
}

std::vector<Use> UsesOf(const Member& member) {
  std::vector<Use> uses;
  const auto add_overloads = [&](const char* way) {
    for (const auto& overload : member.overloads) uses.push_back(UseOf(member, way, overload));
  };
  // An indexer is used as object[key] and not by its name, so it needs ways of its own.
  const bool is_indexer = member.name == Class::kIndexerName;
  switch (member.kind) {
    case Member::Kind::kConstructor:
      add_overloads("construct");
      break;
    case Member::Kind::kMethod:
      add_overloads("call");
      break;
    case Member::Kind::kOperator:
      add_overloads("operate");
      break;
    case Member::Kind::kProperty:
      if (member.readable()) {
        uses.push_back(
            UseOf(member, is_indexer ? "index" : "read", member.overloads[Member::kGetter]));
      }
      if (member.writable()) {
        uses.push_back(
            UseOf(member, is_indexer ? "store" : "write", member.overloads[Member::kSetter]));
      }
      break;
    case Member::Kind::kField:
      // A field has no overloads to read the types from. The null in front is the object's place,
      // which is filled from the subject and not converted.
      uses.push_back({&member, "read", {nullptr}, true});
      uses.push_back({&member, "write", {nullptr, member.field_type}, true});
      break;
    case Member::Kind::kEvent:
      uses.push_back(UseOf(member, "listen", member.overloads[Member::kAdd]));
      break;
    case Member::Kind::kConstant:
      // A constant offers nothing to call or assign, so it yields no use.
      break;
  }
  return uses;
}

test::Content& StageContent(test::Content& content) {
  content.Asset("moves.animator.json", R"({"layers": [{"states": [{"name": "localhost"}]},
                                                      {"states": [{"name": "localhost"}]}]})");
  const std::string model = R"({
    "components": [{"type": "Animator", "controller": "moves.animator.json"}, {"type": "LineRenderer"},
                   {"type": "MeshFilter"}, {"type": "MeshRenderer", "sharedMaterial": {"shader": "Model/Cell"}}],
    "children": [
      {"name": "Bip001", "children": [{"name": "Bip001 Spine"}], "components": [
        {"type": "SkinnedMeshRenderer", "sharedMaterial": {"shader": "Model/Character"}}]},
      {"name": "localhost", "components": [{"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer"}]}]})";
  // The same model answers for every folder, so a call that passes the one good name finds an
  // asset of whichever of these kinds it asks for.
  for (const char* folder : {"Actor/Prefabs/Pre_", "Effect/Prefabs/Pre_", "Scenes/Prefabs/Cells/",
                             "Scenes/Prefabs/Adhere/"}) {
    content.Asset(fmt::format("{}{}.template.json", folder, kName), model);
  }
  return content.Asset("UI/Textures/localhost.png", test::Png(4, 4))
      .Asset("Audio/localhost.wav", test::Wav(0.1f));
}

// A running battle and a screen, on which one class is put through its members.
class Stage : public test::TestApp, public test::Scripting {
 public:
  // The order matters: the canvas must exist before it is made the interface's root, the tools
  // must be loaded before attempt and gather are looked up, and loading has to finish before the
  // harvest, since assets arrive through callbacks.
  Stage(const Class& type, unsigned seed) : type_(type), random_(seed) {
    const bool is_widget =
        type.engine_type && type.engine_type->IsA(engine::UiComponent::StaticType());
    test::Content content;
    // The sample pages are needed for widgets alone; gather is told the same, so other classes
    // skip that loading.
    if (is_widget) content.Sample();
    test::DriveView();
    test::AddMainCamera();
    canvas_ = test::MakeCanvas("UIRoot");
    tz::InterfaceRoot::set_object(canvas_->game_object());
    test::StartBattle(*this, StageContent(content), {"0000", "0B>1", "00x0"});
    test::PutSprite(0.5, 0.5);
    RunLua(kTools);
    attempt_ = Eval("attempt");
    Eval("gather").Call(is_widget);
    test::FinishLoading(*this);
    RunFrames(3);
    Harvest();
  }

  // Plans the trials first and shuffles them, then makes the arguments at the time of use. A
  // method with a self and one integer gets 13 trials: one plain, three with a bad self and nine
  // with a bad integer.
  void Run() {
    struct Trial {
      Use use;
      size_t position;
      size_t choice;
    };
    std::vector<Trial> trials;
    for (const auto& [name, member] : type_.members) {
      for (const Use& use : UsesOf(*member)) {
        // A position past the last argument means that nothing is replaced, so the use is also
        // tried with plain arguments throughout.
        trials.push_back({use, use.types.size(), 0});
        for (size_t position = 0; position < use.types.size(); ++position) {
          // Only the number of values is wanted here. The values themselves are made anew for each
          // trial, because earlier ones may have been destroyed by then.
          const size_t count = HostileValues(use, position, false).size();
          for (size_t choice = 0; choice < count; ++choice)
            trials.push_back({use, position, choice});
        }
      }
    }
    std::ranges::shuffle(trials, random_);

    for (const Trial& trial : trials) {
      // Has to come before the arguments are made, as they take the current subject.
      if (trial.use.has_self) RenewSubject();
      Values arguments = PlainArguments(trial.use, type_);
      if (trial.position < arguments.size()) {
        // The checked access fails loudly if the count differs from the one planned.
        arguments[trial.position] = HostileValues(trial.use, trial.position, true).at(trial.choice);
      }
      Attempt(trial.use, type_, arguments);
      // One trial in four, on average, is followed by a frame or a pointer event, so effects of
      // several calls can pile up before the engine next runs.
      if (random_() % 4 == 0) Play();
    }
    // Gives work that calls put off some frames to happen in before the last subject is let go.
    RunFrames(10);
    Retire();
  }

  bool lacked_subject() const { return lacked_subject_; }

 private:
  // Modules are found among the loaded packages, and other classes by their dotted path from the
  // globals.
  Value TableOf(const Class& type) {
    const char* const root = type.kind == Class::Kind::kModule ? "package.loaded." : "";
    return lua().globals().GetPath(root + type.name);
  }

  Value Attempt(const Use& use, const Class& type, const Values& arguments) {
    Values all = {use.way, TableOf(type), use.member->name};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // Written before the call, so that after a crash the last line names the culprit. Arguments
    // are cut to 50 characters because the hostile texts run to 70,000.
    if (std::getenv("TZ_HOSTILE_TRACE")) {
      std::string line = fmt::format("{} {}.{}", use.way, type.name, use.member->name);
      for (const Value& argument : arguments) line += ", " + argument.ToString().substr(0, 50);
      std::fprintf(stderr, "%s\n", line.c_str());
    }
    const Value result = attempt_.CallWith(all);
    // Gathers after each call, so that an object just answered can serve as an argument or
    // specimen in the next.
    Harvest();
    return result;
  }

  // A frame, with the pointer at work where new widgets are.
  void Play() {
    // Half of the draws run a frame; press, move and release get a sixth each. Moves stay within x
    // 650 to 689 and y 350 to 389, around the point where GallerySpecimen puts its widget.
    switch (random_() % 6) {
      case 0:
        return driver_.Press({667, 375});
      case 1:
        return driver_.MoveTo({650.0f + random_() % 40, 350.0f + random_() % 40});
      case 2:
        return driver_.Release();
      default:
        RunFrames();
    }
  }

  void Harvest() {
    const Value seen = lua().globals().Get("seen");
    if (seen.Get(1).is_nil()) return;
    // A later object of a class replaces the earlier one, so what is kept does not grow with the
    // number of calls.
    for (const Value& value : seen.Elements()) harvest_[value.bound_class()] = value;
    // A fresh table drops the script's references to what was just taken.
    SetGlobal("seen", lua().NewTable());
  }

  // The subject stays for a while, to meet what earlier calls did to it.
  void RenewSubject() {
    // An engine object can be destroyed while the handle to it remains, so the handle alone does
    // not show that the subject is still of use.
    const bool is_gone = type_.kind == Class::Kind::kEngine && !subject_.GetIf<engine::Object>();
    // A living subject is replaced in one call out of 40 on average.
    if (subject_ && !is_gone && random_() % 40 != 0) return;
    Retire();
    // Three times in four a class of the engine is first looked for on the gallery pages, where
    // its parts are set up. The bare object from Specimen covers the rest, and the classes with no
    // such page.
    if (type_.engine_type && random_() % 4 != 0) subject_ = GallerySpecimen(*type_.engine_type);
    if (!subject_) subject_ = Specimen(type_);
    // Only the first renewal decides whether the class can be made at all. Later ones may fail
    // because of what the trials have done.
    if (!std::exchange(renewed_, true)) lacked_subject_ = !subject_;
    // The handler ruinous destroys whatever this global holds, so it must follow the subject.
    SetGlobal("subject", subject_);
  }

  // As a script must: an object that was given itself as its data would otherwise stay for good.
  void Retire() {
    if (type_.kind == Class::Kind::kShared) lua().globals().Get("ruin").Call(subject_);
    // The list is emptied before anything is destroyed, so it can be filled again for the next
    // subject.
    for (const auto& made : std::exchange(made_, {})) engine::Destroy(made);
    subject_ = nullptr;
  }

  // A widget with all its parts, in a copy of the page that it stands on, and under the pointer.
  Value GallerySpecimen(const engine::Type& type) {
    std::vector<engine::Handle<engine::Component>> originals;
    for (const auto& object : engine::AllObjects(type)) {
      const auto component = object.As<engine::Component>();
      // Only components inside templates count, so copies made for earlier subjects are not copied
      // again.
      if (component && component->game_object().is_template()) originals.push_back(component);
    }
    if (originals.empty() || !canvas_) return {};
    engine::GameObject& page = engine::Instantiate(
        originals[random_() % originals.size()]->transform().root().game_object(),
        canvas_->transform());
    // Recorded before the search for a widget, so the page is destroyed with the rest even if none
    // is found.
    made_.push_back(page);
    const auto widgets = page.GetComponentsInChildren(type, true);
    if (widgets.empty()) return {};
    const auto& widget = widgets[random_() % widgets.size()];
    // Shifts the whole page so that the widget lands on (667,375), where Play presses. With the
    // page at (100,0) and the widget at (300,200), the page goes to (467,175).
    page.transform().set_position(page.transform().position() + engine::Vector3(667, 375, 0) -
                                  widget->transform().position());
    return widget;
  }

  Value EngineSpecimen(const engine::Type& type) {
    const bool is_component = type.IsA(engine::Component::StaticType());
    // What is neither a component nor a game object needs no scene, so it is created directly, or
    // not at all if its type cannot be.
    if (!is_component && &type != &engine::GameObject::StaticType()) {
      return type.creatable() ? Value(type.Create()) : Value();
    }
    if (is_component && !type.creatable()) return {};
    // A component needs an object to sit on, so both cases begin with one. It is recorded for
    // Retire and put under the canvas when there is one.
    engine::GameObject& object = engine::GameObject::Create(kName);
    made_.push_back(object);
    if (canvas_) object.transform().SetParent(canvas_->transform(), false);
    return is_component ? Value(object.AddComponent(type)) : Value(object);
  }

  // A sound object of the class or of one below it; nil when there is no way to one.
  Value Specimen(const Class& type) {
    // Making an argument can call for a specimen of another class, which needs arguments of its
    // own. The limit ends such circles after four levels.
    if (depth_ > 3) return {};
    ++depth_;
    Value found = type.engine_type ? EngineSpecimen(*type.engine_type) : Value();
    // Tries the constructor and then a shared instance, and stops calling once something is found.
    // Plain arguments are drawn at random, so a repeat may succeed where the first try failed.
    for (const char* source : {"()", "Instance"}) {
      const Member* const member = type.Find(source);
      if (!member) continue;
      for (const Use& use : UsesOf(*member)) {
        // Some numbers must be a sprite's uid.
        for (int tries = 0; tries < 12 && !found; ++tries)
          found = Attempt(use, type, PlainArguments(use, type));
      }
    }
    // An object of a derived class will do, and is the one way to an abstract type that has no
    // maker of its own.
    for (const Class* const other : script::Classes()) {
      if (!found && other != &type && other->IsA(type)) found = Specimen(*other);
    }
    // The costly search through all classes comes last, and is skipped if an earlier call has
    // already yielded such an object.
    if (!found && !harvest_.contains(&type)) AskStaticsFor(type);
    --depth_;
    return found || !harvest_.contains(&type) ? found : harvest_[&type];
  }

  // Calls members whose first overload answers the wanted class. The object is not returned from
  // here: it passes through seen into the harvest, where Specimen looks for it.
  void AskStaticsFor(const Class& wanted) {
    for (const Class* const type : script::Classes()) {
      for (const auto& [name, member] : type->members) {
        // Inherited members belong to another owner and are met there, so they are not called
        // again for each derived class.
        for (const Use& use : member->owner == type ? UsesOf(*member) : std::vector<Use>()) {
          const Converter* const result = member->overloads.empty() ? nullptr
                                          : member->overloads[0].callable.signature
                                              ? member->overloads[0].result()
                                              : nullptr;
          // Checked before each use, as any attempt may have brought in what was wanted.
          if (harvest_.contains(&wanted)) return;
          if (!result || !result->class_id || script::FindClass(*result->class_id) != &wanted)
            continue;
          // An instance member of the wanted class, or of one below it, would need the very object
          // being sought, so it is passed over.
          if (!type->IsA(wanted) || !use.has_self) Attempt(use, *type, PlainArguments(use, *type));
        }
      }
    }
  }

  Values PlainArguments(const Use& use, const Class& type) {
    Values arguments;
    for (const Converter* const parameter : use.types) {
      if (use.has_self && arguments.empty()) {
        // The class under test uses the lasting subject, so calls meet each other's effects. Other
        // classes get a specimen of their own.
        arguments.push_back(&type == &type_ ? subject_ : Specimen(type));
      } else {
        // A null type past the self stands for the class and is given as its table.
        arguments.push_back(parameter ? Plain(*parameter) : TableOf(type));
      }
    }
    return arguments;
  }

  Value ListOf(const Values& elements) {
    const Value list = lua().NewTable();
    // Lua counts from 1, so element 0 goes to index 1.
    for (size_t i = 0; i < elements.size(); ++i) list.Set(i + 1, elements[i]);
    return list;
  }

  Value Plain(const Converter& type) {
    using Kind = Converter::Kind;
    switch (type.kind) {
      case Kind::kBool:
        return random_() % 4 != 0;
      case Kind::kInteger:
        // An integer that has names is an enumeration, and one of its defined values is drawn.
        if (type.names) {
          const auto& entries = type.names(type).entries();
          return entries[random_() % entries.size()].value;
        }
        // Half of the draws are 1, which favours calls that need a sprite's uid; the others bring
        // in zero and larger counts.
        return std::array{1, 1, 1, 0, 2, 1500}[random_() % 6];
      case Kind::kFloat:
      case Kind::kDouble:
        return std::array{1.0, 0.05, 30.0}[random_() % 3];
      case Kind::kText:
      case Kind::kTextView:
        return kName;
      case Kind::kValue:
      case Kind::kRecord:
        return ListOf({});
      case Kind::kList:
        return ListOf({Plain(*type.element), Plain(*type.element), Plain(*type.element)});
      case Kind::kOptional:
        return Plain(*type.element);
      case Kind::kCallback:
        return lua().globals().Get("harmless");
      default:
        const Class* const bound = script::FindClass(*type.class_id);
        // A parameter that wants a class takes its name as text, so a widget's name is given in
        // place of an object.
        if (script::TypeName(type) == "class") return "CLabel";
        return bound ? Specimen(*bound) : Value();
    }
  }

  // A value type's object with `number` for every number of its longest constructor.
  Value Extreme(const Class& type, double number) {
    const Member* const constructor = type.Find(Class::kConstructorName);
    if (!constructor) return {};
    // The constructor with the most parameters puts the extreme number into as many places as
    // possible.
    const Use use =
        std::ranges::max(UsesOf(*constructor), {}, [](const Use& u) { return u.types.size(); });
    Values arguments;
    for (const Converter* const parameter : use.types) {
      const bool is_float = script::TypeName(*parameter) == "number";
      // Parameters other than floating-point ones get the number as an integer, since a fraction
      // or NaN could be turned away before the constructor is reached.
      arguments.push_back(is_float ? Value(number) : Value(base::ToInt(number)));
    }
    return Attempt(use, type, arguments);
  }

  // Objects are made only `for_use`; the count is the same without.
  Values HostileValues(const Converter& type, bool for_use) {
    using Kind = Converter::Kind;
    const Value globals = lua().globals();
    switch (type.kind) {
      case Kind::kBool:
        return {false};
      case Kind::kInteger:
        // The limits are those of the parameter's own type, so a narrow integer is tried at its
        // own edges.
        return {0, -1, 7, 100'000, type.max, type.min, type.max - 1};
      case Kind::kFloat:
      case Kind::kDouble:
        // 1e-40 is below the smallest normal float, and 3e38 is close to the largest, so doubling
        // it overflows to infinity.
        return {0.0, -1.0, 1e-40, 1e9, 3e38, -3e38, double{INFINITY}, double{NAN}};
      case Kind::kText:
      case Kind::kTextView:
        // Covers empty text, path, format and markup characters with a byte that is not UTF-8, and
        // sheer length. The length of 2 is given because a plain literal would end at its leading
        // zero.
        return {"", "/../{0}%n.\xff<b>[", std::string("\0\n", 2), std::string(70'000, '<')};
      case Kind::kValue:
        // Where anything is accepted, the subject is handed to itself, alone and inside a list,
        // along with a handler that destroys it.
        return {kName, double{NAN}, subject_, globals.Get("ruinous"), ListOf({1, kName, subject_})};
      case Kind::kRecord:
        return {};
      case Kind::kList: {
        Values lists = {ListOf({})};
        // An integer list gives eight cases: the empty one, and one with a doubled entry for each
        // of the seven bad integers.
        for (const Value& bad : HostileValues(*type.element, for_use))
          lists.push_back(ListOf({bad, bad}));
        return lists;
      }
      case Kind::kOptional:
        return HostileValues(*type.element, for_use);
      case Kind::kCallback:
        // One handler raises an error into the caller; the other destroys the subject while its
        // own call may still be running.
        return {globals.Get("failing"), globals.Get("ruinous")};
      default:
        break;
    }
    const Class* const bound = script::FindClass(*type.class_id);
    if (!bound) return {"Transform", "Component", "GameObject"};
    if (bound->kind != Class::Kind::kValue) {
      // The subject may be of a wrong class here. The second value is an object already destroyed,
      // for which nil holds the place while trials are counted, so that both passes give two.
      return {subject_, for_use ? globals.Get("ruin").Call(Specimen(*bound)) : Value()};
    }
    Values extremes;
    for (const double number : {0.0, -1e9, 3e38, double{NAN}})
      extremes.push_back(Extreme(*bound, number));
    return extremes;
  }

  Values HostileValues(const Use& use, size_t position, bool for_use) {
    Values values = {nullptr, lua().globals().Get("coroutine")};  // of a wrong type for all
    // The self is tried as nil, as a foreign table and as a destroyed object of its own class.
    if (use.has_self && position == 0) {
      values.push_back(for_use ? lua().globals().Get("ruin").Call(Specimen(type_)) : Value());
    } else if (use.types[position]) {
      for (Value& value : HostileValues(*use.types[position], for_use)) values.push_back(value);
    }
    return values;
  }

  const Class& type_;
  std::mt19937 random_;
  test::UiDriver driver_{*this};
  engine::Handle<engine::Canvas> canvas_;
  std::vector<engine::Handle<engine::GameObject>> made_;
  // The latest object seen of each class, used by Specimen when it can make none.
  std::map<const Class*, Value> harvest_;
  Value attempt_;
  Value subject_;
  // Levels of Specimen now in progress, raised on entry and lowered before it returns.
  int depth_ = 0;
  bool renewed_ = false;
  bool lacked_subject_ = false;
};

std::vector<std::string> ClassNames() {
  std::vector<std::string> names;
  for (const Class* const type : script::Classes()) {
    // Enumerations are left out, as there is no object of one to make or act on.
    if (type->kind != Class::Kind::kEnumeration) names.push_back(type->name);
  }
  return names;
}

class HostileCalls : public testing::TestWithParam<std::string> {};

TEST_P(HostileCalls, ReturnOrRaise) {
  const char* const seed = std::getenv("TZ_HOSTILE_SEED");
  // Bad arguments are expected to raise errors by the thousand, so the console's lines are
  // dropped.
  engine::Console::Redirect([](engine::Console::Level, std::string_view) {});
  // Without a seed in the environment the order is that of seed 1, so ordinary runs repeat
  // themselves. Text that is no number counts as 0.
  Stage stage(*script::FindClass(GetParam()), seed ? std::atoi(seed) : 1);
  stage.Run();
  // Without a subject the instance members would be called on nil and the trials would prove
  // little, so this counts as a failure.
  EXPECT_FALSE(stage.lacked_subject()) << "the test found no way to an object of this class";
}

// GoogleTest allows only letters, digits and underscores in these names, so the dots of a class's
// path are replaced.
INSTANTIATE_TEST_SUITE_P(Bindings, HostileCalls, testing::ValuesIn(ClassNames()),
                         [](const auto& info) { return base::ReplaceAll(info.param, ".", "_"); });

TEST(Bindings, EveryMemberCanBeUsed) { EXPECT_THAT(script::UnusableMembers(), testing::IsEmpty()); }

}  // namespace
