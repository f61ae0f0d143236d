/*
 * Keeps the cloud's documents in a table of the local database. Reads, writes and deletes all pass
 * through Admit first, and their SQL runs only once it has let them through.
 */
#include "sandbox/online/database.h"
#include "sandbox/online/providers.h"
#include "sandbox/settings.h"
#include "services/account/cloud_database.h"
#include "services/account/sign_in_services.h"
#include "services/provider.h"

namespace sandbox {
namespace {

// Calls back with whether the request may go ahead.
void Admit(const CloudPath& path, const Object& owner, const std::function<void(bool)>& serve) {
  // The user is compared when the answer arrives, not when the request is made, so signing out
  // during the wait refuses it. The id is copied because the path may be gone by then.
  Answer(owner, "cloud", [id = path.id, serve](Outcome outcome) {
    serve(outcome == Outcome::kOk && !id.empty() && id == Provider<AuthService>::Get().CurrentUserId());
  });
}

class LocalCloud : public CloudDatabase {
  void Read(const CloudPath& path, const Object& owner, OnRead done) override {
    Admit(path, owner, [path, done](bool admitted) {
      if (!admitted) return done(false, {});
      const auto rows = Database::Inst().Run("SELECT body FROM documents WHERE collection = ? AND id = ?",
                                             {path.collection, path.id});
      // A failed statement reports false; one that ran but found no row reports true without a
      // document.
      if (!rows || rows->empty()) return done(rows.has_value(), {});
      done(true, rows->front().front());
    });
  }

  void Write(const CloudPath& path, const std::string& document, const Object& owner, Done done) override {
    Admit(path, owner, [path, document, done](bool admitted) {
      // The collection and the id form the primary key, so an existing document is replaced whole,
      // not merged.
      done(admitted && Database::Inst().Run("REPLACE INTO documents VALUES (?, ?, ?)",
                                            {path.collection, path.id, document}));
    });
  }

  void Delete(const CloudPath& path, const Object& owner, Done done) override {
    Admit(path, owner, [path, done](bool admitted) {
      // Deleting a document that does not exist succeeds too, as the statement still runs.
      done(admitted && Database::Inst().Run("DELETE FROM documents WHERE collection = ? AND id = ?",
                                            {path.collection, path.id}));
    });
  }
};

}  // namespace

void InstallCloud() { Provider<CloudDatabase>::Install(std::make_unique<LocalCloud>()); }

}  // namespace sandbox
