// The card's part for the word list: see WordListsView.h.
#include "ui/WordListsView.h"

#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>

#include "core/game/ChoosingWords.h"
#include "core/rounds/WordChoice.h"
#include "core/spelling/SpellEngine.h"
#include "core/spelling/SpellTools.h"
#include "core/text/CardText.h"
#include "core/text/LetterCase.h"
#include "core/wordlists/DefaultWordList.h"
#include "core/wordlists/WholeListCheck.h"
#include "core/wordlists/WordListEditing.h"
#include "ui/CardControls.h"
#include "ui/CardDispatcher.h"
#include "ui/CardLabel.h"
#include "ui/CardLook.h"
#include "ui/CardTexts.h"
#include "ui/WorkingListModel.h"

using namespace cardlook;

// Builds the list panel; each control is bound to a Card field and to a core click handler that
// the dispatcher runs.
WordListsView::WordListsView(lexitile::Card& card, CardDispatcher& dispatcher,
                             CardControls& controls, QWidget* client)
    : card_(card), dispatcher_(dispatcher), controls_(controls) {
    QWidget* picture = panel(client, "Picture3", {0, 1800, 3015, 1515}, kLightGreen);
    QListView* words =
        controls_.list(picture, "WordList", &card_.WordList, &lexitile::WordListClick);
    words->setAccessibleName(CardText(CARD_TEXT("Card", "Word list")));
    words_ = words;
    // A list of another language holds tiles ("dechaumer"); the host reads its words as the
    // language writes them ("déchaumer"), in the entry's own case.
    if (auto* model = qobject_cast<WorkingListModel*>(words->model())) {
        // Example: the stored entry "DECHAUMER" lowers to the tiles "dechaumer". If the engine
        // writes that as "déchaumer", the all-capitals entry is shown as ToCapitals of the written
        // form. An entry not all in capitals gets the written form as returned.
        model->setShownAs([this](const std::string& entry) {
            // Read on every draw rather than once here, so a spell engine that appears in the
            // ports later is used, and a missing one is tolerated.
            lexitile::SpellEngine* spell = dispatcher_.ports().spell;
            // Without an engine, or in English, the entry is shown as stored.
            if (!spell || card_.language->isEnglish())
                return entry;
            const std::string tiles = lexitile::ToSmallLetters(entry);
            const std::string written = spell->writtenAs(tiles);
            // The engine knows no other spelling for these tiles, so the stored entry, in its own
            // case, is kept.
            if (written == tiles)
                return entry;
            return entry == lexitile::ToCapitals(entry) ? lexitile::ToCapitals(written) : written;
        });
    }
    place(words, {0, 0, 1395, 1425});
    useFont(words, kSmall, true);

    place(controls_.button(picture, "RandomWord", &card_.RandomWord,
                           dispatcher_.runs(&lexitile::RandomWordClick)),
          {1500, 60, 1335, 275});
    place(controls_.button(picture, "DeleteWord", &card_.DeleteWord,
                           dispatcher_.runs(&lexitile::DeleteWordClick)),
          {1500, 360, 1335, 275});
    place(controls_.button(picture, "AddWord", &card_.AddWord,
                           dispatcher_.runs(&lexitile::AddWordClick)),
          {1500, 660, 1335, 275});
    wordToAdd_ = controls_.typedText(picture, "WordToAdd", &card_.WordToAdd);
    wordToAdd_->setAccessibleName(CardText(CARD_TEXT("Card", "Word to add")));
    place(wordToAdd_, {1500, 960, 1335, 285});
    CardLabel* count = controls_.label(picture, "WordCount", &card_.WordCount);
    count->setAccessibleName(CardText(CARD_TEXT("Card", "Word count")));
    // The widest text the count label is sized for.
    setWidest(count, QStringLiteral("99999 words"));
    place(count, {1500, 1260, 1335, 195});
}

void WordListsView::addRestoreItem(QMenu* wordLists) {
    controls_.item(wordLists, "restoredefault", CARD_TEXT("Card", "Restore Default Word List"),
                   dispatcher_.runs(&lexitile::RestoreDefaultClick));
}

void WordListsView::addSpellItems(QMenu* spell) {
    controls_.item(spell, "testsc", CARD_TEXT("Card", "Test Spell Checker"),
                   dispatcher_.runs(&lexitile::TestscClick));
    // Both Say items are kept so that sync can relabel or hide them when the language changes.
    sayFirst_ = controls_.item(spell, "amer", CARD_TEXT("Card", "Say 'Using American'"),
                               dispatcher_.runs(&lexitile::AmerClick));
    saySecond_ = controls_.item(spell, "brit", CARD_TEXT("Card", "Say 'Using British'"),
                                dispatcher_.runs(&lexitile::BritClick));
    controls_.item(spell, "SpCkList",
                   CARD_TEXT("Card", "Spell check current list and remove rejected words"),
                   dispatcher_.runs(&lexitile::SpCkListClick));
}

// Called repeatedly, so each step compares with what it last showed and acts only on a change.
void WordListsView::sync() {
    // The language's words may have been read since the entries were last drawn: draw them as
    // it writes them now. A few rows; English draws its entries as they stand.
    if (!card_.language->isEnglish())
        words_->viewport()->update();
    // Each new value of card_.focusWordToAdd counts as one request. Comparing it with the last
    // value seen moves the focus once per request, not at every sync.
    if (shownFocusRequests_ != card_.focusWordToAdd) {
        shownFocusRequests_ = card_.focusWordToAdd;
        wordToAdd_->setFocus();
    }
    // sayFirst_ is null until addSpellItems has run. The captions are recomputed only when the
    // language object itself changes, compared by address.
    if (sayFirst_ && shownLanguage_ != card_.language) {
        shownLanguage_ = card_.language;
        for (QAction* item : {sayFirst_, saySecond_}) {
            // The second argument is true only for saySecond_. An empty caption hides that item.
            const std::string caption =
                lexitile::SayUsingCaption(*card_.language, item == saySecond_);
            item->setText(CardText(caption));
            item->setVisible(!caption.empty());
        }
    }
}
