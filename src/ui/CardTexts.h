#pragma once

// The core's texts shown on the card (captions, tooltips, boxes, the status line), in the
// card's language. The core keeps them in English and marks them with CARD_TEXT; the window
// passes each through here as it shows it. A text with no translation is shown as it came,
// so an English card shows exactly what the core gave.

#include <QString>
#include <string>

// The text in the card's language: the whole text, else line by line (lines end in "\r\n" or
// "\r"), each line whole or as one of the card's own filled-in forms ("Round 3").
QString CardText(const std::string& english);
QString CardText(const QString& english);
QString CardText(const char* english);
