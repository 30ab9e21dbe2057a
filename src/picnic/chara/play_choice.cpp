/*
 * Sorts the placed play items by the play they bring, lists the plays open to the placed friends,
 * settles on one and names the props in the items' colours. Add fills the lists of a PlayItems,
 * which Candidates and NamePropsOf then read, so the items have to be filed first. ChoosePlay
 * draws from the candidates only when neither the stage nor a request decides. Nothing is kept
 * here between calls: the lists and the random source belong to the caller.
 */
#include "picnic/chara/play_choice.h"

#include "engine/base/random.h"
#include "picnic/scene/picnic_effect_names.h"

namespace picnic {

namespace {

// The play items' categories and reactions.
constexpr int kBallItems = 1;
constexpr int kToyItems = 2;
constexpr int kCatchReaction = 101;
constexpr int kBadmintonReaction = 102;
constexpr int kHopscotchReaction = 201;
constexpr int kBalloonReaction = 202;
constexpr int kBattledoreReaction = 203;
constexpr int kTrainReaction = 204;
constexpr int kGroupPlays = 2;

// An empty list gives attribute 0 and leaves the random source untouched.
int PickOf(const std::vector<int>& attributes, RandomSource& random) {
  return attributes.empty() ? 0 : random.Pick(attributes);
}

// The cast turns a negative attribute into a huge index, so one comparison sends both negative and
// too large values to entry 0.
const std::string& Suffix(int attribute) {
  return attEffName.at(static_cast<size_t>(attribute) < attEffName.size() ? attribute : 0);
}

}  // namespace

void PlayItems::Add(int category, int reaction, int attribute) {
  // Stays null for a pair that matches no row. An attribute filed twice is kept twice, so two
  // equal balloon items give two balloons.
  std::vector<int>* list = nullptr;
  if (category == kBallItems && reaction == kCatchReaction) list = &catchBall;
  if (category == kBallItems && reaction == kBadmintonReaction) list = &badminton;
  if (category == kToyItems && reaction == kHopscotchReaction) list = &hopscotch;
  if (category == kToyItems && reaction == kBalloonReaction) list = &balloon;
  if (category == kToyItems && reaction == kBattledoreReaction) list = &battledore;
  if (category == kToyItems && reaction == kTrainReaction) list = &train;
  if (list) list->push_back(attribute);
}

std::vector<GameType> Candidates(int placed, const PlayItems& items) {
  // These two keep the list from being empty, so ChoosePlay has something to draw.
  std::vector<GameType> plays{GameType::Sit, GameType::Walk};
  if (placed >= kGroupPlays) {
    plays.push_back(GameType::Kick);
    plays.push_back(GameType::Hana);
    if (!items.catchBall.empty()) plays.push_back(GameType::Catch);
    if (!items.badminton.empty()) plays.push_back(GameType::Badmint);
    if (!items.battledore.empty()) plays.push_back(GameType::Hane);
    if (!items.train.empty()) plays.push_back(GameType::Train);
  }
  if (!items.hopscotch.empty()) plays.push_back(GameType::Kenpa);
  if (!items.balloon.empty()) plays.push_back(GameType::Balon);
  return plays;
}

PropNames NamePropsOf(const PlayItems& items, RandomSource& random) {
  PropNames names;
  names.catchName = ruberEffName + Suffix(PickOf(items.catchBall, random));
  // One draw serves both names; a second could colour the shuttlecock unlike the racket.
  const int b = PickOf(items.badminton, random);
  names.racketName = racketEffName + Suffix(b);
  names.shutleName = shutleEffName + Suffix(b);
  names.kenpaName = ringEffName + Suffix(PickOf(items.hopscotch, random));
  const std::vector<int> balloons = items.balloon.empty() ? std::vector<int>{0} : items.balloon;
  for (int attribute : balloons) names.balloons.push_back(balonEffName + Suffix(attribute));
  return names;
}

GameType ChoosePlay(const std::vector<GameType>& candidates, bool snowStage, bool fireworksStage, GameType requested,
                    RandomSource& random) {
  if (snowStage) return GameType::Snow;
  if (fireworksStage) return GameType::FireWork;
  // The request is not looked up in the candidates, so it can name a play that the items do not
  // open.
  if (requested != GameType::Invalid) return requested;
  return random.Pick(candidates);
}

}  // namespace picnic
