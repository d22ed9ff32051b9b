/*
 * Plays a generated WAV file through MixerSoundPlayer on SDL's dummy driver, then checks effect
 * ids, volumes and paths that do not resolve. The driver variable has to be set before the player
 * opens, and the resolver knows a single sound path, so other names count as missing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/TempFolder.h"
#include "platform/sound/MixerSoundPlayer.h"

namespace platform {
namespace {

// A short silent 16-bit mono WAV file.
std::string silentWav() {
  auto le32 = [](std::uint32_t v) {
    return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
  };
  auto le16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  std::string samples(4410 * 2, '\0');
  // The RIFF size counts the 36 header bytes after it plus the data: 4410 samples of 2 bytes make
  // 8820, so 8856 is written. The byte rate 88200 is 44100 samples times 2 bytes.
  return "RIFF" + le32(36 + static_cast<std::uint32_t>(samples.size())) + "WAVEfmt " + le32(16) + le16(1) +
         le16(1) + le32(44100) + le32(88200) + le16(2) + le16(16) + "data" +
         le32(static_cast<std::uint32_t>(samples.size())) + samples;
}

TEST(MixerSoundPlayerTest, PlaysResolvedFilesAndShrugsOffMissingOnes) {
  // No sound card on test machines; the variable is put back at the end.
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied because the setenv below may invalidate the text getenv returned.
  std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  struct Restore {
    std::optional<std::string>& saved;
    // Declared before the player, so it runs after the player is gone, and also on the skip below.
    // A variable that was unset is removed again, not left empty.
    ~Restore() { saved ? setenv("SDL_AUDIODRIVER", saved->c_str(), 1) : unsetenv("SDL_AUDIODRIVER"); }
  } restore{saved};
  platform_test::TempFolder folder;
  std::ofstream(folder / "click.wav", std::ios::binary) << silentWav();
  auto resolve = [&](const std::string& path) -> std::optional<std::string> {
    if (path != "sounds/buttoneffect.wav") return std::nullopt;
    return folder / "click.wav";
  };
  auto sound = MixerSoundPlayer::open(resolve);
  if (!sound) GTEST_SKIP() << "no audio driver at all";
  sound->setEffectsVolume(0.6);
  EXPECT_DOUBLE_EQ(sound->effectsVolume(), 0.6);
  int id = sound->playEffect("sounds/buttoneffect.wav");
  EXPECT_GT(id, 0);
  sound->stopEffect(id);
  EXPECT_EQ(sound->playEffect("sounds/missing.wav"), 0);
  // Asked again so that a path that already failed once still gives 0.
  EXPECT_EQ(sound->playEffect("sounds/missing.wav"), 0);
  sound->playMusic("sounds/background.mp3", true);  // missing: silence, no crash
  sound->setMusicVolume(-1);
  EXPECT_DOUBLE_EQ(sound->musicVolume(), 0.0);
  sound->stopMusic();
  sound->stopAllEffects();
}

}  // namespace
}  // namespace platform
