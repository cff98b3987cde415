#pragma once

// The port through which the core finds what it says to the players in the game's language.
// The core holds only English; the program's translations (Qt Linguist files) stand behind
// this port, so the core stays free of Qt. A core with no port speaks English.

#include <string>
#include <string_view>

// Marks a text said to the players, where it stands, so that lupdate finds it (it is run
// with these names as aliases of Qt's QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP). The context
// is always "Channel"; the _N form is a text whose translation has plural forms by a count.
#define SAY_TEXT(context, text) text
#define SAY_TEXT_N(context, text) text

namespace lexitile {

// The context of every text said to the players.
inline constexpr const char* kChannelContext = "Channel";

class TextsPort {
public:
    virtual ~TextsPort() = default;
    // The translation of a source text into a language (a code of Languages.h: "de"), in
    // UTF-8, with "%n" left in; n >= 0 chooses among plural forms. Empty when there is none.
    virtual std::string translation(std::string_view language, const char* context,
                                    const char* source, int n) const = 0;
};

}  // namespace lexitile
