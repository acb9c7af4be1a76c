// Makes every sound of the game: effects and music from the synthesiser, spoken lines with espeak-ng.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <future>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "game/scenes/kit/VoiceFile.h"
#include "tools/Synth.h"

namespace fs = std::filesystem;

namespace {

/// The pitch of a MIDI note; 60 is middle C.
float Pitch(int note) {
    // Twelve semitones double the frequency, counted from note 69 at 440 Hz: note 60 gives 440 *
    // 2^(-9/12), about 261.6 Hz.
    return 440 * std::exp2(static_cast<float>(note - 69) / 12);
}

// Plays the notes one after another, `gap` seconds apart, each ringing for `ring` seconds. Two
// notes with 0.07 and 0.3 make 0.44 seconds, and the last ends at 0.37, so nothing runs past the
// end.
Synth Chime(std::initializer_list<int> notes, float gap, float ring, float gain = 0.3f) {
    Synth sound(gap * static_cast<float>(notes.size()) + ring);
    for (float at = 0; const int note : notes) {
        sound.Note(at, ring, Pitch(note), gain);
        at += gap;
    }
    return sound;
}

// Eight bars of four beats at 0.62 seconds make a loop of 19.84 seconds. The last eighth starts
// half a beat before the end and lasts two beats; Mix folds the rest onto the beginning, so the
// tail carries over when the music repeats.
Synth Music() {
    constexpr float kBeat = 0.62f;
    // The first note of each chord is the bass, the other three are the upper notes.
    constexpr int kChords[][4] = {{48, 64, 67, 71}, {45, 60, 64, 67}, {50, 65, 69, 72}, {43, 62, 65, 71},
                                  {52, 62, 67, 71}, {45, 61, 64, 67}, {41, 60, 65, 69}, {43, 62, 67, 71}};
    // Indices into a chord, one for each eighth of the bar. They must stay within 1 to 3 to leave
    // out the bass.
    constexpr int kPattern[] = {1, 2, 3, 2, 1, 3, 2, 3};
    Synth music(std::size(kChords) * 4 * kBeat);
    for (float bar = 0; const auto& chord : kChords) {
        // The bass holds for three beats, and the note a fifth (7 semitones) above it enters on
        // the third beat.
        music.Note(bar, 3 * kBeat, Pitch(chord[0]), 0.3f, 0.15f)
            .Note(bar + 2 * kBeat, 2 * kBeat, Pitch(chord[0] + 7), 0.2f, 0.15f);
        for (int eighth = 0; eighth < 8; ++eighth)
            music.Note(bar + static_cast<float>(eighth) * kBeat / 2, 2 * kBeat, Pitch(chord[kPattern[eighth]]),
                       eighth % 2 ? 0.08f : 0.12f, 0.25f);
        bar += 4 * kBeat;
    }
    return music;
}

Synth Ambience() {
    Synth room(9);
    room.Hiss(160, 0.025f);
    // The beeps fall at 0.5, 2, 3.5, 5, 6.5 and 8 seconds. From the last to the first of the next
    // round is 1.5 seconds again, so the rhythm holds across the loop. Brightness 0 makes them
    // pure sines.
    for (float at = 0.5f; at < 9; at += 1.5f) room.Note(at, 0.15f, 990, 0.015f, 0);
    return room;
}

Synth Ratchet() {
    Synth sound(0.5f);
    // Clicks 0.04 seconds apart, each a burst of noise with a short high note. The lower note at
    // 0.32 closes the sound.
    for (float at = 0; at < 0.24f; at += 0.04f) sound.Knock(at, 0.025f, 6000, 0.3f).Note(at, 0.03f, 1900, 0.08f);
    return sound.Note(0.32f, 0.14f, 620, 0.15f, 1.5f);
}

Synth GlassBreak() {
    Synth sound(0.8f);
    sound.Knock(0, 0.3f, 9000, 0.7f);
    // Multiplying by 7 modulo 13 scatters the notes without a random source: the offsets run 0, 7,
    // 1, 8, 2, 9 and so on, with no repeat among the twelve, and stay within an octave above note
    // 96.
    for (int i = 0; i < 12; ++i) sound.Note(0.04f * static_cast<float>(i), 0.25f, Pitch(96 + i * 7 % 13), 0.15f, 0.1f);
    return sound;
}

void MakeEffects(const fs::path& folder) {
    // The first of each pair becomes the file name, without its extension. The chained calls
    // return a reference to a temporary, so the pair holds a copy that outlives it.
    const std::pair<const char*, Synth> effects[] = {
        {"cardSuccess", Chime({83, 88}, 0.07f, 0.3f)},
        {"checkout", Chime({88, 91, 96}, 0.06f, 0.5f, 0.2f).Knock(0, 0.08f, 3000, 0.4f)},
        {"glassBreak", GlassBreak()},
        {"error", Synth(0.4f).Note(0, 0.18f, 196, 0.4f, 1).Note(0.16f, 0.24f, 147, 0.4f, 1)},
        {"placeItem", Synth(0.15f).Knock(0, 0.1f, 900, 0.5f).Note(0, 0.12f, 220, 0.3f)},
        {"bandage", Synth(0.6f).Whoosh(0, 0.25f, 4000, 0.3f).Whoosh(0.28f, 0.3f, 5000, 0.3f)},
        {"points", Chime({79, 84, 88}, 0.05f, 0.25f)},
        {"levelUp", Chime({72, 76, 79, 84}, 0.1f, 0.6f)},
        {"BoxThrow", Synth(0.55f).Whoosh(0, 0.35f, 900, 0.4f).Knock(0.35f, 0.18f, 300, 0.6f)},
        {"swish", Synth(0.3f).Whoosh(0, 0.3f, 2500, 0.4f)},
        {"happy", Chime({76, 79, 81, 88}, 0.08f, 0.35f)},
        {"shock", Synth(0.5f).Knock(0, 0.35f, 6000, 0.6f).Note(0, 0.5f, 110, 0.7f, 3, 55)},
        {"DoorOpen", Synth(0.6f).Whoosh(0, 0.55f, 700, 0.25f).Note(0, 0.5f, 140, 0.1f, 0.5f, 220)},
        {"DoorClose", Synth(0.65f).Whoosh(0, 0.5f, 700, 0.25f).Knock(0.48f, 0.15f, 250, 0.5f)},
        {"hit", Synth(0.25f).Knock(0, 0.06f, 2000, 0.6f).Note(0, 0.25f, 330, 0.6f, 0.6f, 160)},
        {"plunger", Synth(0.22f).Note(0.04f, 0.16f, 200, 0.7f, 0.2f, 1100)},
        {"buttonClip", Synth(0.06f).Note(0, 0.06f, 880, 0.2f)},
        {"footstep0", Synth(0.12f).Knock(0, 0.12f, 350, 0.22f)},
        {"footstep1", Synth(0.12f).Knock(0, 0.11f, 450, 0.2f)},
        {"footstep2", Synth(0.12f).Knock(0, 0.1f, 280, 0.24f)},
        {"jump", Synth(0.2f).Whoosh(0, 0.2f, 800, 0.2f)},
        {"land", Synth(0.25f).Knock(0, 0.25f, 180, 0.7f)},
        {"spray", Synth(1).Hiss(7000, 0.14f)},
        {"sweep", Synth(0.5f).Whoosh(0, 0.24f, 3200, 0.3f).Whoosh(0.25f, 0.24f, 2200, 0.26f)},
        {"ratchet", Ratchet()},
        {"needle",
         Synth(1).Whoosh(0.1f, 0.3f, 5000, 0.12f).Note(0.45f, 0.08f, 1500, 0.15f).Whoosh(0.6f, 0.3f, 3000, 0.1f)},
        {"knife", Synth(1).Whoosh(0.05f, 0.45f, 8000, 0.2f)},
        {"squelch", Synth(0.4f)
                        .Whoosh(0, 0.3f, 1100, 0.3f)
                        .Note(0, 0.16f, 320, 0.4f, 0.4f, 120)
                        .Note(0.17f, 0.18f, 140, 0.4f, 0.4f, 520)},
        {"squeak", Synth(0.5f).Note(0, 0.2f, 1100, 0.35f, 1.2f, 1700).Note(0.22f, 0.26f, 1600, 0.3f, 1.2f, 1000)},
        {"clink", Chime({100, 105, 100}, 0.08f, 0.25f, 0.2f)},
        {"saw", Synth(1).Hiss(2500, 0.1f).Note(0, 1, 180, 0.4f, 4)},
        {"music", Music()},
        {"ambience", Ambience()}};
    for (const auto& [name, sound] : effects) sound.Save(folder / (std::string(name) + ".wav"));
}

// Takes the command by value because argv needs writable pointers into its words, which must stay
// alive until the spawn. posix_spawn does not search PATH, so the first word has to be a path to
// the program.
void RunOrThrow(std::vector<std::string> command) {
    std::vector<char*> argv;
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // waitpid runs only if the spawn succeeded. A status other than 0 covers both an error exit
    // and death by a signal. The message quotes the last word, which for speech is the spoken
    // line.
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0 || waitpid(child, &status, 0) < 0 ||
        status != 0)
        throw std::runtime_error(command.front() + " failed on \"" + command.back() + '"');
}

/// Runs the commands on every core.
void RunAll(const std::vector<std::vector<std::string>>& commands) {
    // The shared counter hands each index to exactly one worker, so the commands need no lock and
    // quick workers simply take more of them.
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0 when the number is unknown, hence at least one worker.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (size_t i = next++; i < commands.size(); i = next++) RunOrThrow(commands[i]);
        });
    // get passes on a worker's exception. The futures left over still wait for their threads when
    // destroyed, so no worker outlives the counter or the commands it refers to.
    for (auto& worker : workers) worker.get();
}

void MakeVoices(const std::string& espeak, const fs::path& assets) {
    const auto script = nlohmann::json::parse(std::ifstream(assets / "voices.json"));
    std::vector<std::vector<std::string>> commands;
    std::set<fs::path> files;
    // Queues one line for one speaker. A pair that leads to a file already in the set is skipped;
    // otherwise two processes could write the same file at once.
    const auto say = [&](const std::string& speaker, const std::string& line) {
        const fs::path file = assets / game::VoiceFile(speaker, line);
        if (!files.insert(file).second) return;
        // The "--" ends the options, so a line that begins with a dash is still read as text. A
        // speaker without an entry under "voices" makes at() throw.
        commands.push_back(
            {espeak, "-z", "-s", "165", "-a", "80", "-v", script.at("voices").at(speaker), "-w", file, "--", line});
    };

    for (const auto& group : script.at("counter"))
        for (const auto& line : group) say("counter", line);
    const auto catalogue = nlohmann::json::parse(std::ifstream(assets / "problems.json"));
    // The patient's lines and the problems are recorded in both voices. Problems without a "text"
    // are passed over.
    for (const char* speaker : {"male", "female"}) {
        for (const auto& group : script.at("patient"))
            for (const auto& line : group) say(speaker, line);
        for (const auto& pool : catalogue)
            for (const auto& problem : pool.at("problems"))
                if (problem.contains("text")) say(speaker, problem.at("text"));
    }
    for (const auto& conversation : nlohmann::json::parse(std::ifstream(assets / "conversations.json"))) {
        for (const auto& node : conversation) {
            for (const char* speaker : {"male", "female"}) say(speaker, node.at("line"));
            // The doctor says an option's "text", or its "choice" where there is none. The
            // fallback is evaluated in either case, so every option needs a "choice".
            for (const auto& option : node.value("options", nlohmann::json::array()))
                say("doctor", option.value("text", option.at("choice")));
        }
    }
    // Speech starts only when all the lines are collected, so a missing key in the JSON stops the
    // run before any voice is made.
    RunAll(commands);
}

}  // namespace

// The try covers the whole body: a failure in either stage is printed and gives exit code 1, and
// reaching the end gives 0.
int main(int argc, char** argv) try {
    if (argc != 3) throw std::invalid_argument("usage: soundgen ESPEAK ASSETS_DIR");
    MakeEffects(fs::path(argv[2]) / "sounds");
    MakeVoices(argv[1], argv[2]);
} catch (const std::exception& error) {
    std::cerr << "soundgen: " << error.what() << '\n';
    return 1;
}
