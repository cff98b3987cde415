#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/shell/Card.h"
#include "ui/CardDispatcher.h"

class CardLabel;
class QAction;
class QComboBox;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QWidget;
class WorkingListModel;

// Makes the card's controls. Each is tied where it is made to the field of the card model it
// shows, which sync() copies into it, and to what it does when the host uses it, which runs
// through the dispatcher's gate. What a control reports while sync() writes to it is no event.
class CardControls {
public:
    using Reaction = CardDispatcher::Reaction;
    using ListHandler = void (*)(lexitile::Card&, lexitile::Ports&);

    CardControls(lexitile::Card& card, CardDispatcher& dispatcher);

    // A label showing a label of the card.
    CardLabel* label(QWidget* parent, const char* name, const lexitile::LabelState* state);
    // A button showing a button of the card (caption, enabled).
    QPushButton* button(QWidget* parent, const char* name, const lexitile::ButtonState* state,
                        Reaction onClick);
    // A button whose caption never changes.
    QPushButton* button(QWidget* parent, const char* name, const char* caption, Reaction onClick);
    // A text box showing a text of the card.
    QLineEdit* text(QWidget* parent, const char* name, const std::string* shown);
    // A text box whose typed text lives in the card, or the next sync would take it back.
    QLineEdit* typedText(QWidget* parent, const char* name, std::string* typed);
    // A list box showing a working list. Only the host's click, or the host's keys in the list,
    // choose an entry; then onChoose runs in the same handler.
    QListView* list(QWidget* parent, const char* name, lexitile::WorkingList* list,
                    ListHandler onChoose = nullptr);
    // A drop-down list of fixed choices showing a text of the card; keys, the mouse wheel and
    // the list all change the current text.
    QComboBox* choice(QWidget* parent, const char* name, const std::vector<std::string>* choices,
                      const std::string* shown, std::function<void(const std::string&)> onChoose);
    QAction* item(QMenu* menu, const char* name, const char* caption, Reaction onTrigger);
    // A menu item showing a check mark of the card.
    QAction* checkItem(QMenu* menu, const char* name, const char* caption, const bool* checked,
                       Reaction onTrigger);
    // A panel laid over the card where the card model says, hidden until it is shown there.
    // A panel the model has not sized yet keeps its design size.
    QWidget* overlay(QWidget* parent, const char* name, const lexitile::PanelGeometry* geometry,
                     int designWidth, int designHeight);

    // A control's name in the card model where it differs from its objectName ("letter(1)").
    static void setModelName(QWidget* control, const QString& name);
    // Any control under root may carry a tooltip; the card model's tooltip table says which do.
    void collectTooltipTargets(QWidget* root);

    // Brings every control up to the card model. Runs no handler.
    void sync();

private:
    struct Overlay {
        QWidget* panel;
        const lexitile::PanelGeometry* geometry;
        int designWidth;
        int designHeight;
    };
    struct Choice {
        QComboBox* box;
        const std::vector<std::string>* choices;
        const std::string* shown;
        std::vector<std::string> shownChoices;
    };

    // Runs the reaction unless the program itself is writing to the widgets.
    Reaction fromHost(Reaction reaction);
    void syncControls();
    void syncChoices();
    void syncTooltips();
    void syncOverlays();

    lexitile::Card& card_;
    CardDispatcher& dispatcher_;
    std::vector<std::pair<CardLabel*, const lexitile::LabelState*>> labels_;
    std::vector<std::pair<QPushButton*, const lexitile::ButtonState*>> buttons_;
    std::vector<std::pair<QLineEdit*, const std::string*>> texts_;
    std::vector<Choice> choices_;
    std::vector<WorkingListModel*> lists_;
    std::vector<std::pair<QAction*, const bool*>> checks_;
    std::vector<std::pair<std::string, QWidget*>> tooltipTargets_;
    std::vector<Overlay> overlays_;
    std::optional<std::uint64_t> shownTooltips_;
};
