// Options > Language: see LanguageMenu.h.
#include "ui/LanguageMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/game/LanguageChoice.h"
#include "core/possible/Richness.h"
#include "core/shell/LanguageEngines.h"
#include "core/text/CardText.h"
#include "core/wordlists/LanguageWordList.h"
#include "engines/NuspellEngine.h"
#include "ui/CardControls.h"
#include "ui/CardDispatcher.h"
#include "ui/CardTexts.h"
#include "ui/WindowPlaces.h"

namespace {
const char* const kMaking = CARD_TEXT("Card", "Making the %1 word list from the system's words...");
const char* const kNothingMade =
    CARD_TEXT("Card",
              "No %1 word list could be made: the system's word list has no nine-letter words the "
              "dictionary accepts.");
const char* const kNeeds = CARD_TEXT("Card", "Needs the Debian packages: %1");
const char* const kLoading = CARD_TEXT("Card", "Loading the %1 dictionary and words...");
// Only loading that takes longer than this shows its box.
constexpr int kLoadingBoxAfterMs = 400;

// A string_view need not end in a null, so its length is passed along with it.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

LanguageMenu::LanguageMenu(lexitile::Card& card, CardDispatcher& dispatcher, CardControls& controls,
                           QWidget* window)
    : QObject(window), card_(card), dispatcher_(dispatcher), controls_(controls), window_(window) {}

LanguageMenu::~LanguageMenu() {
    // A std::thread still joinable when destroyed ends the program, so any list being made is
    // cancelled and its thread joined first.
    stopMaking();
}

bool LanguageMenu::Installed(const lexitile::Language& language) {
    std::error_code ec;
    // Both the dictionary and the language's first word list must be present; the error_code
    // overload makes a filesystem error count as not installed instead of throwing.
    return lexitile::NuspellEngine::Installed(language.dictionary) &&
           std::filesystem::exists(std::filesystem::path(language.wordLists.front()), ec);
}

void LanguageMenu::addItems(QMenu* options) {
    QMenu* menu = options->addMenu(CardText(CARD_TEXT("Card", "Language")));
    menu->setObjectName("language");
    menu->setToolTipsVisible(true);
    const auto all = lexitile::Languages();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const lexitile::Language& language = all[i];
        const std::string name = "language_" + std::string(language.code);
        QAction* item =
            controls_.checkItem(menu, name.c_str(), std::string(language.name).c_str(),
                                &card_.languageChosen[i], [this, &language] { choose(language); });
        if (!Installed(language)) {
            item->setEnabled(false);
            item->setToolTip(CardText(kNeeds).arg(qs(language.packages)));
        }
    }
}

void LanguageMenu::sync() {
    // A language loaded during a round is switched to once a sync finds no round running.
    if (waiting_ && card_.RoundInProgress != 1) {
        // After the sync, not inside it: switching may open a box.
        QTimer::singleShot(0, this, [this] {
            // Checked again when the timer fires, since a round may have started in between.
            if (!waiting_ || card_.RoundInProgress == 1)
                return;
            // Cleared before switching, so a second queued call finds nothing waiting.
            const lexitile::Language* language = std::exchange(waiting_, nullptr);
            switchTo(language, std::exchange(waitingList_, std::nullopt));
        });
    }
    // The card bumps its remake count for each request; remakesSeen_ starts at 0, so a count still
    // at 0 remakes nothing.
    if (card_.languageListRemakes == remakesSeen_)
        return;
    remakesSeen_ = card_.languageListRemakes;
    // After the sync, not inside it: the progress box is a window of its own.
    QTimer::singleShot(0, this, [this] { makeList(*card_.language); });
}

void LanguageMenu::choose(const lexitile::Language& language) {
    // A missing word list is made first; listMade then carries the made list on to loading and
    // switching.
    if (card_.RoundInProgress != 1 && lexitile::LanguageListMissing(card_, language)) {
        // The tick stays where it was until the list is made.
        dispatcher_.run([this] { lexitile::ShowLanguage(card_); });
        makeList(language);
        return;
    }
    // The language played, or a round that refuses the change: nothing to load.
    if (&language == card_.language || card_.RoundInProgress == 1) {
        dispatcher_.run([&] { lexitile::LanguageClick(card_, dispatcher_.ports(), language); });
        return;
    }
    dispatcher_.run([this] { lexitile::ShowLanguage(card_); });
    prepare(language, std::nullopt);
}

void LanguageMenu::readAtStart() {
    lexitile::LanguageEngines* engines = dispatcher_.ports().languages;
    // Skipped where English is played, where there are no engines, or while another load or list
    // is under way.
    if (!engines || card_.language->isEnglish() || progress_ || maker_.joinable())
        return;
    QPointer<LanguageMenu> self(this);
    // The engines are prepared off the card's thread, then handed over on the application's thread
    // by a queued call; the QPointer drops the result if the menu is gone.
    maker_ = std::thread([self, engines, lang = card_.language] {
        engines->prepare(*lang);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, lang] {
                // Taken over only while the card still plays it; a switch made meanwhile
                // reads its own.
                if (self && self->card_.language == lang)
                    self->dispatcher_.run([&] { self->dispatcher_.ports().languages->use(*lang); });
            },
            Qt::QueuedConnection);
    });
}

void LanguageMenu::prepare(const lexitile::Language& language,
                           std::optional<std::vector<std::string>> list) {
    lexitile::LanguageEngines* engines = dispatcher_.ports().languages;
    if (!engines) {
        switchTo(&language, std::move(list));
        return;
    }
    // The box doubles as the busy flag: while one is open, a second choice is ignored.
    if (progress_)
        return;  // one language at a time
    if (maker_.joinable())
        maker_.join();
    progress_ =
        new QProgressDialog(CardText(kLoading).arg(qs(language.name)), QString(), 0, 0, window_);
    progress_->setObjectName("LanguageLoadProgress");
    progress_->setWindowTitle(CardText("Language"));
    progress_->setAttribute(Qt::WA_DeleteOnClose);
    progress_->setCancelButton(nullptr);
    progress_->setMinimumDuration(kLoadingBoxAfterMs);
    WindowPlaces::place(progress_, window_, QString::fromStdString(card_.settingsDir));
    QPointer<LanguageMenu> self(this);
    // The made list travels into the thread and back out so that it reaches switchTo alongside the
    // prepared engines.
    maker_ = std::thread([self, engines, lang = &language, list = std::move(list)]() mutable {
        engines->prepare(*lang);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, lang, list = std::move(list)]() mutable {
                if (self)
                    self->prepared(lang, std::move(list));
            },
            Qt::QueuedConnection);
    });
}

void LanguageMenu::prepared(const lexitile::Language* language,
                            std::optional<std::vector<std::string>> list) {
    // Closed boxes are deleted later: forget this one now, so the next can open.
    if (progress_)
        progress_->close();
    progress_ = nullptr;
    if (maker_.joinable())
        maker_.join();
    switchTo(language, std::move(list));
}

void LanguageMenu::switchTo(const lexitile::Language* language,
                            std::optional<std::vector<std::string>> list) {
    // Only one language waits: a later one ready in the same round replaces the earlier one and
    // its list.
    if (card_.RoundInProgress == 1) {
        waiting_ = language;
        waitingList_ = std::move(list);
        return;
    }
    // An empty list means the system's words gave nothing usable, so the host is told and the
    // language stays as it was; a list that is absent (nullopt) is not empty, and LanguageClick
    // then gets a null list.
    if (list && list->empty()) {
        QMessageBox::information(window_, CardText("Language"),
                                 CardText(kNothingMade).arg(qs(language->name)));
        return;
    }
    dispatcher_.run([&] {
        lexitile::LanguageClick(card_, dispatcher_.ports(), *language, list ? &*list : nullptr);
    });
}

void LanguageMenu::makeList(const lexitile::Language& language) {
    if (progress_)
        return;  // one list at a time
    progress_ = new QProgressDialog(CardText(kMaking).arg(qs(language.name)),
                                    CardText(CARD_TEXT("Card", "Cancel")), 0, 100, window_);
    progress_->setObjectName("LanguageListProgress");
    progress_->setWindowTitle(CardText("Language"));
    progress_->setAttribute(Qt::WA_DeleteOnClose);
    progress_->setMinimumDuration(0);
    // Without auto close and auto reset, reaching 100 leaves the box up until listMade closes it.
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    WindowPlaces::place(progress_, window_, QString::fromStdString(card_.settingsDir));
    progress_->show();
    // The flag is shared with the thread, so it outlives cancel_ being reset in stopMaking.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    connect(progress_, &QProgressDialog::canceled, this, [this] {
        if (cancel_)
            *cancel_ = true;
    });
    QPointer<LanguageMenu> self(this);
    QPointer<QProgressDialog> progress = progress_;
    maker_ = std::thread([self, progress, cancel = cancel_, lang = &language] {
        // A dictionary of its own: the card's belongs to the card's thread.
        lexitile::NuspellEngine dictionary;
        dictionary.useDictionary(lang->dictionary);
        // The tile index feeds RichnessFrom, which goes to MakeLanguageWordList with the
        // dictionary and the cancel flag.
        lexitile::CandidateIndex index(lang->tiles);
        auto made = lexitile::MakeLanguageWordList(
            *lang, dictionary, *cancel,
            [&](int percent) {
                // Each percent is sent to the application's thread; the QPointer skips a box
                // already closed and deleted.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [progress, percent] {
                        if (progress)
                            progress->setValue(percent);
                    },
                    Qt::QueuedConnection);
            },
            lexitile::RichnessFrom(index));
        // The result comes back as the thread's last step, so by the time listMade runs, joining
        // the thread returns at once.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, lang, made = std::move(made)]() mutable {
                if (self)
                    self->listMade(lang, std::move(made));
            },
            Qt::QueuedConnection);
    });
}

void LanguageMenu::listMade(const lexitile::Language* language,
                            std::optional<std::vector<std::string>> list) {
    // Read before stopMaking, which sets the flag itself.
    const bool cancelled = cancel_ && *cancel_;
    stopMaking();
    // No list at all (nullopt) means nothing was made, and nothing changes.
    if (cancelled || !list)
        return;
    // The list made again for the language played changes no engine, nor does none made.
    if (language == card_.language || list->empty())
        switchTo(language, std::move(list));
    else
        prepare(*language, std::move(list));
}

// Cancel is set first so a running maker stops soon; the thread is then joined before the box
// closes and is forgotten.
void LanguageMenu::stopMaking() {
    if (cancel_)
        *cancel_ = true;
    if (maker_.joinable())
        maker_.join();
    cancel_.reset();
    if (progress_)
        progress_->close();
    progress_ = nullptr;
}
