/*
 * Sends two lines to the world through SayInWorld, in order: the card's caption with a blank on
 * each side, passed through Framed, then the fixed download sentence with kHomePage appended.
 */
#include "core/shell/CorvanePage.h"

#include <string>

#include "core/shell/Addresses.h"
#include "core/shell/Announcement.h"
#include "core/worldlink/Global.h"

namespace lexitile {

namespace {
const char* const kDownload = "This host program may be downloaded from Corvane's Home Page at ";
}  // namespace

void CvpageClick(Card& card, Ports& ports) {
    std::string title = Framed(" " + card.caption + " ");
    SayInWorld(card, ports, title);
    std::string where = std::string(kDownload) + kHomePage;
    SayInWorld(card, ports, where);
}

}  // namespace lexitile
