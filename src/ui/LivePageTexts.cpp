// The live page's words: see LivePageTexts.h.
#include "ui/LivePageTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <cctype>
#include <utility>

#include "core/results/TotalsChart.h"
#include "core/text/JsonText.h"

namespace {
QString t(const char* text) {
    return QCoreApplication::translate("LivePage", text);
}
}  // namespace

QByteArray LivePageTextsJson() {
    // %1, %2 stand for numbers and names the page puts in as plain text.
    const std::pair<const char*, QString> texts[] = {
        {"title", t("Lexitile live")},
        {"waiting", t("Waiting for the host")},
        {"next", t("Next round soon")},
        {"hostedBy", t("Hosted by %1")},
        {"round", t("Round %1")},
        {"answered", t("Answered: %1")},
        {"timeUp", t("Time is up")},
        {"scores", t("Scores of the round")},
        {"noAnswers", t("Nobody answered")},
        {"leaders", t("Tonight's leaders")},
        {"tonight", t("Tonight")},
        {"noRounds", t(lexitile::kNoRoundsYet)},
        {"possible", t("What was possible")},
        {"possibleCount", t("%1 words, %2 points")},
        {"longest", t("Longest")},
        {"nobodyFound", t("Nobody found these")},
        {"more", t("and %1 more")},
    };
    std::string out = "{";
    for (const auto& [key, text] : texts) {
        if (out.size() > 1)
            out += ',';
        out += lexitile::JsonText(key) + ':' + lexitile::JsonText(text.toStdString());
    }
    out += '}';
    return QByteArray::fromStdString(out);
}

QByteArray LivePageHtml(const QByteArray& languageCode) {
    QFile file(":/live/live.html");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray page = file.readAll();
    // A language code is letters and '_'; the HTML wants '-'.
    QByteArray lang;
    for (const char c : languageCode) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            lang += c;
        else if (c == '_' || c == '-')
            lang += '-';
    }
    page.replace("{{lang}}", lang.isEmpty() ? QByteArray("en") : lang);
    page.replace("{{texts}}", LivePageTextsJson());
    return page;
}
