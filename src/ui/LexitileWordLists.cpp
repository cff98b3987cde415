// The card's wiring for the word lists: editing, saved lists, spell-check tools.
#include "ui/Lexitile.h"

void Lexitile::wireWordLists() {}
