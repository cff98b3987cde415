// The core's texts on the card, translated as they are shown: see CardTexts.h.
#include "ui/CardTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <vector>

#include "ui/CardLanguage.h"

namespace {

const char* const kContext = "Card";

// Texts the core puts together from words and numbers; the window finds the numbers again
// and puts them into the translation. A form with a number keeps its English singular and
// plural apart, as the core makes them.
const char* const kFilledForms[] = {
    QT_TRANSLATE_NOOP("Card", "Round %1"),
    QT_TRANSLATE_NOOP("Card", "%1 words"),
    QT_TRANSLATE_NOOP("Card", "%1 word"),
    QT_TRANSLATE_NOOP("Card", "%1 words, %2 points"),
    QT_TRANSLATE_NOOP("Card", "%1 words, %2 point"),
    QT_TRANSLATE_NOOP("Card", "%1 word, %2 points"),
    QT_TRANSLATE_NOOP("Card", "%1 word, %2 point"),
    QT_TRANSLATE_NOOP("Card", "%1 words, %2 points possible"),
    QT_TRANSLATE_NOOP("Card", "%1 words, %2 point possible"),
    QT_TRANSLATE_NOOP("Card", "%1 word, %2 points possible"),
    QT_TRANSLATE_NOOP("Card", "%1 word, %2 point possible"),
    QT_TRANSLATE_NOOP("Card", "Misspelled Words: %1"),
    QT_TRANSLATE_NOOP("Card", "Misspelled words found: %1"),
    QT_TRANSLATE_NOOP("Card", "Now playing in %1"),
    QT_TRANSLATE_NOOP("Card", "None fits: %1"),
};

struct FilledForm {
    QRegularExpression pattern;
    const char* source;
};

const std::vector<FilledForm>& filledForms() {
    static const std::vector<FilledForm> forms = [] {
        std::vector<FilledForm> made;
        for (const char* source : kFilledForms) {
            QString pattern = QRegularExpression::escape(QString::fromUtf8(source));
            // escape() puts a backslash before each '%'.
            pattern.replace(QLatin1String("\\%1"), QLatin1String("(.+?)"));
            pattern.replace(QLatin1String("\\%2"), QLatin1String("(.+?)"));
            made.push_back(
                {QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$')), source});
        }
        return made;
    }();
    return forms;
}

QString translatedLine(const QString& line) {
    if (line.isEmpty())
        return line;
    const QByteArray source = line.toUtf8();
    const QString whole = QCoreApplication::translate(kContext, source.constData());
    if (whole != line)
        return whole;
    for (const FilledForm& form : filledForms()) {
        const QRegularExpressionMatch match = form.pattern.match(line);
        if (!match.hasMatch())
            continue;
        // In one pass, so that a number holding "%2" stays as it is.
        const QString filled = QCoreApplication::translate(kContext, form.source);
        return match.lastCapturedIndex() == 1 ? filled.arg(match.captured(1))
                                              : filled.arg(match.captured(1), match.captured(2));
    }
    return line;
}

}  // namespace

QString CardText(const QString& english) {
    // An English card shows the core's text exactly as it came.
    if (CardLanguage::Shown() == QLatin1String("en"))
        return english;
    QString shown = translatedLine(english);
    if (shown == english && english.contains(QLatin1Char('\r'))) {
        shown.clear();
        static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r"));
        qsizetype at = 0;
        for (auto it = lineEnd.globalMatch(english); it.hasNext();) {
            const QRegularExpressionMatch end = it.next();
            shown += translatedLine(english.mid(at, end.capturedStart() - at)) + end.captured();
            at = end.capturedEnd();
        }
        shown += translatedLine(english.mid(at));
    }
    return shown;
}

QString CardText(const std::string& english) {
    return CardText(QString::fromStdString(english));
}

QString CardText(const char* english) {
    return CardText(QString::fromUtf8(english));
}
