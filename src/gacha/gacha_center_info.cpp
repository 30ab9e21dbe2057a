/*
 * Fills the centre of the gacha screen with either the banner or a rotating showcase of friends,
 * photos and furniture. ChangeCenterInfo switches between the two and advances the index,
 * UpdateCenterInfoDisp draws the item chosen, and Update decides from a movie's end or the elapsed
 * time when to advance. Whether the banner is up is shared state: while it is, CurrentId gives 0
 * and Update does nothing.
 */
#include "gacha/gacha_center_info.h"

#include <fmt/format.h>

#include "assets/asset_manager.h"
#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/chara/chara_static_data.h"
#include "data/chara/stat_formulas.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "data/photo/data_manager_photo.h"
#include "data/photo/photo_pack_data.h"
#include "data/photo/photo_static_data.h"
#include "data/tree_house/tree_house_furniture.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/movie/movie_player.h"

namespace {

constexpr float kPreviewStart = 2.4F;
constexpr int kPreviewSize = 320;

// Handles both ends: with a count of 3, nodes 0 to 2 are shown and the others hidden, clearing
// what the previous item lit.
void ShowStars(const std::vector<Ref<Node>>& stars, int count) {
  for (int k = 0; k < Count(stars); ++k) stars.at(static_cast<std::size_t>(k))->SetActive(k < count);
}

template <class T>
void Show(const Ref<T>& component, bool shown) {
  component->GetNode().SetActive(shown);
}

}  // namespace

// One preview is created up front, hidden, and reused for each friend shown; the destructor
// removes it.
GachaCenterInfo::GachaCenterInfo(const GachaTopView& view, Node& previewParent) : view_(view) {
  RenderTextureChara& preview = RenderTextureChara::Create(previewParent);
  preview.fieldOfView = 26;
  preview.width = kPreviewSize;
  preview.height = kPreviewSize;
  RenderCharaCenter = preview;
  preview.GetNode().SetActive(false);
}

GachaCenterInfo::~GachaCenterInfo() {
  // The reference may be empty by now if the preview's node was destroyed before this object.
  if (RenderCharaCenter) RenderCharaCenter->GetNode().Destroy();
}

// Returns 0 for the banner or an empty list. The remainder keeps the index in range should the
// list have become shorter since it was set.
int GachaCenterInfo::CurrentId() const {
  if (CenterInfoDisplayedBanner_ || centerInfoDispIdList.empty()) return 0;
  return centerInfoDispIdList.at(static_cast<std::size_t>(centerInfoDispIndex % Count(centerInfoDispIdList)));
}

void GachaCenterInfo::HidePreview() const {
  if (RenderCharaCenter) RenderCharaCenter->GetNode().SetActive(false);
}

void GachaCenterInfo::ChangeCenterInfo(bool viewBanner) {
  // Read before the flag is overwritten, because the index below depends on what was shown until
  // now.
  const bool wasBanner = CenterInfoDisplayedBanner_;
  // An empty list falls back to the banner, which also keeps the remainder below from dividing by
  // zero.
  if (viewBanner || centerInfoDispIdList.empty()) {
    pauseCenterInfoDispLoop = true;
    CenterInfoDisplayedBanner_ = true;
    view_.BannerAll->SetActive(true);
    view_.CharaInfoAll->SetActive(false);
    view_.PhotoInfoAll->SetActive(false);
    view_.FurnitureInfoAll->SetActive(false);
    HidePreview();
    return;
  }
  pauseCenterInfoDispLoop = false;
  CenterInfoDisplayedBanner_ = false;
  view_.BannerAll->SetActive(false);
  // Coming from the banner starts at the first item, otherwise the next follows: in a list of
  // three, index 2 goes on to 0. A list of one shows its item again from the start.
  centerInfoDispIndex = wasBanner ? 0 : (centerInfoDispIndex + 1) % Count(centerInfoDispIdList);
  // Restarted so that a photo gets its full display time.
  centerInfoDispTimeElapsed = 0;
  // CurrentId gives an id only because the banner flag has been cleared above.
  UpdateCenterInfoDisp(CurrentId());
}

void GachaCenterInfo::Update(float deltaTime) {
  if (pauseCenterInfoDispLoop || CenterInfoDisplayedBanner_) return;
  centerInfoDispTimeElapsed += deltaTime;
  const ItemDef::Kind kind = ItemDef::Id2Kind(CurrentId());
  // A friend or a piece of furniture without a movie, and anything else, stays until the player touches the centre.
  if (kind == ItemDef::Kind::CHARA || kind == ItemDef::Kind::TREEHOUSE_FURNITURE) {
    const Ref<CguiRawImageCtrl>& image =
        kind == ItemDef::Kind::CHARA ? view_.Chara_MovieImage : view_.Furniture_MovieImage;
    // PlayMovie leaves the image inactive when the movie is missing. Without the test for an
    // active image, such an item would count as finished and be replaced on the next update.
    if (image->GetNode().IsActive() && !MoviePlayer::Playing(image->GetNode())) ChangeCenterInfo(false);
  } else if (kind == ItemDef::Kind::PHOTO && centerInfoDispTimeElapsed >= INFO_DISP_UPDATE_TIME) {
    ChangeCenterInfo(false);
  }
}

// Shows the image only if the movie's asset exists, and Update reads that state to tell whether
// there is an end to wait for. The image ignores raycasts so that it does not intercept touches.
void GachaCenterInfo::PlayMovie(const Ref<CguiRawImageCtrl>& image, const std::string& movie) const {
  const bool exists = AssetManager::IsExsistAssetData(MoviePlayer::kFolder + movie);
  Show(image, exists);
  if (exists) {
    MoviePlayer::Play(image->GetNode(), movie, false);
    image->SetRaycastTarget(false);
  }
}

// Hides the three panels and the preview first, then shows the one for the item's kind. An id
// without static data, or of another kind, leaves them all hidden.
void GachaCenterInfo::UpdateCenterInfoDisp(int id) {
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(id);
  const ItemDef::Kind kind = ItemDef::Id2Kind(id);
  view_.CharaInfoAll->SetActive(false);
  view_.PhotoInfoAll->SetActive(false);
  view_.FurnitureInfoAll->SetActive(false);
  HidePreview();
  if (kind == ItemDef::Kind::CHARA && item) {
    // Casting to a reference throws if the item is not of the type its id's kind promises.
    const auto& chara = dynamic_cast<const CharaStaticData&>(*item);
    view_.InfoDispCharaName->SetText(chara.GetName());
    Show(view_.InfoDispWName, !chara.baseData.eponymName.empty());
    view_.InfoDispWName->SetText(chara.baseData.eponymName);
    view_.InfoDispCharaAttrIcon->SetImageByName(IconCharaCtrl::Attribute2IconName(chara.baseData.attribute));
    view_.InfoDispCharaMiracleName->SetText(chara.artsData ? chara.artsData->actionName : "");
    ShowStars(view_.Chara_IconStar, chara.baseData.rankLow);
    view_.Chara_RankStar_AE->SetText(fmt::format("★{}", chara.baseData.rankLow));
    view_.CharaInfoAll->SetActive(true);
    RenderTextureChara& preview = *RenderCharaCenter;
    preview.GetNode().SetActive(true);
    // Starts with the GACHA_ST motion, and the callback changes it to GACHA_LP. The callback is
    // tied to the preview, which it captures by reference.
    preview.Setup(id, 0, CharaMotionDefine::ActKey::GACHA_ST, 0, false, false,
                  Callback<>(&preview, [&preview] { preview.SetAnimation(CharaMotionDefine::ActKey::GACHA_LP, true); }),
                  false, nullptr, kPreviewStart);
    view_.Chara_TextAEImage->ExPlayAnimation(ExCguiStatus::START);
    // The id is padded to four digits: 12 gives Gacha_movie_0012.
    PlayMovie(view_.Chara_MovieImage, fmt::format("Gacha/Gacha_movie_{:04}", id));
  } else if (kind == ItemDef::Kind::PHOTO && item) {
    const auto& photo = dynamic_cast<const PhotoStaticData&>(*item);
    view_.PhotoName_Text->SetText(photo.GetName());
    const Shared<CharaStaticAbility> ability = photo.abilityData;
    view_.PhotoInfo_Text->SetText(ability ? ability->abilityEffect : "");
    ShowStars(view_.Photo_IconStar, static_cast<int>(photo.baseData.rarity));
    // Photos of type OTHER have no kind icon, so Replace is not called for them.
    const bool fed = photo.baseData.type == PhotoDef::Type::OTHER;
    view_.Icon_PhotoKind->GetNode().SetActive(!fed);
    if (!fed) view_.Icon_PhotoKind->Replace(photo.baseData.type);
    // Depends on the current time, so the mark can differ from one showing of the same photo to
    // the next.
    view_.PhotoDropPopUp->SetActive(
        !DataManager::DmPhoto().GetPhotoBonusTargetItemIdByTime(id, TimeManager::Now()).empty());
    // The figures shown are those of the photo at its maximum, not of a freshly drawn one.
    const Shared<PhotoPackData> max = PhotoPackData::MakeMaximum(id, true, true);
    const auto params = PrjUtil::CalcParamByPhoto(*max);
    view_.PhotoHpTextCtrl->SetText(fmt::format("體力 {}", params.hp));
    view_.PhotoAtkTextCtrl->SetText(fmt::format("攻擊 {}", params.atk));
    view_.PhotoDefTextCtrl->SetText(fmt::format("守備 {}", params.def));
    view_.PhotoCard->SetRawImage(photo.GetCardImageName());
    view_.PhotoInfoAll->SetActive(true);
    view_.PhotoInfo_AEImage->ExPlayAnimation(ExCguiStatus::START);
  } else if (kind == ItemDef::Kind::TREEHOUSE_FURNITURE && item) {
    view_.FurnitureRarity_Text->SetText(PrjUtil::Rarity2String(static_cast<int>(item->GetRarity())));
    view_.FurnitureName_Text->SetText(item->GetName());
    view_.Furniture_Icon->SetRawImage(item->GetIconName());
    view_.FurnitureInfoAll->SetActive(true);
    view_.FurnitureInfo_AEImage->ExPlayAnimation(ExCguiStatus::START);
    // Furniture ids are padded to six digits, not four: 12 gives InteriorGacha_movie_000012.
    PlayMovie(view_.Furniture_MovieImage, fmt::format("Gacha/InteriorGacha_movie_{:06}", id));
  }
}
