#pragma once

// A tooltip that shows its text as written: Qt takes a tooltip that looks like markup for
// markup, so a player named "<b>Bob</b>" would show as a bold "Bob".

#include <QString>
#include <QTextDocument>

inline QString PlainTip(const QString& text) {
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<span style=\"white-space:pre\">") + text.toHtmlEscaped() +
           QStringLiteral("</span>");
}
