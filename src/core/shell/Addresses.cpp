// The home page and the complaints address the host sets: see Addresses.h.
#include "core/shell/Addresses.h"

#include <optional>

#include "core/shell/ExtrasSettings.h"
#include "core/text/CardText.h"
#include "core/text/Trim.h"

namespace lexitile {

namespace {
const char* const kTitle = CARD_TEXT("Card", "Home page and address");
const char* const kAskHomePage = CARD_TEXT(
    "Card",
    "Where can players get this program? Said at the first round and by Corvane Page. Leave it "
    "empty to say nothing.");
const char* const kAskComplaints = CARD_TEXT(
    "Card",
    "Where may players write about a rejected word? Said with the rules. Leave it empty to say "
    "nothing.");
const char* const kSet = CARD_TEXT("Card", "Home page and address kept");
const char* const kNotKept = "They are set for this run, but could not be kept: ";
}  // namespace

// Drops bytes below 0x20 and DEL, then trims; bytes from 0x80 up stay, so UTF-8 letters survive. "
// a\tb\n" becomes "ab".
std::string CleanAddress(std::string_view typed) {
    std::string clean;
    for (const char c : typed) {
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            clean += c;
    }
    return Trim(clean);
}

// Both lines are asked, each filled in with what is set, before anything changes, so Cancel on the
// second leaves the first as it was. The new values are set before the write, so a failed write
// leaves them in effect for this run only. The status note comes only when the write succeeds.
void AddressesClick(Card& card, Ports& ports) {
    const std::optional<std::string> home =
        ports.dialogs.askText(kAskHomePage, kTitle, card.homePage);
    if (!home)
        return;
    const std::optional<std::string> complaints =
        ports.dialogs.askText(kAskComplaints, kTitle, card.complaintsAddress);
    if (!complaints)
        return;
    card.homePage = CleanAddress(*home);
    card.complaintsAddress = CleanAddress(*complaints);
    // WriteExtras gives back an empty string on success, or else the error text shown to the host.
    if (const std::string error = WriteExtras(card); !error.empty()) {
        ports.dialogs.information(kNotKept + error, "Oops");
        return;
    }
    NoteInStatus(card, kSet);
}

}  // namespace lexitile
