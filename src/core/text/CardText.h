#pragma once

// Marks a text the card shows the host (a caption, a tooltip, a box, the status line) where it
// stands, so that lupdate finds it: it is run with this name as an alias of Qt's
// QT_TRANSLATE_NOOP, and the context is always "Card". The core keeps the English text; the
// window shows each such text in the card's language as it shows it.
#define CARD_TEXT(context, text) text
