#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/results/ResultsStore.h"
#include "core/rules/HouseVerdicts.h"
#include "core/wordlists/HouseLists.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

// The results window's tab of a kept round's words: the rounds kept, newest first, to choose
// from (the last round at first); each word with who sent it, its verdict, its points and
// what the house lists say of it now. The host gives a word its verdict from now on (a
// right-click menu, and the same as buttons for the keyboard) and corrects the round with the
// lists as they are, saying it in the chat or not. It acts only through the card's view.
class RoundWordsTab : public QWidget {
public:
    struct Actions {
        std::function<void(const std::string& word, lexitile::HouseChoice choice)> choose;
        std::function<void(const lexitile::RoundRecord& round, bool sayInChat)> correct;
    };

    // How many kept rounds the list offers.
    static constexpr std::size_t kRoundsListed = 200;

    RoundWordsTab(lexitile::ResultsStore& store, const lexitile::HouseVerdicts& house,
                  Actions actions, QWidget* parent = nullptr);

    // Reads the rounds again; the round shown stays, or the newest when the newest was shown.
    void refresh();

    QComboBox* rounds() const { return rounds_; }
    QTableWidget* words() const { return words_; }
    QPushButton* button(lexitile::HouseChoice choice) const;
    QPushButton* correctButton() const { return correct_; }
    QCheckBox* sayInChat() const { return say_; }

private:
    void showRound();
    void showHouse();
    void chooseForSelected(lexitile::HouseChoice choice);
    void menuAt(const QPoint& at);
    std::string selectedWord() const;
    void followSelection();

    lexitile::ResultsStore& store_;
    const lexitile::HouseVerdicts& house_;
    Actions actions_;
    std::vector<lexitile::RoundRecord> listed_;
    lexitile::RoundRecord shown_;
    QComboBox* rounds_;
    QTableWidget* words_;
    QPushButton* accept_;
    QPushButton* refuse_;
    QPushButton* takeOff_;
    QPushButton* correct_;
    QCheckBox* say_;
};
