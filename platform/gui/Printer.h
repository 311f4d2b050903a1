#pragma once

#include <QString>
#include <QStringList>

#include "platform/AnswerQueue.h"

class QWidget;

// Plain text on the printer: the printer dialog with its number of copies, then one printed line
// per line of text in a fixed-pitch font, a new page whenever the next line would not fit.
namespace platform {

struct TextPrintJob {
    QString document;    // the job's name in the printer queue
    QString fontFamily;  // asked for; printed in fixedPitchFamily(fontFamily)
    qreal pointSize = 10;
    QStringList lines;  // printed as they are: a line too wide for the page is cut at its edge
};

enum class PrintOutcome { Printed, Cancelled, Failed };

// Shows the printer dialog and, unless the manager cancels it, prints the job on the printer
// and in the number of copies chosen there. On a failure `error` says what went wrong.
PrintOutcome printText(QWidget* parent, const TextPrintJob& job, QString* error = nullptr);

// A print as the test hook saw it.
struct PrintedJob {
    QString document;
    int copies = 0;      // 0 when the dialog was cancelled
    QString fontFamily;  // the font taken
    qreal pointSize = 0;
    QStringList lines;  // the lines sent to the printer, in order; none on a cancel
};

// The test hook's answer to the printer dialog: the copies chosen (0 cancels) and the PDF file
// that stands in for the printer.
struct PrinterAnswer {
    int copies = 0;
    QString pdfFile;
};

// From enable() on no printer dialog is shown: each print takes the next queued answer (a cancel
// when none is queued) and prints to its PDF file.
AnswerQueue<PrinterAnswer, PrintedJob>& PrinterHook();

}  // namespace platform
