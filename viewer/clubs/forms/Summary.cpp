#include "viewer/clubs/forms/Summary.h"

#include <QPlainTextEdit>

#include "platform/Twips.h"
#include "platform/gui/FixedPitchFont.h"
#include "platform/gui/FormRegistry.h"

using platform::twipsToPixels;

Summary& Summary::instance() {
    return platform::formInstance<Summary>();
}

void Summary::Form_Load() {
    setWindowTitle(QStringLiteral("Match Summary"));
    setFixedSize(twipsToPixels(12210), twipsToPixels(8595));
    txtSummary = new QPlainTextEdit(this);
    txtSummary->setObjectName(QStringLiteral("txtSummary"));
    txtSummary->setGeometry(twipsToPixels(120), twipsToPixels(120), twipsToPixels(12015),
                            twipsToPixels(8415));
    txtSummary->setReadOnly(true);
    // The commentary's columns line up only unwrapped in a fixed pitch.
    txtSummary->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtSummary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtSummary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtSummary->setFont(platform::fixedPitchFont(QStringLiteral("Courier New"), 9.75));
}

void Summary::Clear() {
    txtSummary->clear();
}

void Summary::SetText(const QString& text) {
    // The summary's lines end in CR LF; the text box breaks lines at LF alone.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtSummary->setPlainText(lines);
}
