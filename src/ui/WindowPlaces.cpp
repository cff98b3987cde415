// Where the card's windows open, and remembering it: see WindowPlaces.h.
#include "ui/WindowPlaces.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <vector>

#include "ui/FreeRoom.h"

namespace {
const char* const kKeepClear = "lexitile.keepClear";
const char* const kGeometryKey = "geometry";

const QScreen* screenFor(const QRect& frame) {
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    return screen ? screen : QGuiApplication::primaryScreen();
}
}  // namespace

WindowPlaces::WindowPlaces(QWidget* window, const QString& file)
    : QObject(window), window_(window), file_(file) {
    window->installEventFilter(this);
}

void WindowPlaces::place(QWidget* window, const QWidget* card, const QString& settingsDir,
                         Kind kind) {
    window->setProperty(kKeepClear, kind == Kind::Chat);
    auto* places = window->findChild<WindowPlaces*>(QString(), Qt::FindDirectChildrenOnly);
    if (!places)
        places = new WindowPlaces(window, settingsDir + kFile);
    const QRect cardFrame = card->frameGeometry();
    if (places->restore(cardFrame))
        return;
    const QScreen* screen = screenFor(cardFrame);
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    std::vector<OpenWindow> open;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || other == card || !other->isVisible() ||
            other->windowType() == Qt::Popup || other->windowType() == Qt::ToolTip)
            continue;
        open.push_back({other->frameGeometry(), other->property(kKeepClear).toBool()});
    }
    // Before the window first shows its frame is not known: its size stands in for it.
    const QSize margins = window->frameGeometry().size() - window->size();
    const QRect frame = FindFreeRoom(room, cardFrame, open, window->frameGeometry().size(),
                                     window->minimumSizeHint().width() + margins.width());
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

void WindowPlaces::save() {
    QSettings settings(file_, QSettings::IniFormat);
    settings.setValue(window_->objectName() + "/" + kGeometryKey, window_->saveGeometry());
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event) {
    // Wherever it is when it goes out of sight, or moves or is resized while shown.
    if (watched == window_ &&
        (event->type() == QEvent::Hide ||
         ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
          window_->isVisible())))
        save();
    return QObject::eventFilter(watched, event);
}
