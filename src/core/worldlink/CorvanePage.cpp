/*
 * Handles the Corvane Page menu command, which says up to two lines in the world through
 * SayInWorld. The first is the card's caption, padded with spaces and passed through Framed. The
 * second, only when a home page is set, is the download sentence as Said returns it followed by
 * the address. Without a home page the second line becomes a status note instead.
 */
#include "core/worldlink/CorvanePage.h"

#include <string>

#include "core/shell/Addresses.h"
#include "core/shell/Announcement.h"
#include "core/shell/Speech.h"
#include "core/shell/TextsPort.h"
#include "core/text/CardText.h"
#include "core/worldlink/Global.h"

namespace lexitile {

namespace {
const char* const kDownload =
    SAY_TEXT("Channel", "This host program may be downloaded from Corvane's Home Page at ");
const char* const kNoHomePage =
    CARD_TEXT("Card", "No home page set: Options > Home page and address");
}  // namespace

void CvpageClick(Card& card, Ports& ports) {
    std::string title = Framed(" " + card.caption + " ");
    SayInWorld(card, ports, title);
    // Without an address of the host's the line has nothing true to say.
    if (card.homePage.empty()) {
        NoteInStatus(card, kNoHomePage);
        return;
    }
    // The address is appended after Said, so it goes out exactly as the host set it.
    std::string where = Said(card, ports, kDownload) + card.homePage;
    SayInWorld(card, ports, where);
}

}  // namespace lexitile
