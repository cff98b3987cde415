#pragma once

#include <QString>
#include <string>

#include "core/shell/Dialogs.h"

class QWidget;

// The core's boxes as Qt message boxes, modal over the card.
class QtDialogs : public lexitile::Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}

    void information(const std::string& text, const std::string& title) override;
    bool askYesNo(const std::string& text, const std::string& title) override;
    bool askYesNoDefaultYes(const std::string& text, const std::string& title) override;
    std::optional<std::string> askText(const std::string& text, const std::string& title,
                                       const std::string& suggested) override;

    // The core ends a line with a carriage return alone; Qt breaks lines at "\n".
    static QString displayText(const std::string& text);

private:
    QWidget* parent_;
};
