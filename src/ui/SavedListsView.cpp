// The card's part for the saved word lists: see SavedListsView.h.
#include "ui/SavedListsView.h"

#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>

#include "core/text/CardText.h"
#include "core/wordlists/SavedLists.h"
#include "ui/CardControls.h"
#include "ui/CardDispatcher.h"
#include "ui/CardLook.h"
#include "ui/CardTexts.h"
#include "ui/PanelKeys.h"

using namespace cardlook;

SavedListsView::SavedListsView(lexitile::Card& card, CardDispatcher& dispatcher,
                               CardControls& controls, QWidget* client)
    : card_(card), dispatcher_(dispatcher), controls_(controls) {
    // Every handler below captures this, so the view must outlive the panel's widgets and the menu
    // items it adds.
    QWidget* files = controls_.overlay(client, "filePict", &card_.filePict, 3015, 4875);
    QListView* saved = controls_.list(files, "filelist", &card_.filelist, &lexitile::FilelistClick);
    saved->setAccessibleName(CardText(CARD_TEXT("Card", "Saved word lists")));
    place(saved, {120, 120, 2775, 3135});
    QObject::connect(saved, &QListView::doubleClicked, &dispatcher_,
                     [this](const QModelIndex& index) {
                         // Both steps run in one dispatcher call: the clicked row becomes the card
                         // list's selection before FilelistDblClick reads it.
                         dispatcher_.run([&] {
                             card_.filelist.setSelectedIndex(index.row());
                             lexitile::FilelistDblClick(card_, dispatcher_.ports());
                         });
                     });
    caption(files, "Label2", CARD_TEXT("Card", "Filename"), {120, 3360, 2775, 255}, kSmall, false,
            Qt::AlignLeft | Qt::AlignVCenter);

    name_ = controls_.typedText(files, "fname", &card_.fname);
    name_->setAccessibleName(CardText("Filename"));
    place(name_, {120, 3615, 2055, 285});
    QLineEdit* extension = controls_.text(files, "fileext", &card_.fileext);
    extension->setAccessibleName(CardText(CARD_TEXT("Card", "Extension")));
    // The extension field cannot be typed into; it changes only when the program sets it.
    extension->setReadOnly(true);
    place(extension, {2175, 3615, 720, 285});
    QObject::connect(extension, &QLineEdit::textChanged, &dispatcher_, [this] {
        // Changes made while the dispatcher reports syncing do not reach FileextChange.
        if (!dispatcher_.syncing())
            dispatcher_.run([this] { lexitile::FileextChange(card_); });
    });

    place(controls_.button(files, "savewords", &card_.savewords,
                           dispatcher_.runs(&lexitile::SavewordsClick)),
          {120, 4020, 1335, 315});
    place(controls_.button(files, "exitfilesave", CARD_TEXT("Card", "Done"),
                           dispatcher_.runs(&lexitile::ExitfilesaveClick)),
          {1560, 4020, 1335, 315});

    auto* keys = new PanelKeys(files, [this](QObject* target, int keyCode) {
        // One key filter serves both the name field and the list. Target tells them apart, and
        // anything other than the name field goes to FilelistKeyDown. acted is read straight after
        // run, so this relies on run calling the lambda before it returns.
        bool acted = false;
        dispatcher_.run([&] {
            acted = target == name_
                        ? lexitile::FnameKeyDown(card_, dispatcher_.ports(), keyCode)
                        : lexitile::FilelistKeyDown(card_, dispatcher_.ports(), keyCode);
        });
        return acted;
    });
    name_->installEventFilter(keys);
    saved->installEventFilter(keys);
}

void SavedListsView::addMenuItems(QMenu* wordLists) {
    // Each menu item shows the panel in its mode; the host types the name at once.
    const auto showIn = [this](void (*mode)(lexitile::Card&)) {
        return [this, mode] {
            dispatcher_.run([&] { mode(card_); });
            name_->setFocus();
        };
    };
    controls_.item(wordLists, "savelist", CARD_TEXT("Card", "Save Current Word List"),
                   showIn(&lexitile::SavelistClick));
    controls_.item(wordLists, "openlist", CARD_TEXT("Card", "Open Saved Word List"),
                   showIn(&lexitile::OpenlistClick));
    controls_.item(wordLists, "deletewords", CARD_TEXT("Card", "Delete Saved Word List(s)"),
                   showIn(&lexitile::DeletewordsClick));
}
