#pragma once

#include <optional>
#include <string>

#include "engine/core/singleton.h"
#include "frame/cloud/remote_data.h"
#include "services/account/cloud_database.h"

// Keeps a signed-in player's progress in a cloud document. Before Initialize it does nothing and never calls
// back. Nothing is compared, uploaded or copied down unless the latest read succeeded.
class GameSaveDataManager : public Singleton<GameSaveDataManager> {
 public:
  using Done = CloudDatabase::Done;

  void Initialize();
  bool IsInitialized() const { return m_pRemoteDB != nullptr; }
  const std::string& AccountId() const { return m_accountId; }
  void AccountId(const std::string& id);

  // The upload that nobody asked for, after a win or a purchase. It looks first, and silently leaves alone a
  // cloud copy that is ahead in any count.
  void UploadIfSignedIn();

  void ReadDataFromRemote(const Object& owner, Done done);
  // The latest read found a document, or an upload has made one since. Without one the cloud holds no copy
  // to offer: the empty record stands for it only in the comparisons.
  bool HasRemoteDocument() const { return m_pRemoteData && has_document_; }
  bool IsLocalAndRemoteIsSame() const;
  // The cloud holds no copy, or the device is ahead in something and the cloud in no count.
  bool IsCanUseLocalDirect() const;
  void UseCurLocalData(const Object& owner, Done done);
  bool UseRemoteData();  // false when there is nothing to copy down
  // Succeeds at once while nobody is signed in.
  void DeleteRemoteData(const Object& owner, Done done);

  std::optional<RemoteData> m_pRemoteData;  // empty until a read has succeeded, and after one that failed

 private:
  bool IsRemoteAhead() const;
  void SaveDataToRemote(const Object& owner, Done done);
  CloudPath Path() const { return {"/UserDatas", m_accountId}; }

  CloudDatabase* m_pRemoteDB = nullptr;
  std::string m_accountId;
  bool has_document_ = false;
};
