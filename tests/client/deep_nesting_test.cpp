// Every reader of outside or stored data, given a text nested 100,000 levels deep: each refuses it
// with an error that names what it read, or reads it without recursing. AddressSanitizer's frames
// make its stack the tightest. The preferences file has its own tests, with the engine's and
// through the client; templates' children are among the template reader's bad content.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "core/config/system_config.h"
#include "core/log/glog.h"
#include "core/utils/coroutine_runner.h"
#include "engine/app_info.h"
#include "engine/application.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/bundle_archive.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text/text_markup.h"
#include "host/platform/pym_sdk_callback.h"
#include "support/script/script_test.h"
#include "ui/text/html_util.h"

namespace tz {
namespace {

using engine::Application;
using testing::HasSubstr;

// At 100 bytes a frame, recursion to this depth would already take 10 MB of stack.
constexpr int kLevels = 100'000;

// Repeats the opening text, then the inner one, then the closing text: "[", "]", 2 levels and "x"
// give "[[x]]". The count must not be negative, since it also sizes the reserve.
std::string Nested(std::string_view open, std::string_view close, int levels = kLevels,
                   std::string_view inner = {}) {
  std::string text;
  text.reserve(levels * (open.size() + close.size()) + inner.size());
  for (int level = 0; level < levels; ++level) text += open;
  text += inner;
  for (int level = 0; level < levels; ++level) text += close;
  return text;
}

class DeepNestingTest : public test::ScriptTest {
 protected:
  // What came of `read`: what it answered, the message of what it threw, the console's lines.
  std::string Outcome(const std::function<std::string()>& read) {
    std::string outcome;
    try {
      outcome = read();
    } catch (const std::exception& error) {
      outcome = error.what();
    }
    // Lines are taken whether or not the read threw, because some readers report on the console
    // alone. Taking them also keeps them out of the next case's outcome.
    for (const std::string& line : TakeLines()) outcome += "\n" + line;
    return outcome;
  }

  // A bundle of that one file in the package, as the loader opens it.
  auto OpenBundle(const std::string& file, const std::string& text) {
    // Cases share this one path, so each call overwrites the bundle of the one before.
    dir().Write("package/assets/deep.ab", engine::WriteBundleArchive({{file, text}}));
    return engine::AssetBundle::LoadFromFile(Application::data_path() + "!assets/deep.ab");
  }
  std::string LoadBundle(const std::string& file, const std::string& text) {
    const auto bundle = OpenBundle(file, text);
    // Loading all assets forces the file inside to be read. If the bundle could not be opened the
    // answer is empty, and the console's lines carry the reason.
    return bundle ? std::to_string(bundle->LoadAllAssets().size()) + " assets" : "";
  }

  // The configuration as the launcher loads it, from the package.
  std::string LoadSyscfg(const std::string& text) {
    dir().Write("package/assets/syscfg.json", text);
    bool loaded = false;
    // The loading is a coroutine, so it needs an object to run on and frames to run in. A refusal
    // leaves the flag false, and the exit status tells instead; 0 would mean that it neither
    // loaded nor quit.
    engine::GameObject::Create().AddComponent<Coroutine_Runner>().StartRoutine(
        SystemConfig::AsyncLoadCfg([&] { loaded = true; }));
    RunFrames(2);
    return loaded ? "loaded" : fmt::format("exit status {}", app().exit_status().value_or(0));
  }

  script::Value Lua(const std::string& source) {
    // Eval takes an expression, so the statements are wrapped in a function that is called at once
    // and gives back what they return.
    return Eval("(function() local cjson = require('cjson') " + source + " end)()");
  }
};

TEST_F(DeepNestingTest, EveryReaderRefusesItOrReadsItWithoutRecursion) {
  const std::string lists = Nested("[", "]");
  SetGlobal("lists", lists);
  // Built by a loop, so that making the tables needs no deep stack itself. The global keeps the
  // whole chain reachable.
  RunLua("tables = {} local t = tables for i = 1, 100000 do t[1] = {} t = t[1] end");

  // The JSON itself is shallow: b0 names b1, b1 names b2, and so on to b100000. The depth is in
  // the graph, which gives b0 exactly 100,000 dependencies to gather.
  const std::string manifest_chain = [] {
    std::string json = "{";
    for (int i = 0; i < kLevels; ++i) json += fmt::format(R"("b{}": ["b{}"], )", i, i + 1);
    return json + R"("end": []})";
  }();

  const std::string_view refused = "nested more than 576 levels deep";
  // The outcome is a part of the text to expect and not the whole. Cases run in the order listed
  // and share the configuration, the log and the Lua state, so moving one can change what another
  // sees.
  const struct {
    const char* reader;
    std::function<std::string()> read;
    std::string outcome;
  } cases[] = {
      {"templates", [&] { return LoadBundle("a.template.json", lists); },
       fmt::format("cannot load the bundle {}/deep.ab: a.template.json: {}",
                   Application::streaming_assets_path(), refused)},
      {"scenes", [&] { return LoadBundle("a.scene.json", lists); },
       "a.scene.json: " + std::string(refused)},
      {"materials", [&] { return LoadBundle("a.material.json", lists); },
       "a.material.json: " + std::string(refused)},
      {"meshes", [&] { return LoadBundle("a.mesh.json", lists); },
       "a.mesh.json: " + std::string(refused)},
      {"animators", [&] { return LoadBundle("a.animator.json", lists); },
       "a.animator.json: " + std::string(refused)},
      {"bundle manifests", [&] { return LoadBundle("a.manifest.json", lists); },
       "a.manifest.json: " + std::string(refused)},
      {"a bundle manifest's chain of dependencies",
       [&] {
         const auto manifest = OpenBundle("m.manifest.json", manifest_chain)
                                   ->LoadAsset<engine::AssetBundleManifest>("m");
         return std::to_string(manifest->GetAllDependencies("b0").size());
       },
       std::to_string(kLevels)},

      {"app.json",
       [&] { return engine::AppInfo::Load(dir().Write("app.json", lists).string()).identifier; },
       (dir() / "app.json").string() + ": expected an object"},
      {"a field of app.json",
       [&] {
         // The object around it is sound, so this reaches the check of the field's type, which a
         // list fails.
         const std::string text = R"({"identifier": )" + lists + "}";
         return engine::AppInfo::Load(dir().Write("app.json", text).string()).identifier;
       },
       "app.json: identifier: expected a text"},
      {"syscfg.json", [&] { return LoadSyscfg(lists); },
       "exit status 1\ncannot load " + Application::streaming_assets_path() +
           "/syscfg.json: the JSON is nested too deeply"},
      {"extcfg.json, which is deleted",
       [&] {
         // The outcome's first word shows that the stored file is gone, the second that the
         // setting is still answered after it was refused.
         dir().Write("extcfg.json", lists);
         SystemConfig::Init("{}");
         return fmt::format("{} {}", std::filesystem::exists(SystemConfig::ExtSyscfgPath()),
                            SystemConfig::IsResFromAB());
       },
       "false true"},
      {"the SDK's app configuration, which is not kept",
       [&] {
         // The log only grows, so its length beforehand marks where this call's lines begin.
         const size_t logged = GLog::GetLogInfo().size();
         SystemConfig::InitAppConfig(lists);
         return SystemConfig::GetAppCfgString() + GLog::GetLogInfo().substr(logged);
       },
       "the JSON is nested too deeply"},
      {"the text in its rawString",
       [&] {
         // The nested lists are carried as a text inside a shallow object, so the outer parse
         // succeeds. The depth is met when the lookup goes into that text for its path.
         SystemConfig::InitAppConfig(nlohmann::json({{"rawString", lists}}).dump());
         const std::string url =
             SystemConfig::GetAppCfg("rawString", std::vector<std::string>{"Update", "bundleURL"});
         const std::string log = GLog::GetLogInfo();
         // Cuts the log at its first error. With no error in it, substr would throw and the case
         // would fail with that message.
         return fmt::format("\"{}\", {}", url, log.substr(log.find("[ERROR]")));
       },
       "\"\", [ERROR]: json cant not args:   rawString ; Update ; bundleURL"},
      {"the SDK's messages to the launcher",
       [&] {
         PymSdkCallback::InitCallback();
         // Nothing is returned here, so the evidence is the message thrown or the line on the
         // console.
         engine::GameObject::Find("Shell")->SendMessage("PymSdkCallbackCustomizeEvent", lists);
         return "";
       },
       "an SDK message has no integer \"code\""},

      {"cjson.decode",
       [&] { return Lua("return select(2, pcall(cjson.decode, lists))").ToString(); },
       "Found too many nested data structures (1001)"},
      {"cjson.encode",
       [&] { return Lua("return select(2, pcall(cjson.encode, tables))").ToString(); },
       "Cannot serialise, excessive nesting (1001)"},
      {"cjson.decode with its limit raised",
       [&] {
         // A million is asked for but 10,000 is granted, so level 10001 is the first refused. The
         // shared module keeps the raised limit, so the cases that expect 1001 must come before
         // this one.
         return Lua("cjson.decode_max_depth(1e6) return select(2, pcall(cjson.decode, lists))")
             .ToString();
       },
       "Found too many nested data structures (10001)"},
      {"cjson.encode with its limit raised",
       [&] {
         return Lua("cjson.encode_max_depth(1e6) return select(2, pcall(cjson.encode, tables))")
             .ToString();
       },
       "Cannot serialise, excessive nesting (10001)"},
      {"a new cjson with its limits raised",
       [&] {
         // A new instance has limits of its own. Cut to 32 bits, 1 << 40 would be 0, so the bound
         // has to be applied to the full number.
         return Lua(R"(local json = cjson.new()
           json.decode_max_depth(1e5) json.encode_max_depth(1 << 40)
           return select(2, pcall(json.decode, lists)) .. select(2, pcall(json.encode, tables)))")
             .ToString();
       },
       "structures (10001) at character 10001Cannot serialise, excessive nesting (10001)"},
      {"cjson.safe with its limit raised",
       [&] {
         // The safe variant returns nil and the message instead of raising, so no pcall is needed.
         return Lua(R"(local safe = require("cjson.safe") safe.decode_max_depth(1e6)
           return select(2, safe.decode(lists)))")
             .ToString();
       },
       "Found too many nested data structures (10001)"},
      {"Lua's compiler",
       [&] {
         // The source text is built in Lua by repetition, and load also returns nil and its
         // message.
         return Lua("return select(2, load('return ' .. ('{'):rep(1e5) .. ('}'):rep(1e5)))")
             .ToString();
       },
       "C stack overflow"},

      {"a label's markup",
       [&] {
         std::vector<engine::StyledUnit> units;
         // Each opening tag gives three units, one for each character, so the inner letter is at
         // index 300,000. Its bold style shows that the tags were understood and not merely
         // skipped.
         engine::ReadMarkup(Nested("<b>", "</b>", kLevels, "x"), {}, true, units);
         const engine::StyledUnit& middle = units.at(3 * kLevels);  // after the opening tags
         return fmt::format("{} {}", static_cast<char>(middle.character), middle.style.bold);
       },
       "x true"},
      {"a rich label's tags",
       [&] { return std::to_string(HtmlUtil::FindTags(Nested("<a href=1>", "</a>")).size()); },
       "1"},
      {"a rich label's size shorthand",
       [&] {
         // The first 16 characters are two tags of 8: the outermost is converted and the next one
         // is left as written.
         return HtmlUtil::ReplaceSize(Nested("[size=9]", "[size]", kLevels, "x")).substr(0, 16);
       },
       "<size=9>[size=9]"},
  };
  for (const auto& [reader, read, outcome] : cases) {
    SCOPED_TRACE(reader);
    // EXPECT lets the remaining readers run after a mismatch, and the trace names the one that
    // failed.
    EXPECT_THAT(Outcome(read), HasSubstr(outcome));
  }
}

// The bound on lua-cjson's depth leaves any depth below it to the scripts.
TEST_F(DeepNestingTest, CjsonReadsAndWritesAsDeepAsItsBound) {
  SetGlobal("lists", Nested("[", "]", 10'000));
  // The setters return the limit in force, so two requests for a million add up to twice 10,000.
  EXPECT_EQ(Lua("cjson.decode_max_depth(1e6) cjson.encode_max_depth(1e6) "
                "return cjson.decode_max_depth() + cjson.encode_max_depth()"),
            20'000);
  // Needs the limits raised just above, as the text is exactly 10,000 deep. Two characters a level
  // make 20,000, and the innermost empty table still takes two if it is written as {}.
  EXPECT_EQ(Eval("#require('cjson').encode(require('cjson').decode(lists))"), 20'000);
  EXPECT_EQ(Eval("require('cjson').decode_max_depth(5)"), 5);
  // Lua turns the text '1e6' into a number, which then meets the same bound. The word below cannot
  // be converted and raises an error.
  EXPECT_EQ(Eval("require('cjson').decode_max_depth('1e6')"), 10'000);
  ExpectLuaError("require('cjson').decode_max_depth('deep')", "bad argument #1");
}

}  // namespace
}  // namespace tz
