// What a grid holds, on the card: the richness field, Random Word's kind, the Show items.
#include <QAction>
#include <QDeadlineTimer>
#include <QLabel>
#include <QListView>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "LoadedCard.h"
#include "core/possible/PossibleWords.h"
#include "core/text/LetterCase.h"
#include "engines/NuspellEngine.h"
#include "engines/PracticeWorld.h"
#include "support/ChooseInOrder.h"
#include "support/Dictionaries.h"

namespace {

const char* const kAmericanLarge = "/usr/share/dict/american-english-large";
const char* const kBritishLarge = "/usr/share/dict/british-english-large";

// Candidate words in a small list of their own: seven words of STARTLING with T in the middle;
// made before the card, as the program makes them.
struct SmallCandidates {
    SmallCandidates() {
        std::ofstream(own.filePath("list.txt").toStdString())
            << "rant\nstart\ntart\ntint\nstint\nstarling\ntrast\nlatin\ntatt\nrain\n";
    }
    QTemporaryDir own;
    lexitile::PracticeWorld world;
    lexitile::NuspellEngine& speller = lexitile::test::AmericanDictionary();
    lexitile::PossibleWords possible{
        {{own.filePath("list.txt").toStdString()}, own.filePath("learnedwords.txt").toStdString()}};
};

// A card whose candidate words are the small list.
struct PossibleCard : SmallCandidates, LoadedCard {
    PossibleCard()
        : LoadedCard(Outside{.world = &world, .spell = &speller, .possible = &possible}) {}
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
};

}  // namespace

class PossibleTest : public QObject {
    Q_OBJECT
private slots:
    void theChosenWordsRichnessShowsBesideTheStatus();
    void randomWordsKindIsKeptInItsOwnFile();
    void ratingTheListTellsTheBands();
    void ratingCancelledHalfwayLeavesTheListUnchanged();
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
    // What fits of it shows beside the status text, its number always whole ("7 words"); the
    // status text keeps its room, or gives way to that with its whole text in a tooltip.
    QVERIFY(field->toolTip().startsWith(field->text()));
    QVERIFY(field->text().startsWith("7 words"));
    auto* panel = loaded.find<QLabel>("Panel1");
    QCOMPARE(panel->accessibleName(), status);
    if (panel->text() == status) {
        QVERIFY2(panel->contentsRect().width() >= panel->fontMetrics().horizontalAdvance(status),
                 qPrintable(QString("status %1 px wide, its text %2 px")
                                .arg(panel->contentsRect().width())
                                .arg(panel->fontMetrics().horizontalAdvance(status))));
    } else {
        QVERIFY(panel->text().endsWith(QChar(0x2026)));
        QCOMPARE(panel->toolTip(), status);
    }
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

// Through the menu, in slices beside the card, to the box that tells the counts.
void PossibleTest::ratingTheListTellsTheBands() {
    PossibleCard loaded;
    loaded.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(loaded.window.get()));
    loaded.card.WordList.assign({"startling", "tartlings", "abc"});
    loaded.trigger("ratelist");
    QTRY_COMPARE(loaded.dialogs.boxes.size(), std::size_t{1});
    QCOMPARE(loaded.dialogs.boxes[0].title, std::string("Rate the word list"));
    QCOMPARE(loaded.dialogs.boxes[0].text,
             std::string("2 words rated by how many words their grids hold, each letter in the "
                         "middle in turn:\r60 or more: 0\r30 to 59: 0\r16 to 29: 0\r"
                         "15 or fewer: 2\rNot nine letters, not rated: 1\r"
                         "Nothing was taken off the list."));
    QVERIFY(!loaded.window->findChild<QProgressDialog*>("ratingprogress")->isVisible());
}

// The whole default list against the system's word lists takes long enough to stop halfway;
// the host goes on choosing words meanwhile.
void PossibleTest::ratingCancelledHalfwayLeavesTheListUnchanged() {
    if (!std::filesystem::exists(kAmericanLarge))
        QSKIP("wamerican-large is not installed");
    lexitile::PracticeWorld world;
    lexitile::PossibleWords possible{{{kAmericanLarge, kBritishLarge}, {}}};
    LoadedCard loaded(Outside{
        .world = &world, .spell = &lexitile::test::AmericanDictionary(), .possible = &possible});
    loaded.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(loaded.window.get()));
    const std::vector<std::string> before = loaded.card.WordList.items();
    QVERIFY(before.size() > 1000);

    loaded.trigger("ratelist");
    auto* progress = loaded.window->findChild<QProgressDialog*>("ratingprogress");
    QVERIFY(progress && progress->isVisible());
    QCOMPARE(progress->maximum(), static_cast<int>(before.size()));
    QVERIFY(!progress->frameGeometry().intersects(loaded.window->frameGeometry()));
    QDeadlineTimer deadline(120000);
    while (progress->value() < progress->maximum() / 4 && !deadline.hasExpired())
        QCoreApplication::processEvents();
    // The card still answers: a word chosen while the list is rated.
    auto* view = loaded.find<QListView>("WordList");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(2, 0)).center());
    QCOMPARE(loaded.card.ThisWord, lexitile::ToCapitals(before[2]));
    while (progress->value() < progress->maximum() / 2 && !deadline.hasExpired())
        QCoreApplication::processEvents();
    const int reached = progress->value();
    QVERIFY2(reached < progress->maximum(), "the rating ended before it could be cancelled");
    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);

    QVERIFY(!progress->isVisible());
    const int afterCancel = progress->value();
    QTest::qWait(300);
    QCOMPARE(progress->value(), afterCancel);  // no slice ran after the cancel
    QVERIFY(loaded.dialogs.boxes.empty());
    QCOMPARE(loaded.card.WordList.items(), before);
    QCOMPARE(loaded.card.ThisWord, lexitile::ToCapitals(before[2]));
    // The cancel is told where the host looks, though nothing changed.
    QCOMPARE(loaded.window->statusBar()->currentMessage(),
             QString("Rating stopped; the list is as it was"));
    // Asked again, it starts afresh.
    loaded.trigger("ratelist");
    QVERIFY(progress->isVisible());
    QVERIFY(progress->value() < reached);
    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
}

namespace {
[[maybe_unused]] const int kRegistered =
    registerUiTest([]() -> QObject* { return new PossibleTest; });
}

#include "PossibleTest.moc"
