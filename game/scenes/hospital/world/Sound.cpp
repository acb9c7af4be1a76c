/*
 * Equips the sound manager with its audio sources and clips. Four sources go on the manager's own
 * object, named effects are loaded into its clip fields, and the spoken lines come from the voice
 * file's counter section.
 */
#include "engine/platform/Assets.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/kit/VoiceFile.h"

namespace game {

// The text of a line helps to pick its file through `VoiceFile`, so rewording a line also changes
// which recording is looked up. Clips keep the order of the lines, and an empty list gives an
// empty result.
std::vector<ClipPtr> LoadLines(const std::string& speaker, const std::vector<std::string>& lines) {
    std::vector<ClipPtr> clips;
    for (const std::string& line : lines)
        clips.push_back(AudioClip::Load(Assets::Path(VoiceFile(speaker, line)), line));
    return clips;
}

void BuildSound(Hospital& hospital) {
    SfxManager& sfx = hospital.sfx;
    GameObject& object = sfx.gameObject();
    sfx.audioSource = &object.AddComponent<AudioSource>();
    sfx.counter = &object.AddComponent<AudioSource>();
    sfx.GymMusicSource = &object.AddComponent<AudioSource>(LoadEffect("music"), true);
    sfx.AmbienceSource = &object.AddComponent<AudioSource>(LoadEffect("ambience"), true);
    for (AudioSource* background : {sfx.GymMusicSource, sfx.AmbienceSource}) {
        background->playOnAwake = true;
        background->SetVolume(0);  // until the stored volume is applied
    }

    // Each pair holds a reference to a field of the manager, so the loop below can assign through
    // it even though the pairs are const. A plain `ClipPtr` here would fill copies and leave the
    // fields empty.
    const std::pair<ClipPtr&, const char*> named[] = {{sfx.cardSuccess, "cardSuccess"},
                                                      {sfx.checkout, "checkout"},
                                                      {sfx.glassBreak, "glassBreak"},
                                                      {sfx.error, "error"},
                                                      {sfx.placeItem, "placeItem"},
                                                      {sfx.bandage, "bandage"},
                                                      {sfx.points, "points"},
                                                      {sfx.levelUp, "levelUp"},
                                                      {sfx.BoxThrow, "BoxThrow"},
                                                      {sfx.swish, "swish"},
                                                      {sfx.happy, "happy"},
                                                      {sfx.shock, "shock"},
                                                      {sfx.DoorOpen, "DoorOpen"},
                                                      {sfx.DoorClose, "DoorClose"},
                                                      {sfx.hit, "hit"},
                                                      {sfx.plunger, "plunger"},
                                                      {sfx.buttonClip, "buttonClip"}};
    for (const auto& [clip, name] : named) clip = LoadEffect(name);

    // Kept by value, so the lists do not depend on how long the loaded document lives. A missing
    // key throws.
    const nlohmann::json lines = Assets::LoadJson("voices.json").at("counter");
    sfx.patientSounds = LoadLines("counter", lines.at("patientSounds"));
    sfx.counterSounds = LoadLines("counter", lines.at("counterSounds"));
}

}  // namespace game
