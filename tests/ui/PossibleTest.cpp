// What a grid holds, on the card: the richness field, Random Word's kind, the Show items.
#include <QAction>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <algorithm>
#include <fstream>

#include "LoadedCard.h"
#include "core/possible/PossibleWords.h"
#include "core/worldlink/Global.h"
#include "engines/NuspellEngine.h"
#include "engines/PracticeWorld.h"
#include "support/ChooseInOrder.h"
#include "support/Dictionaries.h"

namespace {

// A card whose candidate words are a small list: seven words of STARTLING with T in the middle.
struct PossibleCard : LoadedCard {
    PossibleCard() {
        std::ofstream(folder.filePath("list.txt").toStdString())
            << "rant\nstart\ntart\ntint\nstint\nstarling\ntrast\nlatin\ntatt\nrain\n";
        window->ports().world = &world;
        window->ports().spell = &speller;
        window->ports().possible = &possible;
        lexitile::StartWorldLink(card, window->ports());
    }
    // Chooses a word of the list with its letters left in their order on the grid.
    void choose(const std::string& word) {
        lexitile::test::LettersInOrder(random);
        const auto& items = card.WordList.items();
        const int row =
            static_cast<int>(std::find(items.begin(), items.end(), word) - items.begin());
        auto* view = find<QListView>("WordList");
        view->scrollTo(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row, 0)).center());
    }
    lexitile::PracticeWorld world;
    lexitile::NuspellEngine& speller = lexitile::test::AmericanDictionary();
    lexitile::PossibleWords possible{{{folder.filePath("list.txt").toStdString()},
                                      folder.filePath("learnedwords.txt").toStdString()}};
};

}  // namespace

class PossibleTest : public QObject {
    Q_OBJECT
private slots:
    void theChosenWordsRichnessShowsBesideTheStatus();
    void randomWordsKindIsKeptInItsOwnFile();
};

// The candidate words are still being read when the word is chosen: the field says so, and
// shows the richness by itself once they are, while the status text stays as it was.
void PossibleTest::theChosenWordsRichnessShowsBesideTheStatus() {
    PossibleCard loaded;
    loaded.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(loaded.window.get()));
    const QString status = loaded.find<QLabel>("Panel1")->text();
    loaded.choose("startling");
    QCOMPARE(loaded.card.ThisWord, std::string("STARTLING"));
    auto* field = loaded.find<QLabel>("Panel2");
    QVERIFY(field);
    QTRY_COMPARE(field->toolTip(), QString("7 words, 50 points possible"));
    QCOMPARE(field->accessibleDescription(), field->toolTip());
    // What fits of it shows beside the status text, which keeps its room and stays whole.
    QVERIFY(field->toolTip().startsWith(QString(field->text()).remove(QChar(0x2026))));
    auto* panel = loaded.find<QLabel>("Panel1");
    QCOMPARE(panel->text(), status);
    QVERIFY2(panel->contentsRect().width() >= panel->fontMetrics().horizontalAdvance(status),
             qPrintable(QString("status %1 px wide, its text %2 px")
                            .arg(panel->contentsRect().width())
                            .arg(panel->fontMetrics().horizontalAdvance(status))));
}

void PossibleTest::randomWordsKindIsKeptInItsOwnFile() {
    PossibleCard loaded;
    loaded.trigger("randomrich");
    QVERIFY(loaded.find<QAction>("randomrich")->isChecked());
    QVERIFY(!loaded.find<QAction>("randomany")->isChecked());
    std::ifstream extras(loaded.card.settingsDir + "lexitile-extras.ini");
    std::string first;
    std::getline(extras, first);
    QCOMPARE(first, std::string("randomword=rich\r"));
    QVERIFY(!loaded.settingsSaved());  // the five-line settings file waits for the close
}

namespace {
[[maybe_unused]] const int kRegistered =
    registerUiTest([]() -> QObject* { return new PossibleTest; });
}

#include "PossibleTest.moc"
