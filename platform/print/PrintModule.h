#pragma once

#include <QString>
#include <QStringList>

#include "platform/AnswerQueue.h"

class QWidget;

// The printer layer lives in a module of its own, loaded when the first print is asked for: the
// print support library would otherwise be loaded and relocated at every start of both programs,
// which print rarely.
namespace platform {

struct TextPrintJob {
    QString document;    // the job's name in the printer queue
    QString fontFamily;  // asked for; printed in fixedPitchFamily(fontFamily)
    qreal pointSize = 10;
    QStringList lines;  // printed as they are: a line too wide for the page is cut at its edge
};

enum class PrintOutcome { Printed, Cancelled, Failed };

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

using PrinterAnswers = AnswerQueue<PrinterAnswer, PrintedJob>;

}  // namespace platform

namespace platform::print {

struct PrintRequest {
    QWidget* parent = nullptr;       // the printer dialog's owner
    TextPrintJob job;                // its font family a fixed-pitch one already
    PrinterAnswers* hook = nullptr;  // once enabled, answers in place of the dialog
};

struct PrintResult {
    PrintOutcome outcome = PrintOutcome::Failed;
    QString error;  // what went wrong, when the outcome is Failed
};

// The module's one entry: shows the printer dialog (or takes the hook's answer) and, unless it is
// cancelled, prints the job there.
using PrintFunction = PrintResult (*)(const PrintRequest& request);
inline constexpr char kPrintSymbol[] = "valmora_print";

}  // namespace platform::print
