// Commands for the picnic.
#pragma once

#include "net/protocol/assets.h"
#include "net/protocol/endpoint.h"

namespace ORVFW::HttpRequest::Protocol {

// Reads and changes the picnic's state. A caller can fetch the state, set one character or a whole
// list, set the play list, use food or add energy, and each of these answers carries the complete
// Picnic record. A client can therefore replace its copy after any call instead of merging partial
// changes.
struct PicnicChara {
  int chara_id = 0;
  std::int64_t resttime = 0;
  int rankmax = 0;
  int bonus_num = 0;
  RECORD(chara_id, resttime, rankmax, bonus_num);
};

struct PicnicPlay {
  int play_id = 0;
  std::int64_t resttime = 0;
  RECORD(play_id, resttime);
};

struct Picnic {
  // Assets sit inside the picnic record, not beside it as in other responses, so in JSON they are
  // found under picnicdata.
  Assets assets;
  std::vector<PicnicChara> charalist;
  int energy = 0;
  std::vector<PicnicPlay> playlist;
  RECORD(assets, charalist, energy, playlist);
};

struct PicnicGetUserDataRequest : Request {
  int isSkipUpdata = 0;
  REQUEST_RECORD(isSkipUpdata);
};

struct PicnicGetUserDataResponse : Response {
  Picnic picnicdata;
  DERIVED_RECORD(Response, picnicdata);
};

struct PicnicSetCharaRequest : Request {
  // Create takes id before chara_id. Both are ints, so exchanged arguments would go unnoticed by
  // the compiler.
  int id = 0;
  int chara_id = 0;
  REQUEST_RECORD(id, chara_id);
};

struct PicnicSetCharaResponse : Response {
  Picnic picnicdata;
  DERIVED_RECORD(Response, picnicdata);
};

struct PicnicSetCharaListRequest : Request {
  // The whole list goes in one call, while PicnicSetChara changes a single entry chosen by id.
  std::vector<int> chara_id_list;
  REQUEST_RECORD(chara_id_list);
};

struct PicnicSetCharaListResponse : Response {
  Picnic picnicdata;
  DERIVED_RECORD(Response, picnicdata);
};

struct PicnicSetPlayListRequest : Request {
  std::vector<int> play_id_list;
  REQUEST_RECORD(play_id_list);
};

struct PicnicSetPlayListResponse : Response {
  Picnic picnicdata;
  DERIVED_RECORD(Response, picnicdata);
};

struct PicnicUseFoodRequest : Request {
  // A bare list of ints with no count field beside it, unlike RecoveryRequest, which pairs an item
  // id with a number.
  std::vector<int> itemList;
  REQUEST_RECORD(itemList);
};

struct PicnicUseFoodResponse : Response {
  Picnic picnicdata;
  DERIVED_RECORD(Response, picnicdata);
};

struct PicnicAddEnergyRequest : Request {
  int num = 0;
  REQUEST_RECORD(num);
};

struct PicnicAddEnergyResponse : Response {
  Picnic picnicdata;
  // The only value that a picnic answer adds outside picnicdata, so replacing the Picnic record
  // alone would miss it.
  int food = 0;
  DERIVED_RECORD(Response, picnicdata, food);
};

}  // namespace ORVFW::HttpRequest::Protocol

PROTOCOL_COMMAND(PicnicGetUserData, .url = "PicnicGetUserData.do");
PROTOCOL_COMMAND(PicnicSetChara, .url = "PicnicSetChara.do");
PROTOCOL_COMMAND(PicnicSetCharaList, .url = "PicnicSetCharaList.do");
PROTOCOL_COMMAND(PicnicSetPlayList, .url = "PicnicSetPlayList.do");
PROTOCOL_COMMAND(PicnicUseFood, .url = "PicnicUseFood.do");
PROTOCOL_COMMAND(PicnicAddEnergy, .url = "PicnicAddEnergy.do");
