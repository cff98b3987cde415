// A language's alphabetical order, by ICU: see Collation.h.
#include "core/text/Collation.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace lexitile {

namespace {

class IcuCollation : public Collation {
public:
    explicit IcuCollation(std::unique_ptr<icu::Collator> collator)
        : collator_(std::move(collator)) {}

    int compare(std::string_view a, std::string_view b) const override {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult result = collator_->compareUTF8(
            icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
            icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
        if (U_FAILURE(status))
            return a.compare(b);
        return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
    }

private:
    // ICU's compare is const but not promised safe across threads: the card's lists are all
    // ordered on the card's thread.
    std::unique_ptr<icu::Collator> collator_;
};

}  // namespace

const Collation* CollationOf(std::string_view languageCode) {
    static std::mutex lock;
    static std::map<std::string, std::unique_ptr<IcuCollation>, std::less<>> made;
    const std::lock_guard guard(lock);
    if (const auto it = made.find(languageCode); it != made.end())
        return it->second.get();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale(std::string(languageCode).c_str()), status));
    std::unique_ptr<IcuCollation> collation;
    if (U_SUCCESS(status) && collator) {
        // Letters and their accents count, case does not: "abend" and "Abend" are one word.
        collator->setStrength(icu::Collator::SECONDARY);
        collation = std::make_unique<IcuCollation>(std::move(collator));
    }
    const Collation* result = collation.get();
    made.emplace(std::string(languageCode), std::move(collation));
    return result;
}

}  // namespace lexitile
