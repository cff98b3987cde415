// The results window on the card: it opens beside the card, and a round kept while it is open
// shows in its tables and its chart without the host asking.
#include <QAbstractItemModel>
#include <QChart>
#include <QChartView>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "LoadedCard.h"
#include "core/results/LeaderScope.h"
#include "core/worldlink/Global.h"
#include "engines/PracticeWorld.h"
#include "engines/results/SqliteResultsStore.h"
#include "support/Dictionaries.h"
#include "ui/ResultsWindow.h"

namespace {

// A loaded card in the practice world, keeping its rounds in a results file of its folder.
struct ResultsCard : LoadedCard {
    ResultsCard() {
        window->ports().world = &world;
        window->ports().spell = &lexitile::test::AmericanDictionary();
        window->ports().results = &store;
        lexitile::StartWorldLink(card, window->ports());
        card.Host = "Host";  // known already: the round start does not wait for the world
    }
    // A round of the list's first word, answered by Ann with the word itself.
    void playRound() {
        auto* view = find<QListView>("WordList");
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(0, 0)).center());
        find<QPushButton>("ShowWord")->click();
        world.esp("Ann", card.ThisWord);
        clock.advance(5 * 60 + 3);
        QMetaObject::invokeMethod(window->roundTimer(), "timeout", Qt::DirectConnection);
        QTRY_COMPARE(card.RoundInProgress, -1);
    }
    lexitile::PracticeWorld world;
    lexitile::SqliteResultsStore store{folder.filePath("lexitile.sqlite").toStdString(), 0};
};

}  // namespace

class ResultsTest : public QObject {
    Q_OBJECT
private slots:
    void theWindowOpensBesideTheCardAndFollowsTheRounds();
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
}

namespace {
[[maybe_unused]] const int kRegistered =
    registerUiTest([]() -> QObject* { return new ResultsTest; });
}

#include "ResultsTest.moc"
