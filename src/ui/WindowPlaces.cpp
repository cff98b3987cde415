// Where the card's windows open, and remembering it: see WindowPlaces.h.
#include "ui/WindowPlaces.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "ui/FreeRoom.h"

namespace {
const char* const kKeepClear = "lexitile.keepClear";
const char* const kGeometryKey = "geometry";
constexpr double kSmallestShare = 0.6;

// The parts of a window a click is meant for: its buttons, boxes and labels, not the
// transcript or tables a window may lie over for a while.
std::vector<QRect> controlsOf(const QWidget* window) {
    std::vector<QRect> controls;
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisible())
            continue;
        const auto* label = qobject_cast<const QLabel*>(child);
        if (qobject_cast<const QAbstractButton*>(child) || qobject_cast<const QLineEdit*>(child) ||
            qobject_cast<const QComboBox*>(child) || qobject_cast<const QAbstractSpinBox*>(child) ||
            qobject_cast<const QTabBar*>(child) || (label && !label->text().isEmpty()))
            controls.emplace_back(child->mapToGlobal(QPoint(0, 0)), child->size());
    }
    return controls;
}

const QScreen* screenFor(const QRect& frame) {
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    return screen ? screen : QGuiApplication::primaryScreen();
}
}  // namespace

WindowPlaces::WindowPlaces(QWidget* window, const QString& file)
    : QObject(window), window_(window), file_(file) {
    window->installEventFilter(this);
    // A window still open when the program ends does not hide first.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &WindowPlaces::saveIfMoved);
}

void WindowPlaces::place(QWidget* window, const QWidget* card, const QString& settingsDir,
                         Kind kind) {
    window->setProperty(kKeepClear, kind == Kind::Chat);
    auto* places = window->findChild<WindowPlaces*>(QString(), Qt::FindDirectChildrenOnly);
    if (!places)
        places = new WindowPlaces(window, settingsDir + kFile);
    if (!places->restore(card->frameGeometry()))
        places->findFreeRoom(card);
    places->placed_ = window->geometry();
    places->settling_ = true;
}

void WindowPlaces::makeRoom(const QWidget* card) {
    std::vector<WindowPlaces*> covering;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* places = window->findChild<WindowPlaces*>(QString(), Qt::FindDirectChildrenOnly);
        if (places && window->isVisible() &&
            window->frameGeometry().intersects(card->frameGeometry()))
            covering.push_back(places);
    }
    // The chat first, as when they opened.
    std::stable_partition(covering.begin(), covering.end(), [](const WindowPlaces* places) {
        return places->window_->property(kKeepClear).toBool();
    });
    for (WindowPlaces* places : covering) {
        places->findFreeRoom(card);
        places->placed_ = places->window_->geometry();
    }
}

void WindowPlaces::findFreeRoom(const QWidget* card) {
    QWidget* window = window_;
    const QRect cardFrame = card->frameGeometry();
    const QScreen* screen = screenFor(cardFrame);
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    std::vector<OpenWindow> open;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || other == card || !other->isVisible() ||
            other->windowType() == Qt::Popup || other->windowType() == Qt::ToolTip)
            continue;
        open.push_back(
            {other->frameGeometry(), other->property(kKeepClear).toBool(), controlsOf(other)});
    }
    // Before the window first shows its frame is not known: its size stands in for it.
    const QSize margins = window->frameGeometry().size() - window->size();
    // Made smaller to find free room, a window keeps most of its size and what its layout needs.
    const QSize size = window->frameGeometry().size();
    const QSize smallest = (size * kSmallestShare)
                               .expandedTo(window->minimumSizeHint() + margins)
                               .expandedTo(window->minimumSize() + margins);
    const QRect frame = FindFreeRoom(room, cardFrame, open, size, smallest);
    window->resize(frame.size() - margins);
    window->move(frame.topLeft());
}

// Where the host last put it, if that is still on a screen and clear of the card (which may
// have grown or moved since).
bool WindowPlaces::restore(const QRect& card) {
    const QByteArray saved = QSettings(file_, QSettings::IniFormat)
                                 .value(window_->objectName() + "/" + kGeometryKey)
                                 .toByteArray();
    if (saved.isEmpty())
        return false;
    const QRect before = window_->geometry();
    if (!window_->restoreGeometry(saved))
        return false;
    const QRect frame = window_->frameGeometry();
    bool onScreen = false;
    for (const QScreen* screen : QGuiApplication::screens())
        onScreen = onScreen || screen->availableGeometry().contains(frame.topLeft()) ||
                   screen->availableGeometry().contains(frame.center());
    if (onScreen && !frame.intersects(card))
        return true;
    window_->setGeometry(before);
    return false;
}

void WindowPlaces::saveIfMoved() {
    if (window_->geometry() == placed_)
        return;
    placed_ = window_->geometry();
    QSettings settings(file_, QSettings::IniFormat);
    settings.setValue(window_->objectName() + "/" + kGeometryKey, window_->saveGeometry());
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event) {
    // Where it is when it goes out of sight; where the platform put it when it showed is no
    // choice of the host's.
    if (watched == window_ && settling_ &&
        (event->type() == QEvent::Show || event->type() == QEvent::Paint)) {
        // Settled once it is first drawn.
        settling_ = event->type() == QEvent::Show;
        placed_ = window_->geometry();
    }
    if (watched == window_ && event->type() == QEvent::Hide)
        saveIfMoved();
    return QObject::eventFilter(watched, event);
}
