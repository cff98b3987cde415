#pragma once

// A text as a JSON string, safe to send to a browser: quoted, with every character that could
// end the string, the script or the page written as an escape, and broken UTF-8 replaced.

#include <string>
#include <string_view>

namespace lexitile {

// "Ann <b>" -> "\"Ann \\u003cb\\u003e\"". Control characters, quotes, backslashes, '<', '>',
// '&', U+2028 and U+2029 are escaped; a byte that begins no valid UTF-8 character becomes
// U+FFFD, so the result is always valid JSON (and valid inside an HTML script element).
std::string JsonText(std::string_view text);

}  // namespace lexitile
