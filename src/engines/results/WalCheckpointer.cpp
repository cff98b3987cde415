// Checkpoints off the committing thread: see WalCheckpointer.h.
#include "engines/results/WalCheckpointer.h"

#include <utility>

namespace lexitile {

WalCheckpointer::WalCheckpointer(sqlite3* db, std::filesystem::path file)
    : db_(db), file_(std::move(file)) {
    thread_ = std::thread([this] { run(); });
    // Replaces SQLite's automatic checkpoint, which works through the same hook.
    sqlite3_wal_hook(db_, &WalCheckpointer::onCommit, this);
}

WalCheckpointer::~WalCheckpointer() {
    sqlite3_wal_autocheckpoint(db_, kPages);
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

int WalCheckpointer::onCommit(void* self, sqlite3* db, const char* schema, int pages) {
    // The log starts again from its beginning only when a write finds it all copied back:
    // writes that keep coming faster than the thread copies would let it grow without end.
    if (pages >= kMostPages) {
        sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (pages >= kPages) {
        auto* checkpointer = static_cast<WalCheckpointer*>(self);
        {
            std::lock_guard lock(checkpointer->mutex_);
            checkpointer->due_ = true;
        }
        checkpointer->wake_.notify_one();
    }
    return SQLITE_OK;
}

void WalCheckpointer::run() {
    sqlite3* own = nullptr;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return due_ || stop_; });
        if (stop_)
            break;
        due_ = false;
        lock.unlock();
        // A connection finds the file in write-ahead mode only once it has read from it.
        if (!own &&
            (sqlite3_open_v2(file_.c_str(), &own, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
             sqlite3_exec(own, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr) !=
                 SQLITE_OK)) {
            sqlite3_close_v2(own);
            own = nullptr;
        }
        // Passive: it waits for no reader or writer, and copies what it can; what it leaves
        // is taken by the next one.
        if (own)
            sqlite3_wal_checkpoint_v2(own, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
    lock.unlock();
    sqlite3_close_v2(own);
}

}  // namespace lexitile
