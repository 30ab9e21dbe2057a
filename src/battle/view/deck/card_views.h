// CardView: what the screen keeps of one order card beside the rules' CardInfo: its five objects (the card in a slot's
// hand, in the row of chosen cards plain and as arts, in the row of cards being played plain and as arts) and the
// grey-scale effects of the chosen-row pair. CardViews finds a card's record by the card's identity; the rules never
// see these records, and a new battle starts with new ones.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "battle/rules/state/action.h"
#include "battle/view/hud/object_views.h"
#include "engine/base/ref.h"
#include "ui/effects/material_effects.h"

namespace battle {

struct CardView {
  explicit CardView(const CardInfo& info) : card(&info) {}

  // The objects of a card that is not in use wait under the deck's holding place.
  template <class Visit>
  void ForEachObject(Visit visit) const {
    for (const Ref<Node>* object : {&chara, &select, &selArts, &action, &actArts})
      if (*object) visit(**object);
  }

  const CardInfo* card;
  Ref<Node> chara;
  Ref<Node> select;
  Ref<Node> selArts;
  Ref<Node> action;
  Ref<Node> actArts;
  // None on `select` in a battle without a captain.
  Ref<Grayscale> selGry;
  Ref<Grayscale> artGry;
  // The parts of the hand object and of the two objects of the row of chosen cards, bound once: with the hand card's
  // number style and mark image, and the chosen cards' groups, which fade the last one in.
  std::optional<HandCardView> hand;
  Ref<CguiGradientCtrl> handKpStyle;
  Ref<ui::Image> handMark;
  std::optional<SelectCardView> selView;
  std::optional<SelectCardView> artsView;
  Ref<ui::CanvasGroup> selGroup;
  Ref<ui::CanvasGroup> artsGroup;
  // The parts of the two objects of the row of playing cards.
  std::optional<ActionCardView> actionView;
  std::optional<ActionCardView> actArtsView;

  const SelectCardView& RowView(bool arts) const { return arts ? *artsView : *selView; }
  Node& Row(bool arts) const { return *(arts ? selArts : select); }
  const ActionCardView& PlayingView(bool arts) const { return arts ? *actArtsView : *actionView; }
};

class CardViews {
 public:
  // Destroys every card's objects.
  void Reset();
  CardView& Of(const CardInfo& card) {
    std::unique_ptr<CardView>& view = views_[&card];
    if (!view) view = std::make_unique<CardView>(card);
    return *view;
  }
  // None for a card without objects, such as the opponent's.
  CardView* Find(const CardInfo& card) const {
    auto found = views_.find(&card);
    return found == views_.end() ? nullptr : found->second.get();
  }
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const auto& [card, view] : views_) visit(*view);
  }

 private:
  std::unordered_map<const CardInfo*, std::unique_ptr<CardView>> views_;
};

}  // namespace battle
