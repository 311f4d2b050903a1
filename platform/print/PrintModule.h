#pragma once

#include "platform/gui/Printer.h"

// The printer layer lives in a module of its own, loaded when the first print is asked for: the
// print support library would otherwise be loaded and relocated at every start of both programs,
// which print rarely.
namespace platform::print {

// Prints `job` as printText does, the test hook being `hook`.
using PrintFunction = PrintOutcome (*)(QWidget* parent, const TextPrintJob& job, QString* error,
                                       AnswerQueue<PrinterAnswer, PrintedJob>& hook);

// The name the module exports its PrintFunction under.
inline constexpr char kPrintSymbol[] = "valmora_print_text";

}  // namespace platform::print
