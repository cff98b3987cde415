#include "core/players/BanPanel.h"
#include "core/text/CardText.h"

#include <algorithm>

namespace lexitile {

namespace {
const char* const kBanCaption = CARD_TEXT("Card", "Click Avatar name to ban");
const char* const kUnbanCaption = CARD_TEXT("Card", "Click Avatar name to un-ban");

// In twips, from the card's outer size.
constexpr int kAvyListLeft = 30;
constexpr int kMasterAvyLabelHeight = 200;
constexpr int kAvyListMarginRight = 200;  // what the lists leave of the card's width
constexpr int kAvyListRoomBelow = 1000;   // kept under the lists for "Finished"
// "Finished" keeps its designed left and size; only its top follows the card.
constexpr int kCommand1Left = 600;
constexpr int kCommand1Width = 1515;
constexpr int kCommand1Height = 315;

enum class Mode { Ban, Unban };

// Both modes lay the panel over the card as it is now; only the caption and which list shows
// differ.
void layOut(Card& card, Mode mode) {
    const int width = card.width;
    const int height = card.height;
    card.AvyListPic = {true, 0, 0, width, height};

    const int listWidth = std::max(0, width - kAvyListMarginRight);
    const int listHeight = std::max(0, height - kMasterAvyLabelHeight - kAvyListRoomBelow);
    card.MasterAvyLabelPlace = {true, kAvyListLeft, 0, listWidth, kMasterAvyLabelHeight};
    card.MasterAvyLabelCaption = mode == Mode::Ban ? kBanCaption : kUnbanCaption;
    const PanelGeometry list{false, kAvyListLeft, kMasterAvyLabelHeight, listWidth, listHeight};
    card.MasterAvyListPlace = list;
    card.BannedPlace = list;
    card.MasterAvyListPlace.visible = mode == Mode::Ban;
    card.BannedPlace.visible = mode == Mode::Unban;
    card.Command1Place = {true, kCommand1Left, card.AvyListPic.height - kAvyListRoomBelow,
                          kCommand1Width, kCommand1Height};
    card.AvyListPicLaidOut = true;
}
}  // namespace

void BanClick(Card& card) {
    layOut(card, Mode::Ban);
}

void UnbanClick(Card& card) {
    layOut(card, Mode::Unban);
}

void Command1Click(BanPanelState& panel) {
    panel.AvyListPic.visible = false;
}

void AvyListPicClick(BanPanelState& panel) {
    panel.AvyListPic.visible = false;
}

}  // namespace lexitile
