// The results window on the card: it opens beside the card, and a round kept while it is open
// shows in its tables and its chart without the host asking.
#include <QAbstractItemModel>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>

#include "LoadedCard.h"
#include "core/players/BanList.h"
#include "core/results/LeaderScope.h"
#include "core/results/ResultsPage.h"
#include "engines/PracticeWorld.h"
#include "engines/results/SqliteResultsStore.h"
#include "support/Dictionaries.h"
#include "support/StoredRounds.h"
#include "ui/QtDialogs.h"
#include "ui/ResultsWindow.h"
#include "ui/RoundWordsTab.h"

namespace {

// What the card is given, made before it as the program makes them: the practice world and
// a results file, in a folder of its own unless named.
struct ResultsOutside {
    explicit ResultsOutside(const QString& resultsFile)
        : store{
              (resultsFile.isEmpty() ? own.filePath("lexitile.sqlite") : resultsFile).toStdString(),
              0} {}
    QTemporaryDir own;
    lexitile::PracticeWorld world;
    lexitile::SqliteResultsStore store;
};

// A loaded card in the practice world, keeping its rounds in a results file.
struct ResultsCard : ResultsOutside, LoadedCard {
    // Keeps its rounds in `resultsFile`, or in a file of its own.
    explicit ResultsCard(const QString& resultsFile = {})
        : ResultsOutside(resultsFile),
          LoadedCard(Outside{
              .world = &world, .spell = &lexitile::test::AmericanDictionary(), .results = &store}) {
        card.Host = "Host";  // known already: the round start does not wait for the world
    }
    // A round of the list's first word, answered by Ann with the word itself; and, when asked,
    // with its nine letters backwards, which pass the grid's rules but no spell checker.
    void playRound(bool alsoBackwards = false) {
        auto* view = find<QListView>("WordList");
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(0, 0)).center());
        find<QPushButton>("ShowWord")->click();
        backwards.assign(card.ThisWord.rbegin(), card.ThisWord.rend());
        for (char& c : backwards)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        world.esp("Ann", card.ThisWord + (alsoBackwards ? " " + backwards : ""));
        clock.advance(5 * 60 + 3);
        QMetaObject::invokeMethod(window->roundTimer(), "timeout", Qt::DirectConnection);
        QTRY_COMPARE(card.RoundInProgress, -1);
    }
    std::string backwards;
};

}  // namespace

class ResultsTest : public QObject {
    Q_OBJECT
private slots:
    void theWindowOpensBesideTheCardAndFollowsTheRounds();
    void theWindowAndThePageAgreeOnTonightAfterARestart();
    void theChartSaysSoBeforeTheFirstRoundAndNamesEveryLine();
    void namesAreShownAsWritten();
    void unusableResultsHaveNothingToShow();
    void aWordAcceptedFromTheRoundsWordsCorrectsTheRound();
    void theWindowNamesARoundsLanguageAndFiltersByIt();
};

void ResultsTest::theWindowOpensBesideTheCardAndFollowsTheRounds() {
    ResultsCard loaded;
    loaded.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(loaded.window.get()));
    loaded.trigger("results");
    auto* results = loaded.window->findChild<ResultsWindow*>("ResultsWindow");
    QVERIFY(results && results->isVisible());
    QVERIFY(!results->frameGeometry().intersects(loaded.window->frameGeometry()));
    QAbstractItemModel* tonight = results->table(lexitile::LeaderScope::Tonight)->model();
    QCOMPARE(tonight->rowCount(), 0);

    loaded.playRound();
    QVERIFY(results->isVisible());
    QCOMPARE(tonight->rowCount(), 1);
    QCOMPARE(tonight->data(tonight->index(0, 1)).toString(), QString("Ann"));
    QCOMPARE(tonight->data(tonight->index(0, 2)).toInt(), 20);
    QCOMPARE(results->chart()->chart()->series().size(), 1);

    loaded.playRound();
    QCOMPARE(tonight->data(tonight->index(0, 2)).toInt(), 40);
    QCOMPARE(tonight->data(tonight->index(0, 3)).toInt(), 2);

    // The host bans Ann: the open window leaves her out at once.
    loaded.card.MasterAvyList.setSelectedIndex(0);
    loaded.dialogs.answers = {true};
    lexitile::test::FakeEventPump pump{loaded.clock};
    lexitile::Ports ports{loaded.dialogs, loaded.clock, loaded.random, pump};
    loaded.window->run([&] { lexitile::MasterAvyListClick(loaded.card, ports); });
    QVERIFY(loaded.card.Banned.items() == std::vector<std::string>{"Ann"});
    QCOMPARE(tonight->rowCount(), 0);
}

// The window opened again after the program restarts shows the same tonight as before, and
// as the page made from the same file.
void ResultsTest::theWindowAndThePageAgreeOnTonightAfterARestart() {
    QTemporaryDir shared;
    const QString file = shared.filePath("lexitile.sqlite");
    std::vector<lexitile::RoundRecord> before;
    {
        ResultsCard loaded(file);
        loaded.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(loaded.window.get()));
        loaded.playRound();
        loaded.playRound();
        before = loaded.store.tonight();
        QCOMPARE(before.size(), std::size_t{2});
    }
    ResultsCard restarted(file);
    restarted.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(restarted.window.get()));
    restarted.trigger("results");
    auto* results = restarted.window->findChild<ResultsWindow*>("ResultsWindow");
    QVERIFY(results);
    QAbstractItemModel* tonight = results->table(lexitile::LeaderScope::Tonight)->model();
    QCOMPARE(tonight->rowCount(), 1);
    QCOMPARE(tonight->data(tonight->index(0, 2)).toInt(), 40);
    QCOMPARE(tonight->data(tonight->index(0, 3)).toInt(), 2);
    QCOMPARE(results->tabs()->tabText(1), QString("This season: Season 1"));

    const std::filesystem::path page = restarted.folder.filePath("page.html").toStdString();
    QVERIFY(!lexitile::SaveResultsPage(restarted.store, page, std::nullopt, restarted.card.Banned));
    std::ifstream in(page);
    const std::string html{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    QVERIFY(html.find("<caption>Round 1 (") != std::string::npos);
    QVERIFY(html.find("<caption>Round 2 (") != std::string::npos);
    QVERIFY(html.find("<td>Ann</td><td class=\"n\">40</td><td class=\"n\">2</td>") !=
            std::string::npos);
}

void ResultsTest::theChartSaysSoBeforeTheFirstRoundAndNamesEveryLine() {
    lexitile::test::StoredRounds stored;
    lexitile::WorkingList banned;
    ResultsWindow empty(stored, banned);
    empty.tabs()->setCurrentIndex(3);
    empty.show();
    QVERIFY(QTest::qWaitForWindowExposed(&empty));
    QVERIFY(empty.noRounds()->isVisible());
    QCOMPARE(empty.noRounds()->text(), QString("No rounds yet"));
    QVERIFY(!empty.chart()->isVisible());

    // Twelve players in two rounds: the best ten drawn, each named in the legend.
    lexitile::RoundRecord round;
    for (int p = 0; p < 12; ++p)
        round.players.push_back({"Player" + std::to_string(p), 60 - p, "", 0, {}});
    stored.rounds = {round, round};
    empty.refresh();
    QVERIFY(!empty.noRounds()->isVisible());
    QVERIFY(empty.chart()->isVisible());
    QCOMPARE(empty.others()->text(), QString("and 2 others"));
    const QList<QAbstractSeries*> series = empty.chart()->chart()->series();
    QCOMPARE(series.size(), 10);
    QStringList names;
    for (QAbstractSeries* one : series) {
        names << one->name();
        for (QLegendMarker* marker : empty.chart()->chart()->legend()->markers(one))
            QVERIFY(marker->isVisible());
    }
    QVERIFY(names.contains("Player0 120"));
    QVERIFY(names.contains("Player9 102"));
    QVERIFY(!names.contains("Player10 100"));
    auto* points = qobject_cast<QValueAxis*>(empty.chart()->chart()->axes(Qt::Vertical).value(0));
    QVERIFY(points);
    QCOMPARE(points->max(), 120.0);
    QCOMPARE(points->tickCount(), 7);  // 0, 20, ... 120
}

// A name that looks like markup is shown as written: in the chart's legend and in a box.
void ResultsTest::namesAreShownAsWritten() {
    lexitile::test::StoredRounds stored;
    lexitile::WorkingList banned;
    ResultsWindow window(stored, banned);
    window.tabs()->setCurrentIndex(3);
    lexitile::RoundRecord round;
    round.players = {{"<b>Bob</b>", 9, "", 0, {}}, {"Ann & Co", 5, "", 0, {}}};
    stored.rounds = {round};
    window.refresh();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList drawn;
    for (QGraphicsItem* item : window.chart()->scene()->items()) {
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            drawn << text->toPlainText();
    }
    QVERIFY2(drawn.contains("<b>Bob</b> 9"), qPrintable(drawn.join(" | ")));
    QVERIFY2(drawn.contains("Ann & Co 5"), qPrintable(drawn.join(" | ")));

    QtDialogs boxes;
    Qt::TextFormat format = Qt::AutoText;
    std::function<void()> answer = [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            format = box->textFormat();
            box->button(QMessageBox::Ok)->click();
        } else {
            QTimer::singleShot(10, answer);
        }
    };
    QTimer::singleShot(10, answer);
    boxes.information("Ban <b>Bob</b>?", "Lexitile");
    QCOMPARE(format, Qt::PlainText);
}

// Results found unusable at start (a read-only folder): the window is not opened empty, the
// host is told there is nothing to show.
void ResultsTest::unusableResultsHaveNothingToShow() {
    lexitile::test::StoredRounds stored;
    stored.unavailable = true;
    LoadedCard loaded(Outside{.results = &stored});
    loaded.trigger("results");
    QVERIFY(!loaded.window->findChild<ResultsWindow*>("ResultsWindow"));
    QCOMPARE(loaded.dialogs.boxes.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(loaded.dialogs.boxes[0].text),
             QString("The results could not be opened; there is nothing to show."));
}

// The host accepts a word from the round's words and corrects the round: the list is saved,
// the round and the season change in the file, "Scores so far" follows, the players hear it.
void ResultsTest::aWordAcceptedFromTheRoundsWordsCorrectsTheRound() {
    ResultsCard loaded;
    loaded.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(loaded.window.get()));
    loaded.trigger("results");
    loaded.playRound();
    loaded.playRound(true);
    const std::string& backwards = loaded.backwards;
    auto* results = loaded.window->findChild<ResultsWindow*>("ResultsWindow");
    QVERIFY(results);
    RoundWordsTab* tab = results->roundWords();
    QVERIFY(tab);
    QCOMPARE(tab->rounds()->count(), 2);
    QVERIFY(tab->rounds()->currentText().startsWith("Round 2 "));
    QTableWidget* words = tab->words();
    int row = -1;
    for (int r = 0; r < words->rowCount(); ++r)
        if (words->item(r, 1)->text().toStdString() == backwards)
            row = r;
    QVERIFY(row >= 0);
    QCOMPARE(words->item(row, 2)->text(), QString("misspelled"));
    QVERIFY(!tab->button(lexitile::HouseChoice::Accept)->isEnabled());
    words->selectRow(row);
    tab->button(lexitile::HouseChoice::Accept)->click();
    QCOMPARE(words->item(row, 4)->text(), QString("accepted"));
    QVERIFY(loaded.card.house.accepted.contains(backwards));

    QVERIFY(tab->sayInChat()->isChecked());
    tab->correctButton()->click();
    const lexitile::RoundRecord round =
        *loaded.store.findRound(loaded.store.latestRounds(1).at(0).id);
    QCOMPARE(round.players.at(0).points, 29);
    QCOMPARE(loaded.card.totals.at(0).points, 49LL);
    QCOMPARE(loaded.card.RoundScore.items(), std::vector<std::string>{"Ann: 29"});
    QAbstractItemModel* season = results->table(lexitile::LeaderScope::Season)->model();
    QCOMPARE(season->data(season->index(0, 2)).toInt(), 49);
    const auto& lines = loaded.world.lines();
    QVERIFY(std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
                return line.find("Correction, round 2: Ann 29 points (was 20)") !=
                       std::string::npos;
            }) != lines.end());
    // The table shows the round as corrected.
    for (int r = 0; r < tab->words()->rowCount(); ++r)
        if (tab->words()->item(r, 1)->text().toStdString() == backwards)
            QCOMPARE(tab->words()->item(r, 2)->text(), QString("accepted"));
}

// A round played in German names its language among the rounds to correct, and the
// leaderboards count one language's rounds when the host chooses it.
void ResultsTest::theWindowNamesARoundsLanguageAndFiltersByIt() {
    ResultsCard loaded;
    loaded.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(loaded.window.get()));
    loaded.playRound();
    lexitile::RoundRecord german = loaded.store.tonight().at(0);
    german.number = 2;
    german.word = "ABBLÄTTRE";
    german.language = "de";
    german.players = {{"Jörg", 20, "Jörg: abblättre", 0, {{"abblättre", "accepted", 20}}}};
    QCOMPARE(loaded.store.keepRound(german), std::nullopt);
    loaded.trigger("results");
    auto* results = loaded.window->findChild<ResultsWindow*>("ResultsWindow");
    QVERIFY(results && results->roundWords());
    QComboBox* rounds = results->roundWords()->rounds();
    QCOMPARE(rounds->count(), 2);
    QVERIFY(rounds->itemText(0).startsWith(
        QString::fromUtf8("Round 2 \u00B7 ABBLÄTTRE (Deutsch) \u00B7 ")));
    QVERIFY(!rounds->itemText(1).contains('('));

    QAbstractItemModel* tonight = results->table(lexitile::LeaderScope::Tonight)->model();
    QAbstractItemModel* season = results->table(lexitile::LeaderScope::Season)->model();
    QCOMPARE(tonight->rowCount(), 2);
    const auto namesIn = [](QAbstractItemModel* model) {
        QStringList names;
        for (int r = 0; r < model->rowCount(); ++r)
            names << model->data(model->index(r, 1)).toString();
        return names;
    };
    QComboBox* language = results->language();
    QCOMPARE(language->currentText(), QString("Every language"));
    language->setCurrentIndex(language->findText("Deutsch"));
    QCOMPARE(namesIn(tonight), QStringList{QString::fromUtf8("Jörg")});
    QCOMPARE(namesIn(season), QStringList{QString::fromUtf8("Jörg")});
    language->setCurrentIndex(language->findText("English (US)"));
    QCOMPARE(namesIn(season), QStringList{"Ann"});
    language->setCurrentIndex(language->findText("Français"));
    QCOMPARE(tonight->rowCount(), 0);
    // A round kept meanwhile shows under the language chosen.
    language->setCurrentIndex(language->findText("Deutsch"));
    loaded.playRound();
    QCOMPARE(namesIn(tonight), QStringList{QString::fromUtf8("Jörg")});
    language->setCurrentIndex(0);
    QCOMPARE(tonight->rowCount(), 2);
    QCOMPARE(namesIn(tonight).count("Ann"), 1);
}

namespace {
[[maybe_unused]] const int kRegistered =
    registerUiTest([]() -> QObject* { return new ResultsTest; });
}

#include "ResultsTest.moc"
