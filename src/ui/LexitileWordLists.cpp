// The card's wiring for the word lists: editing, saved lists, spell-check tools.
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <functional>
#include <utility>

#include "core/spelling/SpellTools.h"
#include "core/wordlists/SavedLists.h"
#include "core/wordlists/WholeListCheck.h"
#include "core/wordlists/WordListEditing.h"
#include "ui/Lexitile.h"

namespace {

// Hands the keys the saved-list panel reacts to (Enter, Delete) to the core by their key
// codes; a key the core acted on goes no further.
class PanelKeys : public QObject {
public:
    using Handler = std::function<bool(QObject* target, int keyCode)>;

    // The parent owns the filter through Qt's object tree, so one filter can serve several watched
    // widgets for as long as that parent lives.
    PanelKeys(QObject* parent, Handler handler) : QObject(parent), handler_(std::move(handler)) {}

protected:
    // Returning true keeps the key from the watched widget, so only keys the handler reports as
    // acted on are swallowed; every other event, key releases included, passes through unchanged.
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
            // Qt reports the main Return key and the keypad Enter as different keys; both reach
            // the core as the same code.
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return handler_(target, lexitile::kKeyReturn);
            case Qt::Key_Delete:
                return handler_(target, lexitile::kKeyDelete);
            default:
                return false;
        }
    }

private:
    Handler handler_;
};

}  // namespace

void Lexitile::wireWordLists() {
    onClick("AddWord", &lexitile::AddWordClick);
    onClick("DeleteWord", &lexitile::DeleteWordClick);
    onClick("SPCHECK", &lexitile::SPCHECKClick);
    onTriggered("SpCkList", &lexitile::SpCkListClick);
    onTriggered("testsc", &lexitile::TestscClick);
    onTriggered("amer", &lexitile::AmerClick);
    onTriggered("brit", &lexitile::BritClick);

    auto* name = findChild<QLineEdit*>("fname");
    auto* files = findChild<QListView*>("filelist");
    // Each menu item shows the panel in its mode; the host types the name at once.
    const std::pair<const char*, void (*)(lexitile::Card&)> modes[] = {
        {"savelist", &lexitile::SavelistClick},
        {"openlist", &lexitile::OpenlistClick},
        {"deletewords", &lexitile::DeletewordsClick}};
    // Each lambda holds its own mode function by value, so each menu item runs only its own mode;
    // focus goes to the name field after run returns.
    for (const auto& [item, show] : modes) {
        connect(findChild<QAction*>(item), &QAction::triggered, this, [this, name, show] {
            run([&] { show(card_); });
            name->setFocus();
        });
    }
    onClick("savewords", &lexitile::SavewordsClick);
    connect(findChild<QPushButton*>("exitfilesave"), &QPushButton::clicked, this,
            [this] { run([this] { lexitile::ExitfilesaveClick(card_); }); });
    connect(findChild<QLineEdit*>("fileext"), &QLineEdit::textChanged, this, [this] {
        // While syncing_ is set, text changes never reach FileextChange, so only edits made
        // outside that state call the core.
        if (!syncing_)
            run([this] { lexitile::FileextChange(card_); });
    });

    onListClick(files, &card_.filelist, &lexitile::FilelistClick);
    connect(files, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        // The clicked row is written into the card's list selection first, so the core handler
        // works on the row that was double-clicked.
        run([&] {
            card_.filelist.setSelectedIndex(index.row());
            lexitile::FilelistDblClick(card_, ports_);
        });
    });

    // One filter serves both widgets, and the target picks the core handler: the name field goes
    // to FnameKeyDown, anything else to FilelistKeyDown. The result leaves run's callback through
    // the reference-captured acted and becomes the filter's answer.
    auto* keys = new PanelKeys(this, [this, name](QObject* target, int keyCode) {
        bool acted = false;
        run([&] {
            acted = target == name ? lexitile::FnameKeyDown(card_, ports_, keyCode)
                                   : lexitile::FilelistKeyDown(card_, ports_, keyCode);
        });
        return acted;
    });
    name->installEventFilter(keys);
    files->installEventFilter(keys);
}
