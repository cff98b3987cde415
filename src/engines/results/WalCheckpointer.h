#pragma once

// Copies an SQLite file's write-ahead log back into the file on a thread of its own, with a
// connection of its own, once a commit has left the log long. SQLite would otherwise do it
// inside the commit that passes the mark, and that round would wait for it; here the round
// only wakes the thread. A checkpoint is safe to interrupt at any moment: the log stays
// until the file holds everything in it.

#include <sqlite3.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace lexitile {

class WalCheckpointer {
public:
    // SQLite's own mark for its automatic checkpoint, in pages of the log.
    static constexpr int kPages = 1000;
    // Past this the committing connection copies the log back itself, as SQLite would.
    static constexpr int kMostPages = 16 * kPages;

    // Takes over the checkpoints of db, a connection to file in write-ahead mode.
    WalCheckpointer(sqlite3* db, std::filesystem::path file);
    // Lets a checkpoint under way finish, and gives the checkpoints back to db.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

private:
    static int onCommit(void* self, sqlite3* db, const char* schema, int pages);
    void run();

    sqlite3* db_;
    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool due_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace lexitile
