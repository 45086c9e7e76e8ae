-- Texts are written in Chinese, and bundles/Language/Word/language_2.txt has them in English.
-- Labels translate themselves as they wake; a text that a script sets goes through Word.
local Language = {}

local CHINESE, ENGLISH = {index = 0, name = "Jianti"}, {index = 2, name = "English"}

function Language.Word(text)
  return TZ.LanguageUtils.Instance:GetWord(text)
end

-- Screens that are open keep their texts.
function Language.Switch()
  local utils = TZ.LanguageUtils.Instance
  local other = utils:GetLanguageIdx() == ENGLISH.index and CHINESE or ENGLISH
  Engine.PlayerPrefs.SetInt("hok_languageidx", other.index)
  Engine.PlayerPrefs.SetString("hok_languagedes", other.name)
  Engine.PlayerPrefs.Save()
  utils:Init()
end

return Language
