// The card's controls, each tied to its field of the card model and its handler where it is
// made: see CardControls.h.
#include "ui/CardControls.h"

#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

#include "ui/CardLabel.h"
#include "ui/CardListView.h"
#include "ui/CardLook.h"
#include "ui/CardTexts.h"
#include "ui/WorkingListModel.h"

using namespace cardlook;

namespace {

// The property under which setModelName stores a control's model name; collectTooltipTargets reads
// it back in preference to the object name.
const char* const kModelName = "modelName";

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

CardControls::CardControls(lexitile::Card& card, CardDispatcher& dispatcher)
    : card_(card), dispatcher_(dispatcher) {}

// sync writes model state into the controls, and that can emit the same signals a host's action
// does. While the dispatcher is syncing, the wrapped reaction is skipped, so those echoes never
// count as host actions.
CardControls::Reaction CardControls::fromHost(Reaction reaction) {
    return [this, reaction = std::move(reaction)] {
        if (!dispatcher_.syncing())
            reaction();
    };
}

// The state pointer is kept and dereferenced on every sync, so it must outlive these controls.
CardLabel* CardControls::label(QWidget* parent, const char* name,
                               const lexitile::LabelState* state) {
    auto* label = new CardLabel(parent);
    label->setObjectName(name);
    useFont(label, kSmall);
    label->setAlignment(Qt::AlignCenter);
    labels_.emplace_back(label, state);
    return label;
}

// The initial caption comes from the state. The button is also recorded so that each sync keeps
// its caption and enabled flag in step with the model.
QPushButton* CardControls::button(QWidget* parent, const char* name,
                                  const lexitile::ButtonState* state, Reaction onClick) {
    QPushButton* made = button(parent, name, state->caption.c_str(), std::move(onClick));
    buttons_.emplace_back(made, state);
    return made;
}

// A button made with a fixed caption is not recorded, so sync never changes it.
QPushButton* CardControls::button(QWidget* parent, const char* name, const char* caption,
                                  Reaction onClick) {
    auto* button = new QPushButton(CardText(QString::fromUtf8(caption)), parent);
    button->setObjectName(name);
    useFont(button, kSmall);
    // The dispatcher is the connection's context, so the connection ends when the dispatcher is
    // destroyed.
    QObject::connect(button, &QPushButton::clicked, &dispatcher_, fromHost(std::move(onClick)));
    return button;
}

// A text box registered here is read-only from the model's side: each sync overwrites it with
// *shown whenever the two differ.
QLineEdit* CardControls::text(QWidget* parent, const char* name, const std::string* shown) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    useFont(box, kSmall);
    box->setAlignment(Qt::AlignCenter);
    texts_.emplace_back(box, shown);
    return box;
}

QLineEdit* CardControls::typedText(QWidget* parent, const char* name, std::string* typed) {
    QLineEdit* box = text(parent, name, typed);
    // textEdited comes only from the user's typing, not from setText. The syncing check still
    // guards against any edit arriving mid-sync.
    QObject::connect(box, &QLineEdit::textEdited, &dispatcher_, [this, typed](const QString& now) {
        if (!dispatcher_.syncing())
            dispatcher_.run([&] { *typed = now.toStdString(); });
    });
    return box;
}

QListView* CardControls::list(QWidget* parent, const char* name, lexitile::WorkingList* list,
                              ListHandler onChoose) {
    auto* view = new CardListView(parent);
    view->setObjectName(name);
    useFont(view, kSmall);
    view->setUniformItemSizes(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // The model is parented to the view and goes with it. lists_ holds it only to refresh it on
    // each sync.
    auto* model = new WorkingListModel(list, view);
    model->attach(view);
    lists_.push_back(model);

    // The working list's selection is set before onChoose runs, so the handler sees the new
    // choice. An empty onChoose only moves the selection.
    const auto choose = [this, list, onChoose](int row) {
        dispatcher_.run([&] {
            list->setSelectedIndex(row);
            if (onChoose)
                onChoose(card_, dispatcher_.ports());
        });
    };
    QObject::connect(view, &QListView::clicked, &dispatcher_,
                     [this, choose](const QModelIndex& index) {
                         if (!dispatcher_.syncing())
                             choose(index.row());
                     });
    // A list box reports a choice made with the arrow keys as a click too; a mouse click is
    // reported once, by clicked above, and an entry Qt makes current by itself is no choice.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, &dispatcher_,
                     [this, choose, view](const QModelIndex& current) {
                         if (!dispatcher_.syncing() && current.isValid() && view->keyed())
                             choose(current.row());
                     });
    return view;
}

QComboBox* CardControls::choice(QWidget* parent, const char* name,
                                const std::vector<std::string>* choices, const std::string* shown,
                                std::function<void(const std::string&)> onChoose) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    useFont(box, kSmall);
    // shownChoices starts empty, so the first sync fills the box unless the model's list is empty
    // too.
    choices_.push_back({box, choices, shown, {}});
    // Rebuilding the box in syncChoices would emit this signal, but signals are blocked there.
    QObject::connect(box, &QComboBox::currentTextChanged, &dispatcher_,
                     [this, onChoose = std::move(onChoose)](const QString& text) {
                         if (!dispatcher_.syncing())
                             onChoose(text.toStdString());
                     });
    return box;
}

QAction* CardControls::item(QMenu* menu, const char* name, const char* caption,
                            Reaction onTrigger) {
    QAction* action = menu->addAction(CardText(QString::fromUtf8(caption)));
    action->setObjectName(name);
    QObject::connect(action, &QAction::triggered, &dispatcher_, fromHost(std::move(onTrigger)));
    return action;
}

QAction* CardControls::checkItem(QMenu* menu, const char* name, const char* caption,
                                 const bool* checked, Reaction onTrigger) {
    QAction* action = item(menu, name, caption, std::move(onTrigger));
    action->setCheckable(true);
    // On each sync the check mark is set from *checked, with signals blocked, whenever the two
    // differ.
    checks_.emplace_back(action, checked);
    return action;
}

QWidget* CardControls::overlay(QWidget* parent, const char* name,
                               const lexitile::PanelGeometry* geometry, int designWidth,
                               int designHeight) {
    // The panel starts at its design size in the button colour and stays hidden until the model's
    // geometry marks it visible.
    QWidget* made = panel(parent, name, {0, 0, designWidth, designHeight},
                          parent->palette().color(QPalette::Button));
    made->hide();
    overlays_.push_back({made, geometry, designWidth, designHeight});
    return made;
}

void CardControls::setModelName(QWidget* control, const QString& name) {
    control->setProperty(kModelName, name);
}

// findChildren searches every descendant, not just direct children. A control with neither name is
// skipped. Controls created after this call never receive tooltips, and several controls sharing a
// name all get the same tooltip.
void CardControls::collectTooltipTargets(QWidget* root) {
    for (QWidget* control : root->findChildren<QWidget*>()) {
        QString name = control->property(kModelName).toString();
        if (name.isEmpty())
            name = control->objectName();
        if (!name.isEmpty())
            tooltipTargets_.emplace_back(name.toStdString(), control);
    }
}

// Runs after the model changes, copying its state into every tracked control; each control is
// written only where it differs from the model.
void CardControls::sync() {
    syncControls();
    syncChoices();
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
}

void CardControls::syncControls() {
    for (const auto& [label, state] : labels_) {
        label->showText(CardText(state->caption));
        // isHidden equal to visible means the two disagree. For example, visible true and hidden
        // true calls setVisible(true); a match leaves the label alone.
        if (label->isHidden() == state->visible)
            label->setVisible(state->visible);
    }
    for (const auto& [button, state] : buttons_) {
        const QString caption = CardText(state->caption);
        if (button->text() != caption)
            button->setText(caption);
        if (button->isEnabled() != state->enabled)
            button->setEnabled(state->enabled);
    }
    for (const auto& [box, text] : texts_) {
        if (box->text() != qs(*text)) {
            const QSignalBlocker quiet(box);
            box->setText(qs(*text));
        }
    }
}

void CardControls::syncChoices() {
    for (Choice& choice : choices_) {
        QComboBox* box = choice.box;
        // The blocker lasts for the whole entry, so clear, addItem and the index and text changes
        // below never reach onChoose.
        const QSignalBlocker quiet(box);
        if (choice.shownChoices != *choice.choices) {
            choice.shownChoices = *choice.choices;
            box->clear();
            for (const std::string& item : choice.shownChoices)
                box->addItem(qs(item));
        }
        // The list's current entry follows the text, so arrow keys step from the shown one.
        const int index = box->findText(qs(*choice.shown));
        if (index != box->currentIndex())
            box->setCurrentIndex(index);
        if (box->currentText() != qs(*choice.shown))
            box->setEditText(qs(*choice.shown));
    }
}

void CardControls::syncTooltips() {
    // Tooltips are reapplied only when the card's revision has moved since the last one shown.
    if (shownTooltips_ == card_.tooltipRevision)
        return;
    shownTooltips_ = card_.tooltipRevision;
    for (const auto& [name, widget] : tooltipTargets_) {
        const auto found = card_.tooltips.find(name);
        // A name with no entry in the card's tooltips gets an empty tooltip, which clears any
        // earlier one.
        widget->setToolTip(found == card_.tooltips.end() ? QString() : CardText(found->second));
    }
}

void CardControls::syncOverlays() {
    for (const Overlay& overlay : overlays_) {
        const lexitile::PanelGeometry& at = *overlay.geometry;
        // A width or height of zero or less falls back to the design size. For example, a stored 0
        // by 120 on a 300 by 200 design gives 300 by 120.
        const QRect wanted = cardlook::rect(
            overlay.panel, {at.left, at.top, at.width > 0 ? at.width : overlay.designWidth,
                            at.height > 0 ? at.height : overlay.designHeight});
        if (overlay.panel->geometry() != wanted)
            overlay.panel->setGeometry(wanted);
        if (overlay.panel->isHidden() == at.visible) {
            overlay.panel->setVisible(at.visible);
            // A panel being shown is raised so it sits above its siblings.
            if (at.visible)
                overlay.panel->raise();
        }
    }
}
