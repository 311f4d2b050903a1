#pragma once

#include <QFont>
#include <QString>

// Text laid out in columns with blanks (squad sheets, match summaries, printed sheets) needs a
// font whose characters all have one width. Asking fontconfig for "a monospace font" is not
// enough: its first choice differs from machine to machine, and some families it offers (Noto
// Sans Mono) it does not itself mark fixed-pitch, so line heights and pages differ with what a
// desktop happens to have installed.
namespace platform {

// `asked` when it is installed and fontconfig marks it fixed-pitch; otherwise DejaVu Sans Mono,
// which the set-up installs; on a machine without it, the first fixed-pitch family by name,
// and at last the system's fixed font.
QString fixedPitchFamily(const QString& asked);

// That family at `pointSize`.
QFont fixedPitchFont(const QString& asked, qreal pointSize);

}  // namespace platform
