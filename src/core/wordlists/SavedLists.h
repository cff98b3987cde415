#pragma once

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// Saved word lists live beside the word list file, named by the host plus this extension.
inline constexpr const char* kListExtension = ".nlw";

// The keys the panel reacts to, by their key codes.
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyDelete = 46;

// Menu File > Word lists: each shows the panel filePict over the whole card in its mode (the
// caption of savewords: "Save", "Open" or "Delete") with a fresh file list. The window puts
// the keyboard focus into fname.
void SavelistClick(Card& card);
void OpenlistClick(Card& card);
void DeletewordsClick(Card& card);

// Fills filelist with the saved lists of the working folder and empties fname.
void RefreshFileList(Card& card);

// The panel's action button: saves, opens or deletes the list named in fname, by mode. A name
// that is not a plain file name of the working folder is refused. Ends with the file list and
// the word count refreshed.
void SavewordsClick(Card& card, Ports& ports);

// An entry of filelist was selected (click or arrow keys): its name goes into fname.
void FilelistClick(Card& card, Ports& ports);
// A double-click selects, and opens the list in mode "Open".
void FilelistDblClick(Card& card, Ports& ports);

// A key went down in filelist or fname. True when it ran the panel action (Delete in the list
// in mode "Delete"; Enter in fname in mode "Save", Delete there in mode "Delete").
bool FilelistKeyDown(Card& card, Ports& ports, int keyCode);
bool FnameKeyDown(Card& card, Ports& ports, int keyCode);

// The extension box cannot be changed: any change is undone at once.
void FileextChange(Card& card);

// "Done": hides the panel.
void ExitfilesaveClick(SavedListsPanelState& panel);

}  // namespace lexitile
