// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "chip_instruments.h"
#include "filters.h"
#include "menu_music_score.h"
#include "sounds.h"

namespace {

// How much of a step a note is held: a little air between notes keeps the
// chip voices crisp.
constexpr double kMelodyGate = 0.85;
constexpr double kArpeggioGate = 0.6;
constexpr double kBassGate = 0.9;

constexpr double kMelodyLevel = 0.30;
constexpr double kArpeggioLevel = 0.10;
constexpr double kBassLevel = 0.45;
constexpr double kKickLevel = 0.60;
constexpr double kSnareLevel = 0.25;
constexpr double kHatLevel = 0.10;
constexpr double kSpeakerCutoff = 9000;

class LoopMixer {
 public:
  LoopMixer(int sample_rate, std::size_t loop_frames, int turns)
      : sample_rate_(sample_rate), loop_frames_(loop_frames), mix_(loop_frames * turns) {}

  double step_seconds() const {
    return static_cast<double>(loop_frames_) / kStepsPerLoop / sample_rate_;
  }

  // Adds `sound` from the given step of every turn. A step starts at the
  // nearest frame, counted from the start of its own turn, so every turn
  // places its notes on exactly the same frames.
  void add_each_turn(int step, double level, const std::vector<double>& sound) {
    const std::size_t offset = static_cast<std::size_t>(
        std::lround(static_cast<double>(step) * static_cast<double>(loop_frames_) / kStepsPerLoop));
    for (std::size_t turn_start = 0; turn_start < mix_.size(); turn_start += loop_frames_) {
      for (std::size_t i = 0; i < sound.size() && turn_start + offset + i < mix_.size(); ++i) {
        mix_[turn_start + offset + i] += level * sound[i];
      }
    }
  }

  void add_part(const std::vector<ScoreNote>& part, double gate, double level,
                std::vector<double> (*voice)(int, int, double)) {
    for (const ScoreNote& note : part) {
      add_each_turn(note.step, level,
                    voice(sample_rate_, note.note, gate * note.steps * step_seconds()));
    }
  }

  // Takes the edge off the pulses' highest harmonics, as a small speaker would.
  void soften(double cutoff) {
    Biquad speaker = Biquad::low_pass(sample_rate_, cutoff, 0.7);
    for (double& sample : mix_)
      sample = speaker.process(sample);
  }

  const std::vector<double>& mix() const { return mix_; }

 private:
  int sample_rate_;
  std::size_t loop_frames_;
  std::vector<double> mix_;
};

}  // namespace

std::vector<double> render_menu_music(int sample_rate, std::size_t frames) {
  // Three turns are played and the second is kept: it opens with the tails of
  // the notes that rang over the end of the first, just as every turn does
  // when the game loops it, and the softening filter has long settled by then,
  // so the end joins the start without a seam.
  LoopMixer mixer(sample_rate, frames, 3);
  mixer.add_part(melody_part(), kMelodyGate, kMelodyLevel, play_lead);
  mixer.add_part(arpeggio_part(), kArpeggioGate, kArpeggioLevel, play_arpeggio);
  mixer.add_part(bass_part(), kBassGate, kBassLevel, play_bass);

  const std::vector<double> kick = play_kick(sample_rate);
  const std::vector<double> snare = play_snare(sample_rate);
  const std::vector<double> hat = play_hat(sample_rate);
  for (const DrumHit& hit : drum_part()) {
    switch (hit.drum) {
      case Drum::kKick:
        mixer.add_each_turn(hit.step, kKickLevel * hit.velocity, kick);
        break;
      case Drum::kSnare:
        mixer.add_each_turn(hit.step, kSnareLevel * hit.velocity, snare);
        break;
      case Drum::kHat:
        mixer.add_each_turn(hit.step, kHatLevel * hit.velocity, hat);
        break;
    }
  }
  mixer.soften(kSpeakerCutoff);

  // The third turn must be the second over again. If it is not, something
  // rings for longer than a turn or carries over from one turn to the next,
  // and the game's loop would jump where the end meets the start.
  const auto second = mixer.mix().begin() + static_cast<std::ptrdiff_t>(frames);
  const auto third = second + static_cast<std::ptrdiff_t>(frames);
  if (!std::equal(second, third, third)) {
    throw std::logic_error("the menu music does not repeat itself from turn to turn");
  }
  return {second, third};
}
