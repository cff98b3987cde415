// The card's own language: the core's texts and the window's own shown in German with nothing
// left in English, the core's filled-in forms found again, a choice kept for the next start,
// and English for a language with no translation or a file that cannot be read.
#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <fstream>
#include <sstream>

#include "LoadedCard.h"
#include "core/rules/Languages.h"
#include "core/shell/ExtrasSettings.h"
#include "support/CaseName.h"
#include "support/StoredRounds.h"
#include "ui/CardLanguage.h"
#include "ui/CardTexts.h"
#include "ui/ResultsWindow.h"

namespace {

// What a host reads on the card: captions, menus and their items, tooltips, the title.
QMap<QString, QString> textsOf(const QWidget& window) {
    // The object name is the key that pairs the same item's English and German text, so only named
    // objects are gathered. Because QMap::insert replaces, a widget whose name matches an action's
    // overwrites that action's text, since the widget loop runs last.
    QMap<QString, QString> texts;
    texts.insert(QStringLiteral("title"), window.windowTitle());
    for (const QAction* item : window.findChildren<QAction*>()) {
        if (!item->objectName().isEmpty())
            texts.insert(item->objectName(), item->text());
    }
    // The "/menu" suffix keeps a menu's title apart from an action or widget with the same name;
    // "/tip" and "/name" below do the same for tooltips and accessible names.
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        if (!menu->objectName().isEmpty())
            texts.insert(menu->objectName() + "/menu", menu->title());
    }
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty())
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts.insert(name, label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts.insert(name, button->text());
        // An empty tooltip or accessible name makes no key, so one language may only have a key
        // the other lacks if one side's text is empty.
        if (!widget->toolTip().isEmpty())
            texts.insert(name + "/tip", widget->toolTip());
        if (!widget->accessibleName().isEmpty())
            texts.insert(name + "/name", widget->accessibleName());
    }
    return texts;
}

// The card's texts that German writes as English does ("Tooltips", "Port:").
QSet<QString> sameInGerman() {
    // Reads the translation source (.ts XML) rather than the compiled file. If it is missing,
    // qFatal stops the whole run instead of failing one check.
    QFile file(QStringLiteral(LEXITILE_TESTS_DIR "/../translations/lexitile_card_de.ts"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the German card translation");
    QXmlStreamReader xml(&file);
    QSet<QString> same;
    QString source;
    // In a .ts file each message has its source followed by its translation. The last source is
    // remembered so a translation equal to it can be recorded, e.g. a source "Port:" with
    // translation "Port:" adds "Port:". readElementText consumes the element, so reading resumes
    // after its end.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation" && xml.readElementText() == source)
            same << source;
    }
    return same;
}

}  // namespace

class CardLanguageTest : public QObject {
    Q_OBJECT
private slots:
    // Made in English and in German: every text that reads the same in both is one German
    // writes so, or no text of ours (a number, a name, the program's name): a text the
    // translation system never saw would read English in German.
    void aGermanCardLeavesNothingInEnglish() {
        // Each card is built and destroyed in its own block, so the English card is gone before
        // the German one is made.
        QMap<QString, QString> english;
        {
            LoadedCard loaded;
            english = textsOf(*loaded.window);
        }
        QMap<QString, QString> german;
        {
            // The language object is made before the card and lives only for this block, so the
            // German card is built while German is in force.
            const CardLanguage language(QStringLiteral("de"));
            QCOMPARE(language.code(), QStringLiteral("de"));
            LoadedCard loaded;
            german = textsOf(*loaded.window);
        }
        // Keys are checked in both directions; the comparison below walks only the English map and
        // would miss a key found only in German.
        const QStringList germanKeys = german.keys();
        const QStringList englishKeys = english.keys();
        for (const QString& key : englishKeys)
            QVERIFY2(germanKeys.contains(key), qPrintable(key + " is missing in German"));
        for (const QString& key : germanKeys)
            QVERIFY2(englishKeys.contains(key), qPrintable(key + " is only in German"));
        QSet<QString> same = sameInGerman();
        // Each language is named in itself, on every card.
        same << QStringLiteral("English");
        for (const lexitile::Language& language : lexitile::Languages())
            same << QString::fromUtf8(language.name.data(),
                                      static_cast<qsizetype>(language.name.size()));
        // Matches texts with no ASCII letter, e.g. "12" or "#". Such texts are not treated as
        // words that need translating.
        static const QRegularExpression noWords(QStringLiteral("^[^A-Za-z]*$"));
        int translated = 0;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const QString& shown = german.value(it.key());
            if (shown != it.value()) {
                ++translated;
                continue;
            }
            // The mnemonic '&' is stripped only for the letter test, so "&1" counts as having no
            // words. The lookup in same still uses the text as shown.
            const QString text = QString(it.value()).remove(QLatin1Char('&'));
            // A text is ours when it has a letter and is not the program's name; only those must
            // be listed as written the same in German.
            const bool ours = !noWords.match(text).hasMatch() && text != QLatin1String("Lexitile");
            QVERIFY2(!ours || same.contains(it.value()),
                     qPrintable(it.key() + " is English in German: " + it.value()));
        }
        // Guards against a translation that failed to load entirely, where almost nothing would
        // differ.
        QVERIFY(translated > 100);
        QCOMPARE(german.value("ShowWord"), QStringLiteral("Wort zeigen"));
        QCOMPARE(german.value("otheropts/menu"), QStringLiteral("Optionen"));
    }

    // The results window's tabs and its leaderboards' headings, with the German card.
    void theResultsWindowReadsGerman() {
        // Kept alive while the window is built, so its tabs, headings and empty note are made in
        // German.
        const CardLanguage german(QStringLiteral("de"));
        lexitile::test::StoredRounds stored;
        lexitile::WorkingList banned;
        // Empty stored rounds and banned list, so the window shows its no-rounds note.
        ResultsWindow window(stored, banned);
        QStringList tabs;
        for (int i = 0; i < window.tabs()->count(); ++i)
            tabs << window.tabs()->tabText(i);
        QCOMPARE(tabs, (QStringList{"Heute Abend", "Diese Saison", "Alle Zeiten",
                                    "Verlauf heute Abend"}));
        QCOMPARE(window.windowTitle(), QStringLiteral("Lexitile-Ergebnisse"));
        // The first table found supplies the leaderboard headings through its model's headerData.
        const auto* table = window.findChild<QTableView*>();
        QVERIFY(table);
        QStringList headings;
        for (int c = 0; c < table->model()->columnCount(); ++c)
            headings << table->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headings, (QStringList{"#", "Spieler", "Punkte", "Runden", "Schnitt", "Wörter",
                                        "Bestes Wort", "Wörter mit neun Buchstaben"}));
        QCOMPARE(window.noRounds()->text(), QStringLiteral("Noch keine Runden"));
    }

    void theCoreTextsAreFoundAgainWhenShown() {
        struct Case {
            const char* name;
            const char* english;
            const char* german;
        };
        const Case cases[] = {
            {"a caption", "Show Word", "Wort zeigen"},
            {"a number put in", "Round 12", "Runde 12"},
            {"two numbers put in", "43 words, 212 points possible",
             "43 Wörter, 212 Punkte möglich"},
            {"a singular", "1 word, 1 point", "1 Wort, 1 Punkt"},
            {"a box line by line", "Are you sure you want to do this?\r\rSave",
             "Willst du das wirklich?\r\rSpeichern"},
            {"lines ending in CR LF", "Ready\r\nOops", "Bereit\r\nHoppla"},
            {"a player's name", "Annika", "Annika"},
            {"a number that looks like a placeholder", "Round %2", "Runde %2"},
        };
        // With no language set, CardText returns each text unchanged, including the name and the
        // literal "%2".
        for (const Case& c : cases)
            QCOMPARE(CardText(c.english), QString::fromUtf8(c.english));  // English: as given
        // The German cases show translation reaching filled-in forms. Numbers are carried over,
        // lines split on CR or CR LF keep their breaks, a player's name stays as it is, and "%2"
        // in the text is kept rather than filled.
        const CardLanguage german(QStringLiteral("de"));
        for (const Case& c : cases) {
            QVERIFY2(CardText(c.english) == QString::fromUtf8(c.german), c.name);
        }
    }

    void aLanguageWithoutItsFileOrABrokenFileIsEnglish() {
        // Both .qm files hold bytes that are no translation. A CardLanguage pointed at this folder
        // must fall back to code "en" with English texts.
        QTemporaryDir folder;
        for (const char* name : {"lexitile_card_de.qm", "lexitile_card_fr.qm"}) {
            QFile broken(folder.filePath(name));
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("not a translation at all");
        }
        for (const char* wanted : {"de", "fr"}) {
            const CardLanguage language(QString::fromLatin1(wanted), folder.path());
            QCOMPARE(language.code(), QStringLiteral("en"));
            QCOMPARE(CardText("Show Word"), QStringLiteral("Show Word"));
        }
        // Without a folder, asking for "en" or for the unknown "xx" also gives English.
        for (const char* wanted : {"en", "xx"}) {
            const CardLanguage language(QString::fromLatin1(wanted));
            QCOMPARE(language.code(), QStringLiteral("en"));
            QCOMPARE(CardText("Show Word"), QStringLiteral("Show Word"));
        }
        // English is the first choice, and German is offered under its own name.
        QCOMPARE(CardLanguage::Choices().front().name, QStringLiteral("English"));
        QVERIFY(CardLanguage::Choices().contains(CardLanguage::Choice{"de", "Deutsch"}));
    }

    // The menu keeps the choice for the next start; "As the desktop" leaves no line.
    void theChoiceIsKeptForTheNextStart() {
        LoadedCard loaded;
        // Reads the settings folder into a fresh Card, so only what was written to disk counts,
        // not the loaded card's memory.
        const auto kept = [&] {
            lexitile::Card next;
            next.settingsDir = loaded.card.settingsDir;
            lexitile::ReadExtras(next);
            return next.cardLanguage;
        };
        loaded.trigger("cardlanguage_de");
        QCOMPARE(kept(), std::string("de"));
        loaded.trigger("cardlanguage_en");
        QCOMPARE(kept(), std::string("en"));
        // The desktop choice keeps no code, and the extras file then holds no cardlanguage line at
        // all.
        loaded.trigger("cardlanguage_desktop");
        QCOMPARE(kept(), std::string());
        std::ifstream extras(loaded.card.settingsDir + lexitile::kExtrasFile);
        std::stringstream text;
        text << extras.rdbuf();
        QVERIFY(text.str().find("cardlanguage") == std::string::npos);
        // The code names a file of translations: anything but letters is no code.
        for (const char* odd : {"../../tmp/x", "de/..", "d e"}) {
            // Each odd value replaces the extras file with a single CR LF line; reading it back
            // must give no language.
            std::ofstream(loaded.card.settingsDir + lexitile::kExtrasFile)
                << "cardlanguage=" << odd << "\r\n";
            QCOMPARE(kept(), std::string());
        }
    }
};

namespace {
// Initialising this unread constant calls registerUiTest during static initialisation, with a
// factory that makes a new CardLanguageTest.
[[maybe_unused]] const int kRegistered =
    registerUiTest([]() -> QObject* { return new CardLanguageTest; });
}

#include "CardLanguageTest.moc"
