#pragma once

#include <QString>

#include "platform/print/PrintModule.h"

class QWidget;

// Plain text on the printer: the printer dialog with its number of copies, then one printed line
// per line of text in a fixed-pitch font, a new page whenever the next line would not fit.
namespace platform {

// Shows the printer dialog and, unless the manager cancels it, prints the job on the printer
// and in the number of copies chosen there. On a failure `error` says what went wrong.
PrintOutcome printText(QWidget* parent, const TextPrintJob& job, QString* error = nullptr);

// From enable() on no printer dialog is shown: each print takes the next queued answer (a cancel
// when none is queued) and prints to its PDF file.
PrinterAnswers& PrinterHook();

}  // namespace platform
