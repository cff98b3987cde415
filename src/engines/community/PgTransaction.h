#pragma once

// One transaction on a libpq connection: begun when made, committed only when asked, rolled
// back whenever it is left otherwise, so no early return leaves the connection inside it.

#include <string>

#include "engines/community/PgConnection.h"

namespace lexitile {

class PgTransaction {
public:
    // `begin` may ask for more than a plain BEGIN (an isolation level, read only).
    explicit PgTransaction(PgConnection& db, const std::string& begin = "BEGIN");
    ~PgTransaction();
    PgTransaction(const PgTransaction&) = delete;
    PgTransaction& operator=(const PgTransaction&) = delete;

    // The answer to the BEGIN: not ok when the transaction never began.
    const PgResult& begun() const { return begun_; }
    // The answer to the COMMIT; after it the transaction is over either way.
    PgResult commit();

private:
    PgConnection& db_;
    PgResult begun_;
    bool open_ = false;
};

}  // namespace lexitile
