#pragma once

// The live page's words, in the card's language: the program fills them into the page it
// serves, so the page's script holds no text of its own to translate.

#include <QByteArray>

// The texts as one JSON object, safe inside the page's <script type="application/json">.
QByteArray LivePageTextsJson();

// The page as served: the compiled-in page with its texts and language filled in.
QByteArray LivePageHtml(const QByteArray& languageCode);
