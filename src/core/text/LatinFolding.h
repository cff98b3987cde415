#pragma once

// Players type accented letters ("café", "Zoë"); the game's words are of the plain letters
// A to Z. Folding turns the accented Latin letters of Europe's languages into the plain
// letters they stand on before the rules see an answer, so "café" is played as "cafe".

#include <string>
#include <string_view>

namespace lexitile {

// UTF-8 text with à á â ã ä å ç è é ê ë ì í î ï ñ ò ó ô õ ö ø ù ú û ü ý ÿ and their capitals
// as plain letters of the same case, ß as "ss" (its capital ẞ as "SS"), æ Æ as "ae" "AE", œ Œ as
// "oe" "OE", and the Polish, Czech and Slovak letters (ą ć č ę ě ł ń ň ř ś š ť ů ź ż ž) likewise;
// every other character, and broken UTF-8, stays as it is.
std::string FoldLatinAccents(std::string_view text);

}  // namespace lexitile
