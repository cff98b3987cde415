// The card at each size: every caption fits in the font used, the proportions hold, the score
// boards never scroll sideways, the richness shows its number whole; and the windows the card
// opens go to free room and come back where the host put them.
#include <QAbstractButton>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>
#include <fstream>
#include <optional>
#include <sstream>

#include "LoadedCard.h"
#include "core/shell/ExtrasSettings.h"
#include "support/CaseName.h"
#include "ui/CardFit.h"
#include "ui/CardLanguage.h"
#include "ui/CardLook.h"
#include "ui/FreeRoom.h"
#include "ui/Twips.h"
#include "ui/WindowPlaces.h"

namespace {

struct Size {
    const char* item;
    lexitile::CardSize size;
    double factor;
};
const Size kSizes[] = {{"sizeclassic", lexitile::CardSize::Classic, 1.0},
                       {"sizelarge", lexitile::CardSize::Large, 1.5},
                       {"sizelarger", lexitile::CardSize::Larger, 2.0}};

}  // namespace

class CardSizeTest : public QObject {
    Q_OBJECT
private slots:
    void fitFactorIsWhatTheTightestCaptionNeeds_data();
    void fitFactorIsWhatTheTightestCaptionNeeds();
    void everyCaptionFitsAtEverySize_data();
    void everyCaptionFitsAtEverySize();
    void scoreBoardsNeverScrollSideways();
    void theStatusTextComesFirstAndTheRichnessTakesTheRest_data();
    void theStatusTextComesFirstAndTheRichnessTakesTheRest();
    void windowsOpenInFreeRoom_data();
    void windowsOpenInFreeRoom();
    void aWindowWithoutFreeRoomCoversNoControls();
    void aWindowComesBackWhereItWasWhileThatIsOnAScreen();
};

void CardSizeTest::fitFactorIsWhatTheTightestCaptionNeeds_data() {
    QTest::addColumn<QList<QSize>>("needGive");  // needed, given, needed, given, ...
    QTest::addColumn<double>("factor");
    QTest::newRow("none") << QList<QSize>{} << 1.0;
    QTest::newRow("all fit: never smaller")
        << QList<QSize>{{50, 10}, {100, 20}, {30, 15}, {30, 15}} << 1.0;
    QTest::newRow("the widest decides")
        << QList<QSize>{{120, 10}, {100, 20}, {90, 10}, {60, 20}} << 1.5;
    QTest::newRow("a tall font decides") << QList<QSize>{{50, 26}, {100, 20}} << 1.3;
    QTest::newRow("an empty place is skipped") << QList<QSize>{{50, 26}, {0, 0}} << 1.0;
}

void CardSizeTest::fitFactorIsWhatTheTightestCaptionNeeds() {
    QFETCH(QList<QSize>, needGive);
    QFETCH(double, factor);
    std::vector<CaptionRoom> rooms;
    for (int i = 0; i + 1 < needGive.size(); i += 2)
        rooms.push_back({needGive[i], needGive[i + 1]});
    QCOMPARE(FitFactor(rooms), factor);
}

void CardSizeTest::everyCaptionFitsAtEverySize_data() {
    QTest::addColumn<QString>("language");  // of the card's own texts
    QTest::newRow("English") << QString();
    for (const CardLanguage::Choice& choice : CardLanguage::Choices()) {
        if (choice.code != QLatin1String("en"))
            QTest::newRow(qPrintable(choice.name)) << choice.code;
    }
}

// Every label and button shows its widest text whole in the font it really has, the card
// keeps the classic proportions, and fonts, grid and lists grow together, in each language.
void CardSizeTest::everyCaptionFitsAtEverySize() {
    QFETCH(QString, language);
    std::optional<CardLanguage> translated;
    if (!language.isEmpty())
        translated.emplace(language);
    LoadedCard loaded;
    const cardlook::Scale classic = cardlook::scaleOf(loaded.window.get());
    QVERIFY(classic.layout >= classic.font);
    for (const Size& size : kSizes) {
        loaded.trigger(size.item);
        QCOMPARE(loaded.card.cardSize, size.size);
        QVERIFY(loaded.find<QAction>(size.item)->isChecked());
        const cardlook::Scale scale = cardlook::scaleOf(loaded.window.get());
        // The screen may be too small for the whole factor; then both shrink alike.
        const double shrink = scale.font / size.factor;
        QVERIFY2(shrink <= 1.0 + 1e-9 && shrink > 0.4, qPrintable(QString::number(shrink)));
        QCOMPARE(loaded.find<QLabel>("letter1")->font().pointSizeF(), 13.5 * scale.font);
        QCOMPARE(loaded.find<QListView>("WordList")->font().pointSizeF(), 8.25 * scale.font);
        int checked = 0;
        for (const QWidget* widget : loaded.window->findChildren<QWidget*>()) {
            cardlook::Place at{};
            const QString text = ShownCaption(widget);
            if (!cardlook::placeOf(widget, &at) || text.trimmed().isEmpty())
                continue;
            ++checked;
            const int needed = widget->fontMetrics().horizontalAdvance(text);
            const int given =
                qobject_cast<const QLabel*>(widget)
                    ? widget->contentsRect().width()
                    : widget->width() - 2 * widget->style()->pixelMetric(QStyle::PM_ButtonMargin);
            QVERIFY2(needed <= given, qPrintable(QString("%1 \"%2\": %3 px in %4 px")
                                                     .arg(widget->objectName(), text)
                                                     .arg(needed)
                                                     .arg(given)));
            QVERIFY2(widget->fontMetrics().height() <= widget->contentsRect().height(),
                     qPrintable(widget->objectName()));
        }
        QVERIFY(checked >= 20);
        // Proportions: the panels and the grid keep their twips' ratios.
        const double pixelsPerTwip = Twips::dpi() / 1440.0 * scale.layout;
        for (const char* name : {"Picture1", "Picture3", "Picture5", "letter9"}) {
            cardlook::Place at{};
            const QWidget* widget = loaded.find(name);
            QVERIFY(cardlook::placeOf(widget, &at));
            QVERIFY(std::abs(widget->width() - at.width * pixelsPerTwip) <= 1.0);
            QVERIFY(std::abs(widget->y() - at.top * pixelsPerTwip) <= 1.0);
        }
        QCOMPARE(loaded.window->frameGeometry().width(),
                 cardlook::pixels(loaded.window.get(), 3120));
        // The model keeps its twips: only the drawing scales.
        QCOMPARE(loaded.card.width, 3120);
        QCOMPARE(loaded.card.height, 6000);
    }
    std::ifstream extras(loaded.card.settingsDir + lexitile::kExtrasFile);
    std::stringstream kept;
    kept << extras.rdbuf();
    QVERIFY(kept.str().find("cardsize=larger") != std::string::npos);
}

// Five players with long names: no sideways scroll bar covers a row, and a name cut short
// shows whole in a tooltip over it.
void CardSizeTest::scoreBoardsNeverScrollSideways() {
    LoadedCard loaded;
    const char* const names[] = {"000049:Marguerite Vandersloot", "000041:Bartholomew Quincey",
                                 "000030:Eve", "000022:Maximiliana Oppenheimer",
                                 "000010:Ulrich von Liechtenstein"};
    for (const char* name : names)
        loaded.card.TotalScore.add(name);
    loaded.window->sync();
    auto* board = loaded.find<QListView>("TotalScore");
    QVERIFY(!board->horizontalScrollBar()->isVisible());
    const QRect row = board->visualRect(board->model()->index(1, 0));
    QHelpEvent help(QEvent::ToolTip, row.center(), board->viewport()->mapToGlobal(row.center()));
    QApplication::sendEvent(board->viewport(), &help);
    QTRY_COMPARE(QToolTip::text(), QString("000022:Maximiliana Oppenheimer"));
    QToolTip::hideText();
    // A name that shows whole has no tooltip of its own: the list's own shows there.
    board->setToolTip("the list's own");
    const QRect shortRow = board->visualRect(board->model()->index(2, 0));
    QHelpEvent over(QEvent::ToolTip, shortRow.center(),
                    board->viewport()->mapToGlobal(shortRow.center()));
    QApplication::sendEvent(board->viewport(), &over);
    QTRY_COMPARE(QToolTip::text(), QString("the list's own"));
    QToolTip::hideText();
}

void CardSizeTest::theStatusTextComesFirstAndTheRichnessTakesTheRest_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("allowed");  // what the field may show
    const QStringList all{"114 words, 535 points possible", "114 words, 535 points", "114 words"};
    for (const char* status : {"Select a word for this round", "Counting Down ...",
                               "Nick Host is in use: playing as Host_"}) {
        for (const char* size : {"sizeclassic", "sizelarge", "sizelarger"})
            QTest::addRow("%s, %s", size, status) << size << status << all;
    }
}

void CardSizeTest::theStatusTextComesFirstAndTheRichnessTakesTheRest() {
    QFETCH(QString, item);
    QFETCH(QString, status);
    QFETCH(QStringList, allowed);
    LoadedCard loaded;
    loaded.trigger(item.toUtf8().constData());
    loaded.card.statusText = status.toStdString();
    loaded.card.richnessText = "114 words, 535 points possible";
    loaded.card.richnessShorter = {"114 words, 535 points", "114 words"};
    loaded.window->sync();
    loaded.window->sync();  // the bar has its width by now
    auto* field = loaded.find<QLabel>("Panel2");
    // The richness takes what the status text leaves: one of its forms, or the shortest cut.
    const QString shown = field->text();
    QVERIFY2(allowed.contains(shown) || shown.isEmpty() ||
                 (shown.endsWith(QChar(0x2026)) && allowed.last().startsWith(shown.chopped(1))),
             qPrintable(shown));
    QVERIFY(field->fontMetrics().horizontalAdvance(field->text()) <= field->contentsRect().width());
    auto* panel = loaded.find<QLabel>("Panel1");
    QCOMPARE(panel->accessibleName(), status);
    // The status text has first claim on the room: it shows whole.
    QCOMPARE(panel->text(), status);
}

void CardSizeTest::windowsOpenInFreeRoom_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QList<QSize>>("windows");  // opened in this order, the chat first
    QTest::addColumn<bool>("roomForAll");
    const QList<QSize> evening{{560, 480}, {720, 480}, {510, 442}, {300, 120}};
    QTest::newRow("1600x1000") << QRect(0, 0, 1600, 1000) << evening << true;
    QTest::newRow("below a panel") << QRect(0, 40, 1600, 960) << evening << true;
    QTest::newRow("1024x768: the later ones stack") << QRect(0, 0, 1024, 768) << evening << false;
}

// Each window beside the card and the others, never over the card, the chat or each other, on
// the screen; where the screen is too small, the later ones stack, still clear of the card.
void CardSizeTest::windowsOpenInFreeRoom() {
    QFETCH(QRect, screen);
    QFETCH(QList<QSize>, windows);
    QFETCH(bool, roomForAll);
    const QRect card(screen.left(), screen.top(), 241, 464);
    std::vector<OpenWindow> open;
    for (const QSize& size : windows) {
        const QRect at = FindFreeRoom(screen, card, open, size);
        QVERIFY2(screen.contains(at), qPrintable(QString("%1,%2").arg(at.x()).arg(at.y())));
        QVERIFY(!at.intersects(card));
        for (const OpenWindow& other : open) {
            if (roomForAll)
                QVERIFY2(!at.intersects(other.frame), qPrintable(QString("%1,%2 %3x%4")
                                                                     .arg(at.x())
                                                                     .arg(at.y())
                                                                     .arg(size.width())
                                                                     .arg(size.height())));
        }
        open.push_back({at, open.empty()});
    }
    // The chat sits right beside the card, at its top.
    QCOMPARE(open.front().frame.topLeft(), QPoint(card.right() + 1 + 8, card.top()));
}

// 1366x768 with the card Large: the results window finds no free room. It covers the least it
// can, never the card, never a control of the chat (its words box and Send, its connection
// buttons) nor of another window; the chat's transcript may lie under it.
void CardSizeTest::aWindowWithoutFreeRoomCoversNoControls() {
    const QRect screen(0, 0, 1366, 740);
    const QRect card(0, 0, 420, 730);
    const QRect chat(428, 0, 560, 480);
    const std::vector<QRect> chatControls = {
        {436, 8, 300, 28},     // the world's choice and the connection buttons
        {436, 440, 420, 28},   // the words box
        {864, 440, 110, 28}};  // Send
    const QRect help(996, 0, 370, 300);
    const std::vector<QRect> helpControls = {{1004, 260, 120, 28}};
    const std::vector<OpenWindow> open = {{chat, true, chatControls}, {help, false, helpControls}};
    const QRect at = FindFreeRoom(screen, card, open, QSize(720, 480), QSize(432, 288));
    QVERIFY(screen.contains(at));
    QVERIFY(!at.intersects(card));
    for (const OpenWindow& window : open)
        for (const QRect& control : window.controls)
            QVERIFY2(!at.intersects(control), qPrintable(QString("%1,%2 %3x%4 over %5,%6")
                                                             .arg(at.x())
                                                             .arg(at.y())
                                                             .arg(at.width())
                                                             .arg(at.height())
                                                             .arg(control.x())
                                                             .arg(control.y())));
}

// Where the host put a window is kept in the settings folder (and nothing when the host moved
// nothing); it comes back there while that place is on a screen and clear of the card, and
// goes to free room otherwise.
void CardSizeTest::aWindowComesBackWhereItWasWhileThatIsOnAScreen() {
    LoadedCard loaded;
    const QString folder = QString::fromStdString(loaded.card.settingsDir);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint put(screen.right() - 250, screen.bottom() - 150);
    {
        // Left where it was put, it writes nothing.
        QWidget untouched;
        untouched.setObjectName("Probe");
        untouched.resize(200, 100);
        WindowPlaces::place(&untouched, loaded.window.get(), folder);
        untouched.show();
        QVERIFY(QTest::qWaitForWindowExposed(&untouched));
        untouched.hide();
    }
    QVERIFY(!QFile::exists(folder + WindowPlaces::kFile));
    {
        QWidget first;
        first.setObjectName("Probe");
        first.resize(200, 100);
        WindowPlaces::place(&first, loaded.window.get(), folder);
        QVERIFY(!first.frameGeometry().intersects(loaded.window->frameGeometry()));
        first.show();
        // The card grows: the window beside it makes room.
        loaded.trigger("sizelarge");
        QVERIFY(!first.frameGeometry().intersects(loaded.window->frameGeometry()));
        loaded.trigger("sizeclassic");
        first.move(put);
        first.hide();
    }
    QVERIFY(QFile::exists(folder + WindowPlaces::kFile));
    {
        QWidget again;
        again.setObjectName("Probe");
        again.resize(200, 100);
        WindowPlaces::place(&again, loaded.window.get(), folder);
        // Within the frame the platform may add.
        QVERIFY2((again.pos() - put).manhattanLength() <= 4,
                 qPrintable(QString("%1,%2").arg(again.x()).arg(again.y())));
        again.show();
        again.move(screen.right() + 2000, screen.bottom() + 2000);  // a screen since unplugged
        again.hide();
    }
    QWidget lost;
    lost.setObjectName("Probe");
    lost.resize(200, 100);
    WindowPlaces::place(&lost, loaded.window.get(), folder);
    QVERIFY(screen.contains(lost.frameGeometry()));
    QVERIFY(!lost.frameGeometry().intersects(loaded.window->frameGeometry()));
}

namespace {
[[maybe_unused]] const int kRegistered =
    registerUiTest([]() -> QObject* { return new CardSizeTest; });
}  // namespace

#include "CardSizeTest.moc"
