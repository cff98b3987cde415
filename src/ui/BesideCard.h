#pragma once

// Where the windows the card opens go: beside the card, never over it, so the host keeps the
// grid, the list and the clock in sight while a round runs.

#include <QRect>

class QWidget;

// Right of the card's frame, or left of it when the screen ends there, narrowed when neither
// side has room for it, and kept on the screen.
void PlaceBesideCard(QWidget* window, const QRect& cardFrame);
