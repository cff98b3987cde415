/*
 * Builds the texts of the host help window and of the About box, and keeps the card's record of
 * whether the help window is up. HelpText and BeyondHelpText only join constant pieces, so each
 * call returns the same string. HosthelpClick and HelpClosed change just two fields on the card,
 * helpLoaded and a count of show requests; neither draws anything. AboutClick is the one function
 * here that reaches outside, through a single information box on the dialogs port.
 */
#include "core/shell/HelpAndAbout.h"
#include "core/text/CardText.h"
#include "core/text/Lines.h"

#include <utility>
#include <vector>

namespace lexitile {

namespace {
// Each piece, and whether a line break follows it.
const std::pair<const char*, bool> kHelpPieces[] = {
    {"This program is designed to be simple and intuitive. ", false},
    {"It comes with a list of 9000 nine letter words and you may add to or delete from this "
     "list, or restore it at will. You may also create your own lists of words.",
     false},
    {" Note that the default list of 9000 words is taken from the WordOX Dictionary and though "
     "your spell checker may not like them, they are all genuine words.",
     true},
    {"You may get additional help / explanation of the various functions by enabling tooltips "
     "under 'Options'. This will cause an explanatory text box to appear when you hold the mouse "
     "pointer over any part of the card without clicking.",
     true},
    {"The only limitation that I know of, is the fact that you must have Microsoft Word "
     "installed. I have tested it with Windows 98 and Word 2000, but I cannot guarantee that it "
     "will work properly with other versions of either software: but it should. ",
     false},
    {"You can test the spell checker using the menu item 'Spelling / Test Spell Checker which "
     "will also tell you if you are using American or British English. ",
     true},
    {"To see the rules [on VZones] click 'Show / Rules'. ", true},
    {"Decide on how much time you want to give the players by slecting a number from 1 to 9 from "
     "the 'Time allowed' list. ",
     true},
    {"To start the game select a word either by clicking a word from the list or the 'Random "
     "Word' button. ",
     false},
    {"If you don't like the word, click again. If you don't like the way the letters have been "
     "jumbled, click the 'Rejumble' button. ",
     false},
    {"When you are happy with the word and the jumbling, click 'Show Word'. The letters will "
     "them be output to WA. ",
     false},
    {"If, for any reason, you need to show the letters again, click the 'Show Word Again' "
     "button. In any event, the letters will be displayed every minute as the clock ticks down "
     "and also when there are 10 seconds left. ",
     true},
    {"Collection of answers, word and spell checking happen automatically as does the "
     "calculation and output of the round scores. ",
     true},
    {"It's your choice whether to show the list of rejected / accepted words using the 'Show' "
     "menu. You may also show the cumulative scores at any time using the 'Show' button under "
     "the running totals. ",
     true},
    {"There is no predetermined number of rounds - you may continue for as many as you wish "
     "using the 'Scores so far' as your final winners list whenever the game is over. ",
     true},
    {"Under 'Show' you also have the option to randomly select playing avatars for spot [door] "
     "prizes. This is configured to select a different avatar each time. ",
     true},
    {"Most of - have fun!", false},
};

// What the card does beyond the help above, which keeps its words; a paragraph a line.
const char* const kBeyondHelp[] = {
    "WHAT THIS CARD DOES BEYOND THAT",
    "Spelling: words are judged by this computer's own spell checker and its English "
    "dictionaries. You do not need Microsoft Word.",
    "Practice world: a chat inside the card. Type a player's name and some words, choose 'ESP "
    "to host' and click Send. Computer players (0 to 8, set in the practice world) answer every "
    "round, now and then with a word that breaks a rule.",
    "A real chat (IRC): in the world window choose World: Chat network (IRC), fill in the "
    "server, your nick and the channel, and click Connect. Players send their words to your "
    "nick as private messages: /msg yournick words.",
    "Discord: make a bot in Discord's developer portal and invite it to your server (see the "
    "README), then choose World: Discord, paste the bot's token, click Connect and choose the "
    "channel. Players answer with /answer words: their words, or in a direct message to the "
    "bot; each is told at once, privately, how many words arrived.",
    "What was possible: choosing a word shows in the status bar how many words its grid holds. "
    "Options > Random Word picks a rich or a lean one; after a round, Show > What was possible "
    "tells the words nobody found.",
    "Results and seasons: every round is kept. File > Results... shows tonight, this season and "
    "all time; File > Save results page... writes a page to share; Options > New season... "
    "starts a fresh leaderboard.",
    "Home page and address: set them under Options so the players are told where to get the "
    "program and where to write about a rejected word; while they are not set, nothing is said "
    "of them.",
};

const char* const kAboutTitle = CARD_TEXT("Card", "About Lexitile");
// Not passed through CARD_TEXT like its neighbours; AboutClick appends it to the card's caption to
// form the About box's first line.
const char* const kLegalNotice = " - Copyright (c) 2026 the Lexitile developers.";
const char* const kLegalNoticeMore = CARD_TEXT(
    "Card", "This program comes with no warranty of any kind, to the extent permitted by law.");
const char* const kSupportNote =
    CARD_TEXT("Card",
              "For help, choose File > Help > Host help; the README beside the program says where "
              "its files are kept.");
const char* const kRequiresChecker = CARD_TEXT(
    "Card",
    "This program requires that you have Microsoft Word installed as it uses that software's "
    "spell checking capability.");
const char* const kTestedWhere = CARD_TEXT(
    "Card",
    "This program has been tested only in Dreamscape using Windows 98 and Word 2000. There is no "
    "guarantee that it will function properly in any other VZones world or withe any other "
    "version of Windows or Word.");
}  // namespace

// Pieces flagged false run straight on into the next one, each piece's own trailing blank serving
// as the separator; a CR LF follows only the flagged ones. So the first three pieces make one
// paragraph, and the text ends without a break because the last piece is flagged false.
std::string HelpText() {
    std::string text;
    // The pieces are appended in array order, so reordering the array reorders the help.
    for (const auto& [piece, lineBreak] : kHelpPieces) {
        text += piece;
        if (lineBreak)
            text += "\r\n";
    }
    return text;
}

// Copies the array of C strings into std::string values for JoinCrLf.
std::string BeyondHelpText() {
    std::string text =
        JoinCrLf(std::vector<std::string>(std::begin(kBeyondHelp), std::end(kBeyondHelp)));
    // This assumes JoinCrLf leaves a CR LF after the last line too; an empty array would make this
    // resize underflow, so kBeyondHelp must keep at least one entry.
    text.resize(text.size() - 2);  // no break after the last paragraph
    return text;
}

void HosthelpClick(Card& card) {
    // The counter grows on every click, even while the window is already loaded, so each repeated
    // request can be told apart from the last.
    card.helpLoaded = true;
    ++card.helpShowRequests;
}

void HelpClosed(Card& card) {
    // Only the flag is cleared; the request count keeps growing across windows.
    card.helpLoaded = false;
}

// Lines in order: the caption with the legal notice, the warranty sentence, the support note, a
// blank line, two more sentences, and a final empty string that adds a blank line at the end.
void AboutClick(Card& card, Ports& ports) {
    ports.dialogs.information(JoinLines({card.caption + kLegalNotice, kLegalNoticeMore,
                                         kSupportNote, "", kRequiresChecker, kTestedWhere, ""}),
                              kAboutTitle);
}

}  // namespace lexitile
