#pragma once

#include <optional>
#include <string>

namespace lexitile {

// Modal boxes the core asks the outside to show. Lines of a text are joined by a carriage
// return alone; the box shows each as its own line.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Information icon, OK button.
    virtual void information(const std::string& text, const std::string& title) = 0;
    // Question icon, Yes and No buttons, No the default. True only for Yes.
    virtual bool askYesNo(const std::string& text, const std::string& title) = 0;
    // The same question with Yes the default, for one the host usually answers Yes.
    virtual bool askYesNoDefaultYes(const std::string& text, const std::string& title) {
        return askYesNo(text, title);
    }
    // A line to type, filled in with `suggested`, OK and Cancel buttons. Nothing for Cancel.
    virtual std::optional<std::string> askText(const std::string& text, const std::string& title,
                                               const std::string& suggested) = 0;
};

}  // namespace lexitile
