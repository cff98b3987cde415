/*
 * Each dictionary is a function-local static, built on its first call and shared by every later
 * caller.
 */
#include "support/Dictionaries.h"

namespace lexitile::test {

namespace {
const char* const kHunspellFolder = "/usr/share/hunspell";
}

NuspellEngine& AmericanDictionary() {
    static NuspellEngine engine({.folders = {kHunspellFolder}, .preferred = "en_US"});
    return engine;
}

NuspellEngine& BritishDictionary() {
    static NuspellEngine engine({.folders = {kHunspellFolder}, .preferred = "en_GB"});
    return engine;
}

}  // namespace lexitile::test
