#pragma once

#include <string>

#include "core/shell/Dialogs.h"

// Passes the core's boxes on and counts the open ones: while a box is open its handler waits
// in a nested event loop, and the card must hold its timer ticks back.
class TrackedDialogs : public lexitile::Dialogs {
public:
    explicit TrackedDialogs(lexitile::Dialogs& boxes) : boxes_(boxes) {}

    void information(const std::string& text, const std::string& title) override {
        const Open open(open_);
        boxes_.information(text, title);
    }
    bool askYesNo(const std::string& text, const std::string& title) override {
        const Open open(open_);
        return boxes_.askYesNo(text, title);
    }

    bool anyOpen() const { return open_ > 0; }

private:
    struct Open {
        explicit Open(int& count) : count_(count) { ++count_; }
        ~Open() { --count_; }
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;
        int& count_;
    };

    lexitile::Dialogs& boxes_;
    int open_ = 0;
};
