#pragma once

#include <QIcon>

// The program's icon, drawn rather than loaded so it needs no image plugin: the letter grid.
QIcon CardIcon();
