// Commands for fetching and storing parties.
#pragma once

#include "net/protocol/assets.h"
#include "net/protocol/endpoint.h"

namespace ORVFW::HttpRequest::Protocol {

// One slot of a party. The photo ids are those of Photo::photo_id, so they name particular cards
// and not kinds.
struct Deck {
  int deck_idx = 0;  // 1 to 5.
  int chara_id = 0;  // -1 is the helper's slot.
  std::int64_t photo_id1 = 0;
  std::int64_t photo_id2 = 0;
  std::int64_t photo_id3 = 0;
  std::int64_t photo_id4 = 0;
  int wait_skill = 0;
  RECORD(deck_idx, chara_id, photo_id1, photo_id2, photo_id3, photo_id4, wait_skill);
};

struct Decks {
  int deck_id = 0;
  std::string deck_name;
  int master_skil_id = 0;
  int pelkastatus = 0;
  std::vector<Deck> deck;
  int tactics_param1 = 0;
  int tactics_param2 = 0;
  int tactics_param3 = 0;
  RECORD(deck_id, deck_name, master_skil_id, pelkastatus, deck, tactics_param1, tactics_param2, tactics_param3);
};

// Decks has no type field, so the caller has to remember which deck_type it asked for when it
// stores the answer.
struct DeckListRequest : Request {
  int deck_type = 0;
  REQUEST_RECORD(deck_type);
};

struct DeckListResponse : Response {
  std::vector<Decks> decks;
  DERIVED_RECORD(Response, decks);
};

// Takes the same record that DeckListResponse returns, so a fetched party can be edited and sent
// back with its other fields unchanged.
struct DeckUpdateRequest : Request {
  std::vector<Decks> decks;
  REQUEST_RECORD(decks);
};

struct DeckUpdateResponse : Response {
  int deck_result = 0;
  Assets assets;
  DERIVED_RECORD(Response, deck_result, assets);
};

}  // namespace ORVFW::HttpRequest::Protocol

// Further Endpoint fields go after .url in their declared order, for example .timeout = 30.
PROTOCOL_COMMAND(DeckList, .url = "DeckList.do");
PROTOCOL_COMMAND(DeckUpdate, .url = "DeckUpdate.do");
