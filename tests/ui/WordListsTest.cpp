/*
 * Tests the word list controls of a loaded card: adding a word, saving the list as a file in the
 * card's working directory, opening a list by double-click, and deleting a list file with the
 * Delete key. Each test builds its own LoadedCard, drives widgets found by object name with QTest
 * clicks and keys or menu triggers by name, then checks the card's data, the list models and the
 * files on disk.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>

#include "LoadedCard.h"
#include "engines/NuspellEngine.h"
#include "support/Dictionaries.h"
#include "ui/Lexitile.h"

// Defined elsewhere in the test program; the registration at the end of this file hands it a
// factory for this test object.
int registerUiTest(QObject* (*make)());

namespace {

// Binary mode keeps "\r\n" exactly as given. The temporary stream is closed at the end of the
// statement, so the file is complete before the card looks for it.
void writeFile(const LoadedCard& loaded, const char* name, const char* bytes) {
    std::ofstream(loaded.card.workingDir / name, std::ios::binary) << bytes;
}

// visualRect is in viewport coordinates, so callers send the click to the view's viewport, not to
// the view.
QPoint rowCentre(QListView* view, int row) {
    return view->visualRect(view->model()->index(row, 0)).center();
}

}  // namespace

class WordListsTest : public QObject {
    Q_OBJECT
private slots:
    void addWordReachesTheCore();
    void savePanelCoversTheCardAndEnterSaves();
    void doubleClickOpensAList();
    void deleteKeyInTheListDeletesAList();
};

void WordListsTest::addWordReachesTheCore() {
    // After "quixotic" is refused, a second word is offered with spaces around it; the queued true
    // answer accepts the "Spell Check Error" box, so the word is added anyway and the list, its
    // model and the count label all grow by one to 9001.
    LoadedCard loaded(Outside{.spell = &lexitile::test::AmericanDictionary()});
    auto* toAdd = loaded.find<QLineEdit>("WordToAdd");
    auto* add = loaded.find<QPushButton>("AddWord");

    QTest::keyClicks(toAdd, "quixotic");
    add->click();
    QCOMPARE(loaded.dialogs.boxes.size(), std::size_t{1});
    QCOMPARE(loaded.dialogs.boxes[0].title, std::string("Can't you count???"));

    toAdd->clear();
    QTest::keyClicks(toAdd, " QZXWVBNMK ");
    loaded.dialogs.answers = {true};
    add->click();
    QCOMPARE(loaded.dialogs.boxes.size(), std::size_t{2});
    QCOMPARE(loaded.dialogs.boxes[1].title, std::string("Spell Check Error"));
    QCOMPARE(loaded.card.WordList.count(), 9001);
    QCOMPARE(loaded.find<QListView>("WordList")->model()->rowCount(), 9001);
    QCOMPARE(loaded.find<QLabel>("WordCount")->text(), QString("9001 words"));
    QCOMPARE(toAdd->text(), QString(" QZXWVBNMK "));
}

void WordListsTest::savePanelCoversTheCardAndEnterSaves() {
    LoadedCard loaded;
    QVERIFY(QTest::qWaitForWindowActive(loaded.window.get()));
    auto* panel = loaded.find<QWidget>("filePict");
    QVERIFY(!panel->isVisible());

    loaded.trigger("savelist");
    QVERIFY(panel->isVisible());
    QVERIFY(panel->geometry().contains(loaded.window->centralWidget()->rect()));
    QCOMPARE(loaded.find<QPushButton>("savewords")->text(), QString("Save"));
    auto* name = loaded.find<QLineEdit>("fname");
    QTRY_VERIFY(name->hasFocus());

    QTest::keyClicks(name, "spring");
    QTest::keyClick(name, Qt::Key_Return);
    const auto saved = loaded.card.workingDir / "spring.nlw";
    QVERIFY(std::filesystem::exists(saved));
    // 9000 words at 11 bytes each: a nine-letter word such as QUADRATIC plus "\r\n" is 9 + 2 = 11.
    QCOMPARE(std::filesystem::file_size(saved), std::uintmax_t{9000 * 11});
    // After a save the name box is emptied and the new file shows in the file list, but the panel
    // stays open until Done.
    QCOMPARE(name->text(), QString());
    QCOMPARE(loaded.find<QListView>("filelist")->model()->rowCount(), 1);
    QVERIFY(panel->isVisible());

    // The extension box keeps its text; Done hides the panel.
    QCOMPARE(loaded.find<QLineEdit>("fileext")->text(), QString(".nlw"));
    loaded.find<QPushButton>("exitfilesave")->click();
    QVERIFY(!panel->isVisible());
}

void WordListsTest::doubleClickOpensAList() {
    LoadedCard loaded;
    // Only "quadratic" is expected after opening: the upper-case word comes back in lower case,
    // and "short" is not kept.
    writeFile(loaded, "autumn.nlw", "QUADRATIC\r\nshort\r\n");
    loaded.trigger("openlist");
    auto* files = loaded.find<QListView>("filelist");
    QCOMPARE(files->model()->rowCount(), 1);
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, rowCentre(files, 0));
    QCOMPARE(loaded.find<QLineEdit>("fname")->text(), QString("autumn"));
    // A single click only copies the base name without ".nlw"; the double-click loads the list and
    // hides the panel.
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, rowCentre(files, 0));
    QCOMPARE(loaded.card.WordList.items(), std::vector<std::string>{"quadratic"});
    QCOMPARE(loaded.find<QListView>("WordList")->model()->rowCount(), 1);
    QCOMPARE(loaded.find<QLabel>("WordCount")->text(), QString("1 words"));
    QVERIFY(!loaded.find<QWidget>("filePict")->isVisible());
}

void WordListsTest::deleteKeyInTheListDeletesAList() {
    LoadedCard loaded;
    writeFile(loaded, "autumn.nlw", "quadratic\r\n");
    writeFile(loaded, "spring.nlw", "quadratic\r\n");
    auto* files = loaded.find<QListView>("filelist");
    // The same click on the second row and Delete key run in both modes; afterwards one file is
    // gone in total, autumn.nlw remains and one row is left.
    for (const char* mode : {"openlist", "deletewords"}) {
        loaded.trigger(mode);
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, rowCentre(files, 1));
        QTest::keyClick(files, Qt::Key_Delete);
    }
    QVERIFY(std::filesystem::exists(loaded.card.workingDir / "autumn.nlw"));
    QVERIFY(!std::filesystem::exists(loaded.card.workingDir / "spring.nlw"));
    QCOMPARE(files->model()->rowCount(), 1);
}

namespace {
[[maybe_unused]] const int kRegistered =
    registerUiTest([]() -> QObject* { return new WordListsTest; });
}

#include "WordListsTest.moc"
