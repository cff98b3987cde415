#pragma once

#include <optional>
#include <string>

#include "core/shell/Dialogs.h"

namespace lexitile::test {

// Counts the boxes; every question gets the same answer.
class SteadyDialogs : public Dialogs {
public:
    explicit SteadyDialogs(bool answer = true) : yes(answer) {}
    void information(const std::string&, const std::string&) override { ++boxes; }
    bool askYesNo(const std::string&, const std::string&) override {
        ++boxes;
        return yes;
    }
    // Takes the suggestion on Yes, cancels on No.
    std::optional<std::string> askText(const std::string&, const std::string&,
                                       const std::string& suggested) override {
        ++boxes;
        return yes ? std::optional<std::string>(suggested) : std::nullopt;
    }
    int boxes = 0;
    bool yes = true;
};

}  // namespace lexitile::test
