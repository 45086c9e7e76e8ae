/*
 * Runs Lua scripts against the core bindings, with most checks made by assert inside the script.
 * Globals set by one RunLua stay for later calls in the same test, so the order of the calls
 * matters. ExpectLuaError covers the calls that must fail, by a part of their message.
 */
#include <gmock/gmock.h>

#include "core/log/glog.h"
#include "support/script/script_test.h"

namespace tz {
namespace {

using CoreBindingsTest = test::ScriptTest;

TEST_F(CoreBindingsTest, AScriptLoadsAndReadsTheConfiguration) {
  // The file must exist before the script starts the loading routine, which does nothing until a
  // runner takes it: CurAppType is 0 before that and Release after.
  dir().Write("package/assets/syscfg.json", R"({"AppType": 2, "AppWeb": 2, "AgentID": 2})");
  RunLua(R"(
    local Config = Vek.TZ.SystemConfig
    runner = Engine.GameObject("runner"):AddComponent("Coroutine_Runner")
    routine = Config.AsyncLoadCfg(function() loaded = true end)
    assert(not loaded and Config.CurAppType == 0)
    runner:StartRoutine(routine)
    assert(loaded and Config.isPymPlatform() and Config.CurAppType == Vek.TZ.AppType.Release)
    assert(Config.GetAllCfg("AgentID") == "2" and Config.AgentName == "debug")

    Config.InitAppConfig([[{"code": 104, "Update": {"bundleURL": "https://x/"}}]])
    assert(Config.GetAppCfg("code") == "104")
    Config.RemoteResPath = Config.GetAppCfg("Update", {"bundleURL"})
    Config.ResVersion = "7"
    assert(Config.RemoteResPath == "https://x/android/" and Config.ResVersion == "1.0.7")
  )");
  // Uses the runner and routine left by the script above; a routine that has already run cannot be
  // started again.
  ExpectLuaError("runner:StartRoutine(routine)", "started before");
  ExpectLuaError("Vek.TZ.SystemConfig.IsDebug = true", "IsDebug");
  // Malformed JSON raises no Lua error: the configuration text becomes empty and the parser's
  // message goes to the log, which is checked next.
  RunLua(
      "Vek.TZ.SystemConfig.InitAppConfig('{') assert(Vek.TZ.SystemConfig.GetAppCfgString() == '')");
  EXPECT_THAT(GLog::GetLogInfo(), testing::HasSubstr("parse error"));
}

// Assigning nil leaves an empty list, so "dropped" is gone. The callback adds an atlas before it
// reads the count and still sees 2, so the list it was handed does not grow. After Destroy a word
// translates to itself.
TEST_F(CoreBindingsTest, AScriptTranslatesAndHearsOfReleasedAtlases) {
  RunLua(R"(
    local language = Vek.TZ.LanguageUtils.Instance
    language:Init()
    language:InitLanguageDic("开始&&Start")
    assert(language:GetLanguageIdx() == 2 and language:GetWord("开始") == "Start")

    language:AddSpriteAtlas("dropped")
    language.LanguageSpriteList = nil
    assert(language.LanguageSpriteList.Count == 0)
    language.LanguageSpriteList = {"a", "b"}
    language:SetSpriteReleaseCallBack(function(list)
      language:AddSpriteAtlas("meanwhile")
      released = list.Count .. list[0]
    end)
    language:Destroy()
    assert(released == "2a" and language:GetWord("开始") == "开始")
  )");
}

// FromLua takes thousandths: 2000 and 3000 become 2 and 3. The trip back is not exact for
// negatives, as -3 returns as -4. The quarter turn about the vertical axis carries the old z of 7
// into x, within float tolerance.
TEST_F(CoreBindingsTest, AScriptConvertsAndTurnsVectors) {
  RunLua(R"(
    local x, y = FixedVec2.FromLua(3, -3):ToLua()
    assert(x == 3 and y == -4)
    assert(FixedVec2.FromLua(2000, 3000):ToVector() == Engine.Vector3(2, 3, 0))
    local exact = Engine.Vector3(1.5, -2.25, 7)
    assert(FixedExtensions.ToVector(FixedExtensions.ToFixedVec3(exact)) == exact)
    local up = Engine.Vector3(0, 1, 0)
    assert(math.abs(UtilsGameObj.RotateRound(exact, up, up, 90).x - 7) < 1e-4)
  )");
  ExpectLuaError("UtilsGameObj.GetWorldCorners(Engine.GameObject('plain'))", "no RectTransform");
}

}  // namespace
}  // namespace tz
