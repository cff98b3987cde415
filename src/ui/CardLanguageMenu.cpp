// Options > Card language: see CardLanguageMenu.h.
#include "ui/CardLanguageMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "core/shell/ExtrasSettings.h"
#include "ui/CardDispatcher.h"
#include "ui/CardLanguage.h"

namespace {
// The property on each menu item that holds its language code; it is empty for the desktop's
// language.
const char* const kCodeProperty = "cardLanguage";
}  // namespace

CardLanguageMenu::CardLanguageMenu(lexitile::Card& card, CardDispatcher& dispatcher,
                                   QObject* parent)
    : QObject(parent), card_(card), dispatcher_(dispatcher) {}

void CardLanguageMenu::addItems(QMenu* options) {
    QMenu* menu = options->addMenu(tr("Card language (from the next start)"));
    menu->setObjectName("cardlanguage");
    // The action group makes the items exclusive, so checking one unchecks the rest.
    auto* group = new QActionGroup(menu);
    const auto add = [&](const QString& code, const QString& name) {
        QAction* item = menu->addAction(name);
        item->setObjectName(QStringLiteral("cardlanguage_") +
                            (code.isEmpty() ? QStringLiteral("desktop") : code));
        item->setProperty(kCodeProperty, code);
        item->setCheckable(true);
        group->addAction(item);
        // The code is captured by value, so each item passes its own language to choose().
        connect(item, &QAction::triggered, this, [this, code] { choose(code); });
    };
    add(QString(), tr("As the desktop"));
    for (const CardLanguage::Choice& choice : CardLanguage::Choices())
        add(choice.code, choice.name);
    // The choice is read at start-up, after the menus are made.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { tick(menu); });
}

void CardLanguageMenu::choose(const QString& code) {
    // Runs through the dispatcher's gate like any handler, so the widgets catch up afterwards.
    // Capturing code by reference holds because run() calls the lambda before it returns.
    dispatcher_.run([this, &code] {
        card_.cardLanguage = code.toStdString();
        // Kept for the next start; a file that cannot be written loses only this choice.
        lexitile::WriteExtras(card_);
    });
}

void CardLanguageMenu::tick(QMenu* menu) const {
    // Checks the item whose code equals the card's stored choice; a stored code that matches no
    // item leaves none checked.
    const QString chosen = QString::fromStdString(card_.cardLanguage);
    for (QAction* item : menu->actions())
        item->setChecked(item->property(kCodeProperty).toString() == chosen);
}
