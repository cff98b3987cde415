// One libpq transaction: see PgTransaction.h.
#include "engines/community/PgTransaction.h"

namespace lexitile {

PgTransaction::PgTransaction(PgConnection& db, const std::string& begin)
    : db_(db), begun_(db.run(begin)) {
    open_ = begun_.ok();
}

PgTransaction::~PgTransaction() {
    if (open_ && db_.isOpen())
        db_.run("ROLLBACK");
}

PgResult PgTransaction::commit() {
    open_ = false;
    // A COMMIT of a failed transaction ends it too (the server rolls it back).
    return db_.run("COMMIT");
}

}  // namespace lexitile
