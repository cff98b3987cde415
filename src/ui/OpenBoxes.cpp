// Closing the open boxes at a session's end: see OpenBoxes.h.
#include "ui/OpenBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <vector>

void DismissOpenBoxes() {
    // Answering one box may close or open others: the list is taken first, each checked again.
    std::vector<QPointer<QDialog>> open;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QDialog*>(widget);
        if (box && box->isVisible() && (box->isModal() || box->windowModality() != Qt::NonModal))
            open.emplace_back(box);
    }
    for (const QPointer<QDialog>& box : open) {
        if (!box)
            continue;
        if (auto* message = qobject_cast<QMessageBox*>(box.data())) {
            bool answered = false;
            for (const QMessageBox::StandardButton safe :
                 {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Close}) {
                if (QAbstractButton* button = message->button(safe)) {
                    button->click();
                    answered = true;
                    break;
                }
            }
            if (answered)
                continue;
        }
        box->reject();
    }
}
