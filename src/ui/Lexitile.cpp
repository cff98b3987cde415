#include "ui/Lexitile.h"

#include "core/rounds/OutputQueue.h"
#include "core/rounds/WordChoice.h"
#include "core/shell/HelpAndAbout.h"
#include "core/worldlink/Global.h"
#include "ui/CardIcon.h"
#include "ui/LThelp.h"

#include <syslog.h>

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <iostream>

#include "core/rounds/TimeLimit.h"
#include "core/shell/ShutDown.h"
#include "core/shell/StartUp.h"
#include "core/shell/Tooltips.h"
#include "core/wordlists/DefaultWordList.h"
#include "ui/CardLabel.h"
#include "ui/CardListView.h"
#include "ui/QtDialogs.h"
#include "ui/Twips.h"
#include "ui/WorkingListModel.h"

namespace {

const QColor kLightYellow(255, 255, 192);
const QColor kLightGreen(192, 255, 192);
const QColor kLightCyan(192, 255, 255);
const QColor kDarkRed(192, 0, 0);
const QColor kBlue(0, 0, 255);

constexpr double kSmall = 8.25;
constexpr double kMedium = 9.75;
constexpr double kLarge = 13.5;
constexpr int kStatusBarHeight = 345;
const char* const kShutDownTitle = "Lexitile";
// A control's name in the card model where it differs from its objectName ("letter(1)").
const char* const kModelName = "modelName";

// A place inside the parent, in twips.
struct Place {
    int left;
    int top;
    int width;
    int height;
};

void place(QWidget* widget, Place at) {
    widget->setGeometry(Twips::rect(at.left, at.top, at.width, at.height));
}

// The card was drawn in MS Sans Serif; where it is missing the system's sans font stands in.
QFont cardFont(double points, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"),
                      QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QWidget* panel(QWidget* parent, const char* name, Place at, const QColor& back) {
    auto* picture = new QWidget(parent);
    picture->setObjectName(name);
    place(picture, at);
    picture->setAutoFillBackground(true);
    setColour(picture, QPalette::Window, back);
    return picture;
}

// Labels are transparent: the panel's colour shows through.
QLabel* caption(QWidget* parent, const char* name, const char* text, Place at, const QFont& font,
                Qt::Alignment align = Qt::AlignCenter) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    place(label, at);
    label->setFont(font);
    label->setAlignment(align);
    return label;
}

QPushButton* fixedButton(QWidget* parent, const char* name, const char* text, Place at) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(name);
    place(button, at);
    button->setFont(cardFont(kSmall));
    return button;
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

Lexitile::Lexitile(lexitile::Card& card, lexitile::Clock& clock, lexitile::Random& random,
                   lexitile::Dialogs* dialogs)
    : card_(card),
      ownDialogs_(dialogs ? nullptr : std::make_unique<QtDialogs>(this)),
      dialogs_(dialogs ? *dialogs : *ownDialogs_),
      pump_([this] { showNow(); }),
      ports_{dialogs_, clock, random, pump_} {
    dialogs_.beforeOpen = [this] { sync(); };
    setWindowIcon(CardIcon());
    buildWindow();
    buildPanels();
    buildOverlays();
    buildStatusBar();
    buildMenus();
    collectTooltipTargets();
    wireMenus();
    wireControls();
    wireRound();
    wirePlayers();
    wireWordLists();
    sync();
}

Lexitile::~Lexitile() {
    // The help window goes first, while the card can still hear of it.
    if (help_) {
        help_->disconnect(this);
        delete help_;
    }
    if (busyShown_)
        QGuiApplication::restoreOverrideCursor();
}

void Lexitile::describeScreen(lexitile::Card& card) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    card.screenWidthTwips = Twips::fromPixels(screen->geometry().width());
    card.screenHeightTwips = Twips::fromPixels(screen->geometry().height());
}

// --- building

void Lexitile::buildWindow() {
    setObjectName("Lexitile");
    // A fixed single border: a close box, no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    setCentralWidget(client);
}

void Lexitile::buildPanels() {
    QWidget* client = centralWidget();
    buildLetterPanel(client);
    buildWordPanel(client);
    buildListPanel(client);
    buildTimePanel(client);
    buildScorePanel(client);
}

void Lexitile::buildLetterPanel(QWidget* client) {
    QWidget* picture = panel(client, "Picture1", {0, 0, 1155, 1755}, kLightYellow);
    caption(picture, "Label1_1", "Lexitile", {0, 0, 1095, 495}, cardFont(kMedium, true));
    // Created row by row, so assistive tools read the grid in that order.
    const int columns[] = {0, 360, 720};
    const int rows[] = {540, 900, 1260};
    for (int i = 0; i < 9; ++i) {
        const std::string name = "letter" + std::to_string(i + 1);
        CardLabel* cell = modelLabel(picture, name.c_str(), &card_.letter[i]);
        cell->setAccessibleName(QStringLiteral("Letter %1").arg(i + 1));
        place(cell, {columns[i % 3], rows[i / 3], 375, 375});
        cell->setFrameStyle(QFrame::Box | QFrame::Plain);
        cell->setFont(cardFont(kLarge, true));
        cell->setAutoFillBackground(true);
        setColour(cell, QPalette::Window, cell->palette().color(QPalette::Base));
        setColour(cell, QPalette::WindowText, i == 4 ? kDarkRed : QColor(Qt::black));
        cell->setProperty(kModelName, QStringLiteral("letter(%1)").arg(i + 1));
    }
}

void Lexitile::buildWordPanel(QWidget* client) {
    QWidget* picture = panel(client, "Picture2", {1200, 0, 1815, 1755}, kLightYellow);
    CardLabel* round = modelLabel(picture, "RoundLabel", &card_.RoundLabel);
    round->setAccessibleName("Round");
    place(round, {0, 0, 1695, 255});
    round->setFont(cardFont(kMedium, true));
    caption(picture, "Label1_0", "Chosen Word", {120, 240, 1575, 315}, cardFont(kMedium, true));

    QLineEdit* word = modelText(picture, "ThisWord", &card_.ThisWord);
    word->setAccessibleName("Chosen word");
    place(word, {0, 540, 1755, 375});
    word->setReadOnly(true);
    word->setFont(cardFont(kMedium, true));
    setColour(word, QPalette::Text, kBlue);

    place(modelButton(picture, "REjumble", &card_.REjumble), {60, 960, 840, 255});
    place(modelButton(picture, "SPCHECK", &card_.SPCHECK), {960, 960, 720, 255});
    QPushButton* show = modelButton(picture, "ShowWord", &card_.ShowWord);
    place(show, {30, 1230, 1680, 435});
    show->setFont(cardFont(kSmall, true));
}

void Lexitile::buildListPanel(QWidget* client) {
    QWidget* picture = panel(client, "Picture3", {0, 1800, 3015, 1515}, kLightGreen);
    QListView* words = modelList(picture, "WordList", &card_.WordList);
    words->setAccessibleName("Word list");
    place(words, {0, 0, 1395, 1425});
    words->setFont(cardFont(kSmall, true));

    place(modelButton(picture, "RandomWord", &card_.RandomWord), {1500, 60, 1335, 275});
    place(modelButton(picture, "DeleteWord", &card_.DeleteWord), {1500, 360, 1335, 275});
    place(modelButton(picture, "AddWord", &card_.AddWord), {1500, 660, 1335, 275});
    QLineEdit* toAdd = modelText(picture, "WordToAdd", &card_.WordToAdd);
    toAdd->setAccessibleName("Word to add");
    place(toAdd, {1500, 960, 1335, 285});
    CardLabel* count = modelLabel(picture, "WordCount", &card_.WordCount);
    count->setAccessibleName("Word count");
    place(count, {1500, 1260, 1335, 195});
}

void Lexitile::buildTimePanel(QWidget* client) {
    QWidget* picture =
        panel(client, "Picture4", {0, 3300, 3015, 375}, client->palette().color(QPalette::Button));
    CardLabel* minutes = modelLabel(picture, "MinsAllowed", &card_.MinsAllowed);
    place(minutes, {0, 30, 1575, 255});
    minutes->setFont(cardFont(kMedium));
    minutes->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    timeLimit_ = new QComboBox(picture);
    timeLimit_->setObjectName("TimeLimit");
    timeLimit_->setAccessibleName("Minutes allowed");
    // Only its own choices are a time limit: the box is a drop-down list (typing a digit
    // still picks it).
    timeLimit_->setEditable(false);
    timeLimit_->setFont(cardFont(kSmall));
    // The box is one digit wide: keep the drop-down arrow from covering the digit.
    timeLimit_->setStyleSheet(QStringLiteral(
        "QComboBox { padding: 0px 0px 0px 2px; } QComboBox::drop-down { width: 12px; }"));
    place(timeLimit_, {1680, 0, 420, 315});

    CardLabel* countdown = modelLabel(picture, "Countdown", &card_.Countdown);
    countdown->setAccessibleName("Countdown");
    place(countdown, {2160, 30, 700, 255});
    countdown->setFont(cardFont(kMedium));
}

void Lexitile::buildScorePanel(QWidget* client) {
    QWidget* picture = panel(client, "Picture5", {0, 3660, 3015, 1395}, kLightCyan);
    caption(picture, "Label3_0", "Scores this round", {0, 0, 1395, 255}, cardFont(kSmall));
    caption(picture, "Label3_1", "Scores so far", {1500, 0, 1395, 255}, cardFont(kSmall));
    QListView* round = modelList(picture, "RoundScore", &card_.RoundScore);
    round->setAccessibleName("Scores this round");
    place(round, {0, 240, 1500, 840});
    QListView* total = modelList(picture, "TotalScore", &card_.TotalScore);
    total->setAccessibleName("Scores so far");
    place(total, {1500, 240, 1500, 840});
    place(modelButton(picture, "ShowRoundScore", &card_.ShowRoundScore), {240, 1080, 1000, 255});
    place(modelButton(picture, "ShowTotalScore", &card_.ShowTotalScore), {1680, 1080, 1000, 255});
}

// The two overlay panels lie over the whole card while the host works in them. Their inner
// layout here is a first arrangement; the saved-list and ban panels own it.
void Lexitile::buildOverlays() {
    QWidget* client = centralWidget();
    const QColor back = client->palette().color(QPalette::Button);

    QWidget* files = panel(client, "filePict", {0, 0, 3015, 4875}, back);
    QListView* saved = modelList(files, "filelist", &card_.filelist);
    saved->setAccessibleName("Saved word lists");
    place(saved, {120, 120, 2775, 3135});
    caption(files, "Label2", "Filename", {120, 3360, 2775, 255}, cardFont(kSmall),
            Qt::AlignLeft | Qt::AlignVCenter);
    QLineEdit* name = modelText(files, "fname", &card_.fname);
    name->setAccessibleName("Filename");
    place(name, {120, 3615, 2055, 285});
    QLineEdit* extension = modelText(files, "fileext", &card_.fileext);
    extension->setAccessibleName("Extension");
    extension->setReadOnly(true);
    place(extension, {2175, 3615, 720, 285});
    place(modelButton(files, "savewords", &card_.savewords), {120, 4020, 1335, 315});
    fixedButton(files, "exitfilesave", "Done", {1560, 4020, 1335, 315});
    overlays_.push_back({files, &card_.filePict, 3015, 4875});

    QWidget* avatars = panel(client, "AvyListPic", {0, 0, 2955, 4455}, back);
    caption(avatars, "MasterAvyLabel", "Master Avy List", {0, 60, 2955, 255}, cardFont(kSmall));
    QListView* roster = modelList(avatars, "MasterAvyList", &card_.MasterAvyList);
    roster->setAccessibleName("Master Avy List");
    place(roster, {60, 360, 1380, 3375});
    QListView* banned = modelList(avatars, "Banned", &card_.Banned);
    banned->setAccessibleName("Banned avatars");
    place(banned, {1515, 360, 1380, 3375});
    fixedButton(avatars, "Command1", "Finished", {600, 3840, 1515, 315});
    overlays_.push_back({avatars, &card_.AvyListPic, 2955, 4455});

    for (const Overlay& overlay : overlays_)
        overlay.panel->hide();
}

void Lexitile::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(Twips::toPixels(kStatusBarHeight));
    statusPanel_ = new QLabel(bar);
    statusPanel_->setObjectName("Panel1");
    statusPanel_->setFont(cardFont(kSmall));
    bar->addWidget(statusPanel_, 1);
}

void Lexitile::buildMenus() {
    QMenuBar* bar = menuBar();
    // A menu bar moved to the desktop's panel would change the card's height.
    bar->setNativeMenuBar(false);
    auto menu = [](auto* parent, const char* name, const char* title) {
        QMenu* created = parent->addMenu(QString::fromUtf8(title));
        created->setObjectName(name);
        return created;
    };
    auto item = [](QMenu* parent, const char* name, const char* text) {
        QAction* action = parent->addAction(QString::fromUtf8(text));
        action->setObjectName(name);
        return action;
    };

    QMenu* file = menu(bar, "FileAction", "File");
    QMenu* wordLists = menu(file, "wlists", "Word lists");
    item(wordLists, "savelist", "Save Current Word List");
    item(wordLists, "openlist", "Open Saved Word List");
    item(wordLists, "deletewords", "Delete Saved Word List(s)");
    item(wordLists, "restoredefault", "Restore Default Word List");
    QMenu* help = menu(file, "Help", "Help");
    item(help, "hosthelp", "Host help");
    item(help, "about", "About");
    checkItem(file, "ontop", "Stay on Top", &card_.ontop);
    item(file, "ExitProgram", "Exit");

    QMenu* options = menu(bar, "otheropts", "Options");
    QMenu* show = menu(options, "showsumpin", "Show");
    item(show, "showrules", "Rules");
    item(show, "showrej", "Rejected words");
    item(show, "showgood", "Accepted words");
    item(show, "spotprize", "Spot Prize Result");
    item(show, "cvpage", "Corvane Page");
    QMenu* spell = menu(options, "TestStuff", "Spell");
    item(spell, "testsc", "Test Spell Checker");
    item(spell, "amer", "Say 'Using American'");
    item(spell, "brit", "Say 'Using British'");
    item(spell, "SpCkList", "Spell check current list and remove rejected words");
    QMenu* avatars = menu(options, "Avies", "Avies");
    item(avatars, "ban", "Ban Player [ingnore]");
    item(avatars, "unban", "Un-Ban Player");
    item(avatars, "showbanned", "Show Banned Avatars");
    item(avatars, "ClearBanned", "Clear Banned List");
    item(avatars, "showplayers", "Show All Players");
    QMenu* tooltips = menu(options, "ttips", "Tooltips");
    checkItem(tooltips, "showtt", "Enabled (show text boxes explaining each function on the card)",
              &card_.showtt);
    checkItem(tooltips, "hidett", "Disabled (hide text boxes explaining each function on the card)",
              &card_.hidett);
}

// Any control may carry a tooltip; the card model's tooltip table says which do.
void Lexitile::collectTooltipTargets() {
    for (QWidget* control : centralWidget()->findChildren<QWidget*>()) {
        QString name = control->property(kModelName).toString();
        if (name.isEmpty())
            name = control->objectName();
        if (!name.isEmpty())
            tooltipTargets_.emplace_back(name.toStdString(), control);
    }
}

// --- what reaches the core

void Lexitile::wireMenus() {
    onTriggered("restoredefault", &lexitile::RestoreDefaultClick);
    onTriggered("ontop", &lexitile::OntopClick);
    onTriggered("ExitProgram", &lexitile::ExitProgramClick);
    onTriggered("showtt", &lexitile::ShowttClick);
    onTriggered("hidett", &lexitile::HidettClick);
    onTriggered("hosthelp", &lexitile::HosthelpClick);
    onTriggered("about", &lexitile::AboutClick);
    onTriggered("showrej", &lexitile::ShowrejClick);
    onTriggered("showgood", &lexitile::ShowgoodClick);
}

void Lexitile::wireControls() {
    // Keys, the mouse wheel and the list all change the current text.
    connect(timeLimit_, &QComboBox::currentTextChanged, this, &Lexitile::timeLimitChosen);
    onUserText(findChild<QLineEdit*>("WordToAdd"), &card_.WordToAdd);
    onUserText(findChild<QLineEdit*>("fname"), &card_.fname);
    onListClick(findChild<QListView*>("WordList"), &card_.WordList, &lexitile::WordListClick);
    onClick("RandomWord", &lexitile::RandomWordClick);
    connect(findChild<QPushButton*>("REjumble"), &QPushButton::clicked, this, [this] {
        findChild<QLineEdit*>("ThisWord")->setFocus();
        run([this] { lexitile::REjumbleClick(card_, ports_); });
    });
    onListClick(findChild<QListView*>("RoundScore"), &card_.RoundScore);
    onListClick(findChild<QListView*>("TotalScore"), &card_.TotalScore);
    onListClick(findChild<QListView*>("filelist"), &card_.filelist);
}

void Lexitile::onTriggered(const char* item, void (*handler)(lexitile::Card&)) {
    connect(findChild<QAction*>(item), &QAction::triggered, this,
            [this, handler] { run([&] { handler(card_); }); });
}

void Lexitile::onTriggered(const char* item, void (*handler)(lexitile::Card&, lexitile::Ports&)) {
    connect(findChild<QAction*>(item), &QAction::triggered, this,
            [this, handler] { run([&] { handler(card_, ports_); }); });
}

// What the host types lives in the card, or the next sync would take it back.
void Lexitile::onUserText(QLineEdit* box, std::string* text) {
    connect(box, &QLineEdit::textEdited, this, [this, text](const QString& typed) {
        if (!syncing_)
            run([&] { *text = typed.toStdString(); });
    });
}

// Only a click is the host's choice; a selection the program shows is not.
void Lexitile::onListClick(QListView* view, lexitile::WorkingList* list, ListHandler handler) {
    const auto choose = [this, list, handler](int row) {
        run([&] {
            list->setSelectedIndex(row);
            if (handler)
                handler(card_, ports_);
        });
    };
    connect(view, &QListView::clicked, this, [this, choose](const QModelIndex& index) {
        if (!syncing_)
            choose(index.row());
    });
    // A list box reports a choice made with the arrow keys as a click too; a mouse click is
    // reported once, by clicked above, and an entry Qt makes current by itself is no choice.
    auto* keys = dynamic_cast<CardListView*>(view);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, choose, keys](const QModelIndex& current) {
                if (!syncing_ && current.isValid() && keys && keys->keyed())
                    choose(current.row());
            });
}

void Lexitile::onClick(const char* button, ListHandler handler) {
    connect(findChild<QPushButton*>(button), &QPushButton::clicked, this,
            [this, handler] { run([&] { handler(card_, ports_); }); });
}

void Lexitile::timeLimitChosen(const QString& text) {
    if (syncing_)
        return;
    run([&] { lexitile::TimeLimitChosen(card_, text.toStdString()); });
}

// --- model-driven controls

CardLabel* Lexitile::modelLabel(QWidget* parent, const char* name,
                                const lexitile::LabelState* state) {
    auto* label = new CardLabel(parent);
    label->setObjectName(name);
    label->setFont(cardFont(kSmall));
    label->setAlignment(Qt::AlignCenter);
    labels_.emplace_back(label, state);
    return label;
}

QPushButton* Lexitile::modelButton(QWidget* parent, const char* name,
                                   const lexitile::ButtonState* state) {
    QPushButton* button = fixedButton(parent, name, state->caption.c_str(), {0, 0, 0, 0});
    buttons_.emplace_back(button, state);
    return button;
}

QLineEdit* Lexitile::modelText(QWidget* parent, const char* name, const std::string* text) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFont(cardFont(kSmall));
    box->setAlignment(Qt::AlignCenter);
    texts_.emplace_back(box, text);
    return box;
}

QListView* Lexitile::modelList(QWidget* parent, const char* name,
                               const lexitile::WorkingList* list) {
    auto* view = new CardListView(parent);
    view->setObjectName(name);
    view->setFont(cardFont(kSmall));
    view->setUniformItemSizes(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* model = new WorkingListModel(list, view);
    model->attach(view);
    lists_.push_back(model);
    return view;
}

QAction* Lexitile::checkItem(QMenu* menu, const char* name, const char* caption,
                             const bool* checked) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(name);
    action->setCheckable(true);
    checks_.emplace_back(action, checked);
    return action;
}

// --- handlers

void Lexitile::enterHandler() {
    if (depth_ == 0) lexitile::BeginHandler(card_);
    ++depth_;
    ++forwarded_;
}

void Lexitile::leaveHandler() {
    --depth_;
    if (card_.closeRequested) {
        card_.closeRequested = false;
        closePending_ = true;
    }
    sync();
    if (closePending_ && depth_ == 0) {
        closePending_ = false;
        QTimer::singleShot(0, this, [this] { close(); });
    }
}

void Lexitile::load() {
    run([this] { lexitile::StartUp(card_, ports_); });
    loaded_ = true;
    sync();
}

void Lexitile::requestClose(CloseCause cause) {
    if (cause == CloseCause::Signal)
        closeCause_ = cause;
    close();
}

void Lexitile::closeEvent(QCloseEvent* event) {
    if (depth_ > 0) {
        // The handler that runs (or waits) finishes first; the close follows it.
        closePending_ = true;
        event->ignore();
        return;
    }
    if (!shutDown_) {
        shutDown_ = true;
        std::vector<std::string> failures;
        run([&] { failures = lexitile::ShutDown(card_, ports_); });
        savedAll_ = failures.empty();
        reportShutDownFailures(failures);
    }
    event->accept();
    emit closed();
}

void Lexitile::reportShutDownFailures(const std::vector<std::string>& failures) const {
    if (failures.empty())
        return;
    if (closeCause_ == CloseCause::Signal) {
        // Nobody may be there to answer a box: the session is ending.
        for (const std::string& failure : failures) {
            std::cerr << "lexitile: " << failure << '\n';
            syslog(LOG_ERR, "%s", failure.c_str());
        }
        return;
    }
    // One box for all: the application may be quitting once the first box closes.
    QStringList lines;
    for (const std::string& failure : failures)
        lines << QtDialogs::displayText(failure);
    QMessageBox::warning(nullptr, kShutDownTitle, lines.join(QStringLiteral("\n\n")));
}

// --- showing the card

void Lexitile::showNow() {
    sync();
    repaint();
}

void Lexitile::sync() {
    const bool outer = !syncing_;
    syncing_ = true;
    syncWindow();
    syncControls();
    syncTimeLimit();
    for (WorkingListModel* list : lists_)
        list->refresh();
    for (const auto& [action, checked] : checks_) {
        if (action->isChecked() != *checked) {
            const QSignalBlocker quiet(action);
            action->setChecked(*checked);
        }
    }
    syncTooltips();
    syncOverlays();
    syncPointerAndVisibility();
    syncHelp();
    syncRound();
    if (outer)
        syncing_ = false;
}

LThelp* Lexitile::helpWindow() const { return help_; }

void Lexitile::syncHelp() {
    if (card_.helpLoaded && !help_) {
        help_ = new LThelp(this);
        connect(help_, &QObject::destroyed, this, [this] {
            // Only a QWidget is left of it by now: forget it before anything looks at it.
            help_ = nullptr;
            if (card_.helpLoaded) run([this] { lexitile::HelpClosed(card_); });
        });
    }
    if (!card_.helpLoaded && help_) {
        help_->close();
        return;
    }
    if (help_ && shownHelpRequests_ != card_.helpShowRequests) {
        shownHelpRequests_ = card_.helpShowRequests;
        help_->show();
        help_->raise();
        help_->activateWindow();
    }
}

void Lexitile::syncWindow() {
    if (windowTitle() != qs(card_.caption))
        setWindowTitle(qs(card_.caption));
    applyStayOnTop();
    if (shownGeometry_ != card_.geometryRevision)
        applyGeometry();
}

void Lexitile::syncControls() {
    for (const auto& [label, state] : labels_) {
        label->showText(qs(state->caption));
        if (label->isHidden() == state->visible)
            label->setVisible(state->visible);
    }
    for (const auto& [button, state] : buttons_) {
        if (button->text() != qs(state->caption))
            button->setText(qs(state->caption));
        if (button->isEnabled() != state->enabled)
            button->setEnabled(state->enabled);
    }
    for (const auto& [box, text] : texts_) {
        if (box->text() != qs(*text)) {
            const QSignalBlocker quiet(box);
            box->setText(qs(*text));
        }
    }
    if (statusPanel_->text() != qs(card_.statusText))
        statusPanel_->setText(qs(card_.statusText));
}

void Lexitile::syncTimeLimit() {
    const QSignalBlocker quiet(timeLimit_);
    if (shownChoices_ != card_.TimeLimitChoices) {
        shownChoices_ = card_.TimeLimitChoices;
        timeLimit_->clear();
        for (const std::string& choice : shownChoices_)
            timeLimit_->addItem(qs(choice));
    }
    // The list's current entry follows the text, so arrow keys step from the shown limit.
    const int choice = timeLimit_->findText(qs(card_.TimeLimitText));
    if (choice != timeLimit_->currentIndex())
        timeLimit_->setCurrentIndex(choice);
    if (timeLimit_->currentText() != qs(card_.TimeLimitText)) {
        timeLimit_->setEditText(qs(card_.TimeLimitText));
    }
}

void Lexitile::syncTooltips() {
    if (shownTooltips_ == card_.tooltipRevision)
        return;
    shownTooltips_ = card_.tooltipRevision;
    for (const auto& [name, widget] : tooltipTargets_) {
        const auto found = card_.tooltips.find(name);
        widget->setToolTip(found == card_.tooltips.end() ? QString() : qs(found->second));
    }
}

void Lexitile::syncOverlays() {
    for (const Overlay& overlay : overlays_) {
        const lexitile::PanelGeometry& at = *overlay.geometry;
        // A panel the model has not sized yet keeps its design size.
        const QRect wanted =
            Twips::rect(at.left, at.top, at.width > 0 ? at.width : overlay.designWidth,
                        at.height > 0 ? at.height : overlay.designHeight);
        if (overlay.panel->geometry() != wanted)
            overlay.panel->setGeometry(wanted);
        if (overlay.panel->isHidden() == at.visible) {
            overlay.panel->setVisible(at.visible);
            if (at.visible)
                overlay.panel->raise();
        }
    }
}

void Lexitile::syncPointerAndVisibility() {
    if (busyShown_ != card_.busyPointer) {
        busyShown_ = card_.busyPointer;
        if (busyShown_) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            QGuiApplication::restoreOverrideCursor();
        }
    }
    if (!card_.visible) {
        if (isVisible())
            hide();
    } else if (loaded_ && !shutDown_ && !isVisible()) {
        show();
    }
}

// --- geometry

void Lexitile::applyGeometry() {
    shownGeometry_ = card_.geometryRevision;
    // The card's size is the window's outer size, frame included.
    setFixedSize(Twips::size(card_.width, card_.height).shrunkBy(frame_));
    move(Twips::toPixels(card_.left), Twips::toPixels(card_.top));
}

// Changing the window's flags hides it; it comes back where it was.
void Lexitile::applyStayOnTop() {
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == card_.ontop)
        return;
    const bool wasVisible = isVisible();
    const QPoint at = pos();
    setWindowFlag(Qt::WindowStaysOnTopHint, card_.ontop);
    if (wasVisible) {
        move(at);
        show();
    }
}

void Lexitile::updateFrameMargins() {
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (frame == frame_)
        return;
    frame_ = frame;
    applyGeometry();
}

void Lexitile::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    updateFrameMargins();
}

// The host moved the card: shut-down saves where it is now.
void Lexitile::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (!isVisible())
        return;
    updateFrameMargins();
    const QPoint at = frameGeometry().topLeft();
    if (at != QPoint(Twips::toPixels(card_.left), Twips::toPixels(card_.top))) {
        card_.left = Twips::fromPixels(at.x());
        card_.top = Twips::fromPixels(at.y());
    }
}
