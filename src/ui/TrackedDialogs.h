#pragma once

#include <functional>
#include <iostream>
#include <string>

#include "core/shell/Dialogs.h"

// Passes the core's boxes on and counts the open ones: while a box is open its handler waits
// in a nested event loop, and the card must hold its timer ticks back.
class TrackedDialogs : public lexitile::Dialogs {
public:
    explicit TrackedDialogs(lexitile::Dialogs& boxes) : boxes_(boxes) {}

    // Runs before each box opens, so the card shows its state (and pointer) behind the box.
    std::function<void()> beforeOpen;

    void information(const std::string& text, const std::string& title) override {
        if (ending_) {
            // Nobody may be there to read it; it is not lost.
            std::cerr << "lexitile: " << text << '\n';
            return;
        }
        if (beforeOpen)
            beforeOpen();
        const Open open(open_);
        boxes_.information(text, title);
    }
    bool askYesNo(const std::string& text, const std::string& title) override {
        if (ending_)
            return false;
        if (beforeOpen)
            beforeOpen();
        const Open open(open_);
        return boxes_.askYesNo(text, title);
    }
    bool askYesNoDefaultYes(const std::string& text, const std::string& title) override {
        if (ending_)
            return false;
        if (beforeOpen)
            beforeOpen();
        const Open open(open_);
        return boxes_.askYesNoDefaultYes(text, title);
    }

    std::optional<std::string> askText(const std::string& text, const std::string& title,
                                       const std::string& suggested) override {
        if (ending_)
            return std::nullopt;
        if (beforeOpen)
            beforeOpen();
        const Open open(open_);
        return boxes_.askText(text, title, suggested);
    }

    bool anyOpen() const { return open_ > 0; }
    // The session is ending: from now on every question takes its safe answer unasked.
    void endSession() { ending_ = true; }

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
    bool ending_ = false;
};
