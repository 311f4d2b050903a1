#include "platform/gui/Printer.h"

#include "platform/Modules.h"
#include "platform/print/PrintModule.h"

namespace platform {

PrintOutcome printText(QWidget* parent, const TextPrintJob& job, QString* error) {
    // The printer layer, loaded with the first print.
    static const auto layer = loadModuleFunction<print::PrintFunction>(
        VALMORA_PRINT_MODULE_NAME, VALMORA_PRINT_MODULE_BUILD_PATH, print::kPrintSymbol);
    if (!layer.function) {
        if (error) {
            *error = layer.failure;
        }
        return PrintOutcome::Failed;
    }
    return layer.function(parent, job, error, PrinterHook());
}

AnswerQueue<PrinterAnswer, PrintedJob>& PrinterHook() {
    static AnswerQueue<PrinterAnswer, PrintedJob> hook;
    return hook;
}

}  // namespace platform
