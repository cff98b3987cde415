// The channel's texts in the game's language: see ChannelTexts.h.
#include "ui/ChannelTexts.h"

#include "core/rules/Languages.h"

const QString ChannelTexts::kBuiltIn = QStringLiteral(":/i18n");

// English gets no translator; translation() then returns an empty string for it, as for any
// language whose file was not read.
ChannelTexts::ChannelTexts(const QString& folder) {
    for (const lexitile::Language& language : lexitile::Languages()) {
        if (language.isEnglish())
            continue;
        auto translator = std::make_unique<QTranslator>();
        const QString code =
            QString::fromUtf8(language.code.data(), static_cast<qsizetype>(language.code.size()));
        // A missing or damaged file is refused by load(): that language speaks English.
        if (translator->load(QStringLiteral("lexitile_") + code, folder))
            translators_.emplace(std::string(language.code), std::move(translator));
    }
}

std::string ChannelTexts::translation(std::string_view language, const char* context,
                                      const char* source, int n) const {
    // std::less<> lets the map be searched with the string_view without building a std::string.
    const auto found = translators_.find(language);
    if (found == translators_.end())
        return {};
    // QTranslator::translate gives an empty string where the file has no entry for the text, so an
    // untranslated text also comes back empty; n picks the plural form.
    return found->second->translate(context, source, nullptr, n).toStdString();
}

bool ChannelTexts::has(std::string_view language) const {
    return translators_.find(language) != translators_.end();
}
