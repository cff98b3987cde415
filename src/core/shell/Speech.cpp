// Saying a text in the game's language: see Speech.h.
#include "core/shell/Speech.h"

#include "core/rules/Languages.h"
#include "core/shell/Card.h"
#include "core/shell/Ports.h"
#include "core/shell/TextsPort.h"

namespace lexitile {

namespace {
// Only 1..9, so "%0" is no placeholder and both FillText and placeholders leave it as text.
bool isDigit(char c) {
    return c >= '1' && c <= '9';
}

// The placeholders a text holds, as a set of bits: 1..9, and 0 for "%n".
unsigned placeholders(std::string_view text) {
    unsigned found = 0;
    // Example: "%1 scored %n" gives bits 1 and 0, that is 3; a lone '%' at the very end is skipped
    // by the i + 1 bound.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        if (isDigit(text[i + 1]))
            found |= 1u << (text[i + 1] - '0');
        else if (text[i + 1] == 'n')
            found |= 1u;
    }
    return found;
}
}  // namespace

int PluralCount(long long n) {
    if (n < 0)
        n = -n;
    // Example: 1234567 gives 1000067, which keeps the last two figures 67 but stays at or above a
    // million, so it is never taken for the small count 67.
    return n < 1000000 ? static_cast<int>(n) : static_cast<int>(n % 100 + 1000000);
}

Speech SpeechOf(const Card& card, const Ports& ports) {
    // An English game gets an empty Speech with no port, so Said fills and returns the source
    // itself.
    if (card.language->isEnglish())
        return {};
    return {ports.texts, card.language->code};
}

std::string FillText(std::string_view text, std::initializer_list<std::string_view> args, int n) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size()) {
            const char next = text[i + 1];
            // When n is below zero (the default), a "%n" is copied as it stands.
            if (next == 'n' && n >= 0) {
                out += std::to_string(n);
                ++i;
                continue;
            }
            // A placeholder beyond the arguments given, such as "%3" with only two, also stays as
            // written.
            if (isDigit(next) && static_cast<std::size_t>(next - '1') < args.size()) {
                out += *(args.begin() + (next - '1'));
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

bool KeepsPlaceholders(std::string_view source, std::string_view translation) {
    const unsigned needed = placeholders(source);
    return (placeholders(translation) & needed) == needed;
}

std::string Said(const Speech& speech, const char* source,
                 std::initializer_list<std::string_view> args, int n) {
    if (speech.texts) {
        const std::string translated =
            speech.texts->translation(speech.language, kChannelContext, source, n);
        // A translation may hold extra placeholders; only those of the source must all be there.
        if (!translated.empty() && KeepsPlaceholders(source, translated))
            return FillText(translated, args, n);
    }
    return FillText(source, args, n);
}

std::string Said(const Card& card, const Ports& ports, const char* source,
                 std::initializer_list<std::string_view> args, int n) {
    return Said(SpeechOf(card, ports), source, args, n);
}

}  // namespace lexitile
