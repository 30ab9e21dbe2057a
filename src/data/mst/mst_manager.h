// MstManager: brings every master table into memory, from the cache or the server, and hands the tables out.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "data/mst/mst_table.h"
#include "net/protocol/system.h"

namespace ORVFW::Mst {

class MstManager : public Common::Singleton<MstManager> {
 public:
  MEMBER_ENUM(State, INIT, VERSION, VERSION_WAIT, LOAD, LOAD_WAIT, FINISH);

  // The rows in table order, none while the table is not held. The list lasts until a later load replaces the table;
  // a row that is kept lasts beyond that.
  template <class Row>
  const MstRows<Row>& GetMst() const {
    return mst_map_.at(ToInt(Row::kType)).template Rows<Row>();
  }
  bool HasMst(MstType type) const { return static_cast<bool>(mst_map_.at(ToInt(type))); }
  // Replaces the table of the same kind.
  void cacheMst(MstTable table);

  // Starts a load, and abandons one that is under way. The tables already held stay until they are replaced.
  void Refresh();
  State GetState() const { return state_; }
  bool IsLoadFinish() const { return state_ == State::FINISH; }
  bool IsPreparing() const { return state_ <= State::VERSION_WAIT; }

  struct Progress {
    int num = 0;  // Tables listed.
    int cnt = 0;  // Tables loaded.
  };
  Progress GetMstCount() const;
  const std::vector<Protocol::MstVersion>& MstVersionList() const { return mst_ver_; }
  // Every listed table is loaded at its listed version.
  bool IsMstDataCheck() const { return mst_version_chek_.size() == mst_ver_.size(); }

  // Makes the next load download everything.
  static void RemoveMstDataCaches();

  void Update() override;

  // The bytes of asset files still needed when the download question was worked out; above 0 marks a first download.
  std::int64_t asset_size_first_dl = 0;

 private:
  using Version = Protocol::MstVersion;

  void MstVersion();
  Routine saveMstVerType(std::vector<Version> mstVerList);
  Task<bool> ConfirmDownload(std::vector<Version> mstVerList);

  void StartTables();
  Routine MstDataStart(Version mstVer);
  void Download(const Version& mstVer);
  void MstDataCb(const MstDataCmd& cmd);
  Routine saveMstStart(Version mstVer, Shared<const Protocol::MstDataResponse> res);
  void UpdateMstVersionCheck(const Version& mstVer);
  void AskAboutFailedTables();

  State state_ = State::INIT;
  int loadCount_ = 0;
  bool show_load_size_ = false;
  std::vector<Version> mst_ver_;
  // The versions that this load has brought in, by table name.
  std::map<std::string, std::string> mst_version_chek_;
  std::array<MstTable, kMstTypeCount> mst_map_;

  std::map<std::string, int> downloads_;
  std::vector<Version> failed_;
  // Owns the callbacks of the present load, so that the answers to an abandoned one change nothing.
  std::unique_ptr<Tracked> load_;
};

}  // namespace ORVFW::Mst
