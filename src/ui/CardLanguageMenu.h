#pragma once

// Options > Card language: "As the desktop", English and each language the card is
// translated into, named in itself. The choice is kept in lexitile-extras.ini and shown from
// the next start, as the item says: the card's texts are made once, with the window.

#include <QObject>

#include "core/shell/Card.h"

class CardDispatcher;
class QMenu;

class CardLanguageMenu : public QObject {
    Q_OBJECT

public:
    CardLanguageMenu(lexitile::Card& card, CardDispatcher& dispatcher, QObject* parent);

    void addItems(QMenu* options);

private:
    void choose(const QString& code);
    void tick(QMenu* menu) const;

    lexitile::Card& card_;
    CardDispatcher& dispatcher_;
};
