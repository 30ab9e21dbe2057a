// CharaWorld: a data root with a handful of characters whose numbers are easy to work out by hand.
#pragma once

#include <gmock/gmock.h>

#include "data/chara/data_manager_chara.h"
#include "data/mst/mst_photo.h"
#include "data/photo/photo_static_data.h"
#include "tests/support/data/data_test.h"
#include "tests/support/data/fake_parameter_assets.h"

class CharaWorld : public DataTest {
 protected:
  // Every character has the same curves and tables. Only the hero is blue, and only the hero has clothes.
  static constexpr int kPartner = 1;
  static constexpr int kHero = 2;
  static constexpr int kPartnerVariant = 3;
  static constexpr int kOtherPartnerVariant = 4;
  static constexpr int kWithoutAsset = 5;
  static constexpr int kHeroGroupMate = 6;

  static constexpr int kRankItem = 10001;
  static constexpr int kPocketItem = 11001;
  static constexpr int kClothes = 70001;
  // Both give 99 hp, 50 atk and 20 def at level 1, and twice that at level 20, their last.
  static constexpr int kPhoto = 2001;
  static constexpr int kHeroBondPhoto = 2002;

  // A card of rarity 1 with those values; the hero's bond photo is the one bond photo.
  static ORVFW::Mst::MstPhotoData PhotoCard(int id, PhotoDef::Type type = PhotoDef::Type::INVALID);

  // Sets the tables and assets; a test may add to them before it calls BuildTables.
  CharaWorld();

  static DataManagerChara& Charas() { return DataManager::DmChara(); }
  // Both go through the data root, as an answer's assets do.
  static Shared<CharaPackData> Own(const Protocol::Chara& chara);
  static void Hold(const std::vector<ItemInput>& items);
  static std::int64_t ServerTimeInDays(int days) { return ServerTime(Noon().AddDays(days)); }

  template <class T>
  void AddParameter(const std::string& name, T record) {
    assets->Add("Charas/Parameter/" + name, std::move(record));
  }

  Shared<FakeParameterAssets> assets = FakeParameterAssets::Install();

 private:
  void AddCharas();
  void AddLevels();
  void AddGrowthSteps();
  void AddBelongings();
};
