// The translations: every .ts file keeps its sources' placeholders and blanks and only
// letters the chat can carry, a missing or broken file speaks English, and a whole evening
// in each language says no English text to the players.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>
#include <chrono>
#include <thread>

#include "core/game/RoundCorrection.h"
#include "core/game/RoundEnd.h"
#include "core/game/RoundStop.h"
#include "core/game/StartUp.h"
#include "core/players/BanList.h"
#include "core/players/Roster.h"
#include "core/players/SpotPrize.h"
#include "core/possible/PossibleWords.h"
#include "core/possible/WhatWasPossible.h"
#include "core/results/Leaderboard.h"
#include "core/results/SeasonCommands.h"
#include "core/rounds/OutputQueue.h"
#include "core/rounds/RoundStart.h"
#include "core/rounds/Scoring.h"
#include "core/rules/Languages.h"
#include "core/shell/Speech.h"
#include "core/shell/TextsPort.h"
#include "core/spelling/SpellTools.h"
#include "core/text/CodePage.h"
#include "core/worldlink/CorvanePage.h"
#include "core/worldlink/Global.h"
#include "engines/PracticeWorld.h"
#include "support/ChooseInOrder.h"
#include "support/Dictionaries.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"
#include "ui/ChannelTexts.h"

using namespace lexitile;

namespace {

struct Message {
    QString context;
    QString source;
    QStringList forms;  // one, or the plural forms
    // True when the translation is marked unfinished or vanished; the tests treat both as not
    // translated.
    bool unfinished = false;
};

struct TsFile {
    QString language;
    QList<Message> messages;
};

// Walks the XML once, remembering the latest context name and starting a fresh message at each
// message element. A message is appended only when its translation has been read, so its source
// has to come before the translation to be kept with it. A file that cannot be opened or holds
// broken XML stops the whole run through qFatal.
TsFile readTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    TsFile ts;
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"TS") {
            ts.language = xml.attributes().value("language").toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            // Resetting here keeps the source and plural forms of the previous message out of this
            // one.
            message = {context, {}, {}, false};
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"translation") {
            const QStringView type = xml.attributes().value("type");
            message.unfinished = type == u"unfinished" || type == u"vanished";
            // A plural message holds its forms; a plain one its text.
            QString text;
            // Reads up to the closing translation tag. Character data builds the plain text, and
            // each numerusform's text becomes one plural form. readElementText leaves the reader
            // on the numerusform's end tag, so the loop moves on to the next sibling.
            while (!(xml.isEndElement() && xml.name() == u"translation") && !xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                if (xml.isStartElement() && xml.name() == u"numerusform")
                    message.forms << xml.readElementText();
            }
            // With no numerusform elements, the gathered text is the only form. An empty
            // translation gives one empty form, which the tests reject.
            if (message.forms.isEmpty())
                message.forms << text;
            ts.messages << message;
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return ts;
}

// What is said to the players ("lexitile_de.ts"), or the card's own texts
// ("lexitile_card_de.ts").
QStringList tsFiles(const char* pattern = "lexitile_??.ts") {
    const QDir folder(QStringLiteral(LEXITILE_SOURCE_DIR "/translations"));
    QStringList paths;
    for (const QString& name : folder.entryList({QString::fromLatin1(pattern)}, QDir::Files))
        paths << folder.filePath(name);
    return paths;
}

// The game language a .ts file is for ("de", "pl").
const Language& languageOf(const TsFile& ts) {
    return LanguageOf(ts.language.toStdString());
}

bool carriesUtf8(const Language& language) {
    // A language counts as needing UTF-8 when the code page lacks some of its letters. Only the
    // other languages have their channel texts checked character by character against the code
    // page.
    return !LettersTheCodePageLacks(language).empty();
}

// The English words of the channel's sources that a language's translations never use: any of
// them in what is said means a text went out untranslated.
QSet<QString> englishWordsOf(const TsFile& ts) {
    // Words of four or more letters or apostrophes. Shorter words are never compared, so short
    // English words in a line pass unseen.
    static const QRegularExpression word(QStringLiteral("[A-Za-z']{4,}"));
    QSet<QString> english;
    QSet<QString> translated;
    for (const Message& m : ts.messages) {
        if (m.context != QString::fromUtf8(kChannelContext))
            continue;
        for (auto it = word.globalMatch(m.source); it.hasNext();)
            english << it.next().captured().toLower();
        for (const QString& form : m.forms)
            for (auto it = word.globalMatch(form); it.hasNext();)
                translated << it.next().captured().toLower();
    }
    // The set difference drops any English word that some channel translation also uses, such as a
    // name or a loanword, since finding it in what is said would prove nothing. A source word that
    // no translation contains stays in the set.
    return english - translated;
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    // For every two-letter .ts file, the test checks that no message is unfinished and that each
    // plural message has as many forms as its language needs. Every form must also be non-empty,
    // keep the source's placeholders and match its leading and trailing blanks. Channel texts in a
    // language the code page covers must have a byte for every character.
    void everyTranslationKeepsPlaceholdersBlanksAndTheCodePage() {
        const QStringList paths = tsFiles();
        // Exactly eight players' translation files are expected, so adding or removing a language
        // means changing this count.
        QCOMPARE(paths.size(), 8);
        for (const QString& path : paths) {
            const TsFile ts = readTs(path);
            const Language& language = languageOf(ts);
            QVERIFY2(!language.isEnglish(), qPrintable(path));
            // Polish needs three plural forms and every other language here two, as in "2 minuty",
            // "5 minut" against "2 minutes".
            const qsizetype forms = language.code == "pl" ? 3 : 2;
            for (const Message& m : ts.messages) {
                const QString where = path + ": \"" + m.source + "\"";
                QVERIFY2(!m.unfinished, qPrintable(where + " is not translated"));
                // Only a message read with more than one form counts as plural, because a plain
                // text arrives as a single form.
                if (m.forms.size() > 1)
                    QVERIFY2(m.forms.size() == forms, qPrintable(where + ": plural forms"));
                for (const QString& form : m.forms) {
                    QVERIFY2(!form.isEmpty(), qPrintable(where + " is empty"));
                    QVERIFY2(KeepsPlaceholders(m.source.toStdString(), form.toStdString()),
                             qPrintable(where + " lost a placeholder: " + form));
                    // The ¥¥¥ frame and the joined pieces rely on the blanks at each end.
                    QVERIFY2(m.source.startsWith(' ') == form.startsWith(' ') &&
                                 m.source.endsWith(' ') == form.endsWith(' '),
                             qPrintable(where + " changed its blanks: \"" + form + "\""));
                    // A negative Cp1252Byte means the character has no byte in the code page, so
                    // the chat could not carry that text.
                    if (m.context == QString::fromUtf8(kChannelContext) && !carriesUtf8(language)) {
                        for (const char32_t c : form.toUcs4())
                            QVERIFY2(Cp1252Byte(c) >= 0,
                                     qPrintable(where + ": the chat cannot carry " + form));
                    }
                }
            }
        }
    }

    // The card's own texts: finished, with their placeholders, keyboard marks and blanks.
    void everyCardTranslationIsFinishedAndKeepsItsMarks() {
        const QStringList paths = tsFiles("lexitile_card_*.ts");
        QVERIFY(!paths.isEmpty());
        // An ampersand followed by anything but another ampersand or a blank marks a keyboard
        // shortcut; a doubled ampersand is a literal one and does not count.
        static const QRegularExpression mark(QStringLiteral("&[^&\\s]"));
        for (const QString& path : paths) {
            const TsFile ts = readTs(path);
            QVERIFY2(!languageOf(ts).isEnglish(), qPrintable(path));
            // A card file with 300 or fewer messages fails, even if each message in it is fine.
            QVERIFY(ts.messages.size() > 300);
            for (const Message& m : ts.messages) {
                const QString where = path + ": \"" + m.source + "\"";
                QVERIFY2(!m.unfinished, qPrintable(where + " is not translated"));
                // Card texts have no plural forms, so each must have exactly one.
                QCOMPARE(m.forms.size(), 1);
                const QString& form = m.forms.front();
                QVERIFY2(!form.isEmpty(), qPrintable(where + " is empty"));
                QVERIFY2(KeepsPlaceholders(m.source.toStdString(), form.toStdString()),
                         qPrintable(where + " lost a placeholder: " + form));
                // Each placeholder as often as in the source: a name said twice stays twice.
                for (const char* p : {"%1", "%2", "%3", "%4"})
                    QVERIFY2(m.source.count(QLatin1String(p)) == form.count(QLatin1String(p)),
                             qPrintable(where + ": " + p + " in " + form));
                // A caption with a keyboard mark keeps one; one without gets none.
                QVERIFY2(m.source.contains(mark) == form.contains(mark),
                         qPrintable(where + ": the keyboard mark in " + form));
                // Pieces of a line (a trailing blank, an indented list) keep their blanks.
                QVERIFY2(m.source.startsWith(' ') == form.startsWith(' ') &&
                             m.source.endsWith(' ') == form.endsWith(' '),
                         qPrintable(where + " changed its blanks: \"" + form + "\""));
            }
        }
    }

    void aMissingOrBrokenFileSpeaksEnglish() {
        // The default ChannelTexts has built-in translations for every language except English,
        // and returns the German line for a known source.
        const ChannelTexts builtIn;
        for (const Language& language : Languages())
            QCOMPARE(builtIn.has(language.code), !language.isEnglish());
        QCOMPARE(builtIn.translation("de", kChannelContext, " Time is up ", -1),
                 std::string(" Die Zeit ist um "));

        test::TempFolder folder;
        // One file holds bytes that are no translation and one is empty. Neither loads, so the
        // folder-backed texts know no language and return an empty string.
        folder.write("lexitile_de.qm", "not a translation at all");
        folder.write("lexitile_fr.qm", "");
        const ChannelTexts broken(QString::fromStdString(folder.path().string()));
        for (const Language& language : Languages())
            QVERIFY(!broken.has(language.code));
        QCOMPARE(broken.translation("de", kChannelContext, " Time is up ", -1), std::string());

        // With texts that have no German, Said falls back to the English source unchanged, blanks
        // included.
        test::FakeWorld world;
        world.ports.texts = &broken;
        Card card;
        card.language = &LanguageOf("de");
        QCOMPARE(Said(card, world.ports, " Time is up "), std::string(" Time is up "));
    }

    void pluralFormsFollowEachLanguage() {
        const ChannelTexts texts;
        const struct {
            const char* language;
            int n;
            const char* said;
        } cases[] = {{"pl", 2, " Macie 2 minuty "},     {"pl", 5, " Macie 5 minut "},
                     {"pl", 22, " Macie 22 minuty "},   {"pl", 12, " Macie 12 minut "},
                     {"de", 5, " Ihr habt 5 Minuten "}, {"fr", 2, " Vous avez 2 minutes "}};
        for (const auto& c : cases) {
            const Speech speech{&texts, c.language};
            // The count goes in both as the %1 text and as the number that picks the plural form.
            QCOMPARE(Said(speech, " You have %1 minutes ", {std::to_string(c.n)}, c.n),
                     std::string(c.said));
        }
    }

    // Every line an evening can say, in each language: the rules, a round with answers of
    // every kind, the countdown, the scores and reports, what was possible, a ban, a spot
    // prize, the spell test, a round nobody answered, a stopped round.
    void anEveningSaysNoEnglish() {
        const ChannelTexts texts;
        for (const QString& path : tsFiles()) {
            const TsFile ts = readTs(path);
            const Language& language = languageOf(ts);
            // The evening runs in this file's language with the built-in texts, and what the host
            // said is then checked line by line.
            const std::vector<std::string> said = evening(language, texts);
            const QSet<QString> english = englishWordsOf(ts);
            static const QRegularExpression word(QStringLiteral("[A-Za-z']{4,}"));
            bool nonAscii = false;
            for (const std::string& bytes : said) {
                QString line = QString::fromStdString(bytes);
                // What is not the card's text: the names, the addresses, the program's name.
                for (const char* data : {"Host", "Annika", "Bogdan", "Corvane Lexitile",
                                         "https://lexitile.example.org/", "scores@example.org"})
                    line.remove(QString::fromUtf8(data));
                // Each word of four or more letters left in the line is looked up among the
                // English words that no translation of this language uses.
                for (auto it = word.globalMatch(line); it.hasNext();) {
                    const QString found = it.next().captured();
                    // Words of the game are said in capitals.
                    if (found == found.toUpper())
                        continue;
                    QVERIFY2(!english.contains(found.toLower()),
                             qPrintable(ts.language + " said English: " + line));
                }
                // A '?' or a replacement character means a letter was lost on the way through the
                // code page. It also means no translated channel line may contain a question mark.
                QVERIFY2(!line.contains('?') && !line.contains(QChar(0xFFFD)),
                         qPrintable(ts.language + " lost a letter: " + line));
                // A letter beyond ASCII, not the frame's yen sign or a row's no-break space.
                nonAscii = nonAscii || std::any_of(line.begin(), line.end(), [](QChar c) {
                               return c.unicode() > 0x7F && c != QChar(0xA5) && c != QChar(0xA0);
                           });
            }
            // Accents and umlauts came through the world's code page whole.
            bool accented = false;
            // True when any channel translation in this file has a character above ASCII.
            for (const Message& m : ts.messages)
                for (const QString& form : m.forms)
                    accented = accented || (m.context == QString::fromUtf8(kChannelContext) &&
                                            std::any_of(form.begin(), form.end(), [](QChar c) {
                                                return c.unicode() > 0x7F;
                                            }));
            // If the translations hold such letters, at least one of them must reach the chat
            // intact. A language whose translations are all ASCII passes either way.
            QVERIFY2(nonAscii || !accented, qPrintable(ts.language));
        }
    }

private:
    // Plays a scripted evening in the practice world in the given language. It returns each host
    // line with the "Host: " prefix, the card's caption and the spell test words removed.
    std::vector<std::string> evening(const Language& language, const TextsPort& texts) {
        test::TempFolder work;
        // This small list, written to the temp folder, is the only source PossibleWords builds
        // from.
        work.write("words.txt", "start\ntart\nstar\nrant\nsalt\nstartling\ntint\ngrant\n");
        PracticeWorld practice;
        test::FakeWorld world;
        world.ports.world = &practice;
        world.ports.spell = &test::AmericanDictionary();
        world.ports.texts = &texts;
        PossibleWords::Sources sources;
        sources.lists = {work.path() / "words.txt"};
        PossibleWords possible(sources);
        possible.start();
        // Waits in 10 ms steps until the background build leaves both NotStarted and Building, so
        // the rounds only see a settled word list.
        while (possible.state() == PossibleWords::State::Building ||
               possible.state() == PossibleWords::State::NotStarted)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        world.ports.possible = &possible;

        Card card;
        card.workingDir = work.path();
        card.settingsDir = work.path().string() + "/";
        StartUp(card, world.ports);
        // The language, its carried letters, the addresses and saypossible are set after StartUp,
        // so they hold for the rest of the evening.
        card.language = &language;
        CarryLettersOf(card, world.ports, language);
        card.homePage = "https://lexitile.example.org/";
        card.complaintsAddress = "scores@example.org";
        card.saypossible = true;

        // Chooses the word, shows it twice, then advances the clock one second at a time. Before
        // each timer tick it calls answer with that second, until the round ends or 699 ticks have
        // passed.
        auto play = [&](const char* word, const char* minutes, auto answer) {
            card.TimeLimitText = minutes;
            test::ChooseInOrder(card, world.ports, world.random, word);
            ShowWordClick(card, world.ports);
            ShowWordClick(card, world.ports);  // the letters again, with the time left
            // The 700 bound ends the loop even if a round never finishes.
            for (int second = 1; card.RoundInProgress == 1 && second < 700; ++second) {
                world.clock.advance(1.0);
                answer(second);
                MyTimerTick(card, world.ports);
            }
        };

        ShowrulesClick(card, world.ports);
        // Both time limits are clicked so that the line for each is said.
        for (const char* minutes : {"1", "3"}) {
            card.TimeLimitText = minutes;
            MinsAllowedClick(card, world.ports);
        }
        AmerClick(card, world.ports);
        BritClick(card, world.ports);
        CvpageClick(card, world.ports);
        play("startling", "3", [&](int second) {
            // At second 5 one player sends good, misspelled and off-tile words; at second 20
            // another sends a word and the nine-letter word.
            if (second == 5)
                practice.esp("Annika", "start tart star tlangs xyzzy");
            if (second == 20)
                practice.esp("Bogdan", "rant startling");
        });
        ShowRoundScoreClick(card, world.ports);
        ShowTotalScoreClick(card, world.ports);
        ShowrejClick(card, world.ports);
        ShowgoodClick(card, world.ports);
        WhatWasPossibleClick(card, world.ports);
        ShowplayersClick(card, world.ports);
        ShowbannedClick(card, world.ports);
        SpotprizeClick(card, world.ports);
        // The queued Yes lets the spell test's question go ahead.
        world.dialogs.answers = {true};
        TestscClick(card, world.ports);
        // The season's and a correction's lines, as their commands say them.
        std::string noScores = Said(card, world.ports, kNoSeasonScores);
        SayInWorld(card, world.ports, noScores);
        std::vector<LeaderRow> leaders(2);
        leaders[0].name = "Annika";
        leaders[0].points = 12;
        leaders[0].rounds = 1;
        leaders[1].name = "Bogdan";
        leaders[1].points = 1;
        leaders[1].rounds = 3;
        for (std::string line : SeasonLeadersTexts("Spring", leaders, SpeechOf(card, world.ports)))
            SayInWorld(card, world.ports, line);
        // Pairs of new and old points: one score lowered from 3 to 1 and one raised from 22 to 25.
        for (auto [now, was] : {std::pair{1, 3}, std::pair{25, 22}}) {
            std::string line = CorrectionLine(1, "Annika", now, was, SpeechOf(card, world.ports));
            SayInWorld(card, world.ports, line);
        }
        card.MasterAvyList.setSelectedIndex(0);
        world.dialogs.answers = {true};
        // The first listed player is picked with Yes queued, and the banned and player lists are
        // shown again afterwards.
        MasterAvyListClick(card, world.ports);
        ShowbannedClick(card, world.ports);
        ShowplayersClick(card, world.ports);
        // The round runs to its end with no answers.
        play("abolished", "2", [](int) {});  // nobody answers
        // This round is stopped at its third second instead of timing out.
        play("abolition", "1", [&](int second) {
            if (second == 3)
                StopRound(card, world.ports);
        });

        std::vector<std::string> said;
        for (const std::string& line : practice.lines()) {
            // Only the host's lines are kept; players' lines are their own words and are not
            // checked.
            if (line.rfind("Host: ", 0) != 0)
                continue;
            std::string text = line.substr(6);
            // The program's name, and the spell test's words, are English in every language.
            std::vector<std::string> english(card.SpellTestWords.begin(),
                                             card.SpellTestWords.end());
            // The caption is removed first, then each spell test word.
            english.insert(english.begin(), card.caption);
            for (const std::string& test : english) {
                // Every occurrence is erased. The empty check matters because find of an empty
                // string always succeeds, and erasing zero characters would loop forever.
                for (std::size_t at; !test.empty() && (at = text.find(test)) != std::string::npos;)
                    text.erase(at, test.size());
            }
            said.push_back(std::move(text));
        }
        return said;
    }
};

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
