/*
 * Keeps the sound table and the player's sound settings, and turns a logical name into an asset
 * that exists. Loading a table fills one map for music and one for effects; until that has
 * succeeded once, getFile answers empty and no sound can start by name. Switches are stored
 * whenever they change and volumes only on request, and both also act on what is sounding.
 * Playback shares these members and finds its files and loops through getFile and entryOf.
 */
#include "services/AudioManager.h"

#include <optional>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/storage/KeyValueStore.h"
#include "services/Json.h"

namespace tessaroune {
namespace {

// Names in the player's store. Under a changed name the saved setting is no longer found, and the
// constructor takes its default: on for a switch, 1 for a volume.
constexpr const char* audioKey = "KEY_AUDIO";
constexpr const char* bgmKey = "KEY_AUDIO_BGM";
constexpr const char* sfxKey = "KEY_AUDIO_SFX";
constexpr const char* volumeKey = "KEY_AUDIO_VOLUME";
constexpr const char* bgmVolumeKey = "KEY_AUDIO_BGM_VOLUME";
constexpr const char* sfxVolumeKey = "KEY_AUDIO_SFX_VOLUME";

/// False when the switch already stood so.
bool flip(bool& setting, const char* key, bool on) {
    if (setting == on) return false;
    setting = on;
    engine::store().setBool(key, on);
    engine::store().flush();
    return true;
}

void adjust(float& setting, const char* key, float level, bool save) {
    setting = level;
    // An unsaved level lasts for this run only; the next one reads the stored level again.
    if (!save) return;
    engine::store().setFloat(key, level);
    engine::store().flush();
}

std::vector<std::string> extensionsOf(engine::Platform platform) {
    // The order is the preference, since getFile takes the first extension that exists. An
    // unlisted platform gets none, so there only entries that carry their own extension are found.
    switch (platform) {
        case engine::Platform::android:
            return {".ogg", ".m4a", ".mp3", ".wav"};
        case engine::Platform::iphone:
        case engine::Platform::ipad:
            return {".m4a", ".caf", ".mp3", ".wav"};
        case engine::Platform::windows:
            return {".ogg", ".mp3", ".wav"};
        default:
            return {};
    }
}

/// Nothing for an entry of any other form than a file or [file, count, start, end].
std::optional<AudioManager::SmartAudioInfo> readEntry(const json::Value& value) {
    if (const auto file = json::asText(value)) return AudioManager::SmartAudioInfo{.file = *file};
    if (!value.IsArray() || value.Empty() || !value[0].IsString()) return std::nullopt;

    const auto size = value.Size();
    // Each size test stands before its index, because RapidJSON must not be asked for an element
    // past the end. The count has to be an integer, while the two times may be any number.
    if ((size > 1 && !value[1].IsInt()) || (size > 2 && !value[2].IsNumber()) ||
        (size > 3 && !value[3].IsNumber())) {
        return std::nullopt;
    }
    // Elements left out count as 0: ["theme", 2, 1.5] gives loopStart 1.5, loopEnd 0 and loopCount
    // 2.
    return AudioManager::SmartAudioInfo{.file = value[0].GetString(),
                                        .loopStart = size > 2 ? value[2].GetFloat() : 0,
                                        .loopEnd = size > 3 ? value[3].GetFloat() : 0,
                                        .loopCount = size > 1 ? value[1].GetInt() : 0};
}

std::map<std::string, AudioManager::SmartAudioInfo> readTable(const json::Value* entries) {
    std::map<std::string, AudioManager::SmartAudioInfo> table;
    if (!entries || !entries->IsObject()) return table;
    for (auto member = entries->MemberBegin(); member != entries->MemberEnd(); ++member) {
        // An unreadable entry is skipped without spoiling the rest. Of two readable entries with
        // one name the later wins.
        if (const auto entry = readEntry(member->value)) table[member->name.GetString()] = *entry;
    }
    return table;
}

}  // namespace

AudioManager::AudioManager()
    : sounds_(engine::AudioEngine::getInstance()),
      audioEnabled(engine::store().getBool(audioKey, true)),
      bgmEnabled(engine::store().getBool(bgmKey, true)),
      sfxEnabled(engine::store().getBool(sfxKey, true)),
      volume(engine::store().getFloat(volumeKey, 1)),
      bgmVolume(engine::store().getFloat(bgmVolumeKey, 1)),
      sfxVolume(engine::store().getFloat(sfxVolumeKey, 1)) {}

AudioManager::~AudioManager() {
    sounds_.stopAll();
}

bool AudioManager::loadConfigFromFile(const std::string& path) {
    const json::Document document = json::parse(engine::files().read(path));
    if (!document.IsObject()) return false;
    // Both tables are replaced, not merged, so a half that the new file lacks ends up empty.
    bgmTable = readTable(json::member(document, "BGM"));
    sfxTable = readTable(json::member(document, "SFX"));
    configFile = path;
    return true;
}

AudioManager::SmartAudioInfo AudioManager::entryOf(AudioType type, const std::string& name) const {
    if (type != AudioType::bgm && type != AudioType::sfx) return {};
    const Table& table = type == AudioType::bgm ? bgmTable : sfxTable;
    const auto entry = table.find(name);
    return entry == table.end() ? SmartAudioInfo{} : entry->second;
}

std::string AudioManager::getFile(AudioType type, const std::string& name) const {
    const std::string file = entryOf(type, name).file;
    if (configFile.empty() || file.empty()) return {};
    // A dot anywhere in the entry counts as an extension, and then no other one is tried.
    if (engine::contains(file, ".")) return engine::files().exists(file) ? file : "";
    for (const std::string& extension : extensionsOf(engine::device().platform)) {
        if (engine::files().exists(file + extension)) return file + extension;
    }
    return {};
}

void AudioManager::uncacheFile(AudioType type, const std::string& name) const {
    const std::string file = getFile(type, name);
    if (!file.empty()) sounds_.uncache(file);
}

void AudioManager::setAudio(bool on) {
    // The stop happens only on a real change from on to off, so repeating the same setting neither
    // writes to the store nor touches the sounds.
    if (flip(audioEnabled, audioKey, on) && !on) stopAll();
}

void AudioManager::setBgm(bool on) {
    // Besides stopping the track, endBgm outdates music that is still loading, which would
    // otherwise start after the switch went off.
    if (flip(bgmEnabled, bgmKey, on) && !on) endBgm(true);
}

void AudioManager::setSfx(bool on) {
    if (flip(sfxEnabled, sfxKey, on) && !on) stopSfx(engine::noSound);
}

void AudioManager::setVolume(float level, bool save) {
    adjust(volume, volumeKey, level, save);
    // The general volume is no factor on the other two but overwrites them, so levels set
    // separately before are lost.
    setBgmVolume(level, save);
    setSfxVolume(level, save);
}

void AudioManager::setBgmVolume(float level, bool save) {
    // During a fade out the new level replaces the start and the fade still ends in silence;
    // otherwise it replaces the goal. Halfway through a fade out from 0.8, a new level of 0.4 is
    // heard as 0.2. Without a fade, level() is the goal itself and the change is heard at once.
    adjust(bgmVolume, bgmVolumeKey, level, save);
    (bgmFade.fadesOut() ? bgmFade.from : bgmFade.to) = level;
    sounds_.setVolume(currentBgmId, bgmFade.level());
}

void AudioManager::setSfxVolume(float level, bool save) {
    adjust(sfxVolume, sfxVolumeKey, level, save);
    // Only effects on a channel are remembered, so one played without a channel keeps the volume
    // it started with.
    for (const auto& [number, channel] : sfxChannels) sounds_.setVolume(channel.id, level);
}

void AudioManager::pauseAll(bool autoResume) {
    bgmAutoResume = sfxAutoResume = autoResume;
    sounds_.pauseAll();
}

void AudioManager::resumeAll(bool force) {
    if (!force) return;
    bgmAutoResume = sfxAutoResume = true;
    sounds_.resumeAll();
}

void AudioManager::stopAll() {
    // A track still loading is not stopped by the engine call; the new number makes its callback
    // drop it.
    ++bgmRequest_;
    sounds_.stopAll();
}

}  // namespace tessaroune
