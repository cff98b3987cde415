// The live page's words: see LivePageTexts.h.
#include "ui/LivePageTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <cctype>
#include <utility>

#include "core/results/TotalsChart.h"
#include "core/text/JsonText.h"
#include "ui/CardTexts.h"

namespace {
// Marked for lupdate where they stand, translated when the page is served.
QString t(const char* text) {
    // Translation happens here, under the "LivePage" context; QT_TRANSLATE_NOOP only marks each
    // string for extraction and hands it back unchanged.
    return QCoreApplication::translate("LivePage", text);
}
}  // namespace

// The texts are translated on every call, so the page follows the language in force when it is
// built.
QByteArray LivePageTextsJson() {
    // %1, %2 stand for numbers and names the page puts in as plain text.
    const std::pair<const char*, QString> texts[] = {
        {"title", t(QT_TRANSLATE_NOOP("LivePage", "Lexitile live"))},
        {"waiting", t(QT_TRANSLATE_NOOP("LivePage", "Waiting for the host"))},
        {"next", t(QT_TRANSLATE_NOOP("LivePage", "Next round soon"))},
        {"hostedBy", t(QT_TRANSLATE_NOOP("LivePage", "Hosted by %1"))},
        {"round", t(QT_TRANSLATE_NOOP("LivePage", "Round %1"))},
        {"answered", t(QT_TRANSLATE_NOOP("LivePage", "Answered: %1"))},
        {"timeUp", t(QT_TRANSLATE_NOOP("LivePage", "Time is up"))},
        {"scores", t(QT_TRANSLATE_NOOP("LivePage", "Scores of the round"))},
        {"noAnswers", t(QT_TRANSLATE_NOOP("LivePage", "Nobody answered"))},
        {"leaders", t(QT_TRANSLATE_NOOP("LivePage", "Tonight's leaders"))},
        {"tonight", t(QT_TRANSLATE_NOOP("LivePage", "Tonight"))},
        {"noRounds", CardText(lexitile::kNoRoundsYet)},
        {"possible", t(QT_TRANSLATE_NOOP("LivePage", "What was possible"))},
        {"possibleCount", t(QT_TRANSLATE_NOOP("LivePage", "%1 words, %2 points"))},
        {"longest", t(QT_TRANSLATE_NOOP("LivePage", "Longest"))},
        {"nobodyFound", t(QT_TRANSLATE_NOOP("LivePage", "Nobody found these"))},
        {"more", t(QT_TRANSLATE_NOOP("LivePage", "and %1 more"))},
    };
    std::string out = "{";
    for (const auto& [key, text] : texts) {
        // A size above 1 means an entry already follows the opening brace, so a comma goes before
        // every entry but the first.
        if (out.size() > 1)
            out += ',';
        // Key and text both pass through JsonText, giving one JSON object of string values.
        out += lexitile::JsonText(key) + ':' + lexitile::JsonText(text.toStdString());
    }
    out += '}';
    return QByteArray::fromStdString(out);
}

QByteArray LivePageHtml(const QByteArray& languageCode) {
    // The page comes from the compiled-in resources; if it cannot be opened, an empty page is
    // returned.
    QFile file(":/live/live.html");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray page = file.readAll();
    // A language code is letters and '_'; the HTML wants '-'.
    QByteArray lang;
    // Letters and digits are kept, '_' and '-' become '-', and anything else is dropped, so
    // "en_GB" becomes "en-GB".
    for (const char c : languageCode) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            lang += c;
        else if (c == '_' || c == '-')
            lang += '-';
    }
    // An empty result, from an empty code or one with no usable characters, falls back to "en".
    page.replace("{{lang}}", lang.isEmpty() ? QByteArray("en") : lang);
    page.replace("{{texts}}", LivePageTextsJson());
    return page;
}
