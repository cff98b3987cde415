#pragma once

// Closing the boxes a session's end finds open: a modal box runs a loop of its own, and the
// handler that opened it (and the close waiting on that handler) goes on only once it closes.

// Every modal box of the program is answered as its safe default: a question No (or Cancel),
// a message OK, any other box cancelled.
void DismissOpenBoxes();
