-- Sound effects, and one tune at a time.
local Sound = {}

local MUTED = "music_effect"
local VOLUME = 0.6
local tune

function Sound.Play(name)
  AudioManager.Instance:PlaySound("Sound/" .. name, nil, AudioType.sound)
end

function Sound.IsMusicOn()
  return Engine.PlayerPrefs.GetInt(MUTED) == 0
end

local function RestartMusic()
  AudioManager.Instance:StopAllAudio(AudioType.music)
  if Sound.IsMusicOn() then
    AudioManager.Instance:PlaySound("Music/" .. tune, nil, AudioType.music, true, VOLUME)
  end
end

function Sound.PlayMusic(name)
  if name == tune then return end
  tune = name
  RestartMusic()
end

function Sound.SetMusicOn(on)
  Engine.PlayerPrefs.SetInt(MUTED, on and 0 or 1)
  Engine.PlayerPrefs.Save()
  RestartMusic()
end

return Sound
