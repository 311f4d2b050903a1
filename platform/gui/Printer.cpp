#include "platform/gui/Printer.h"

#include "platform/Modules.h"
#include "platform/gui/FixedPitchFont.h"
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
    // The module takes the family as it is given.
    TextPrintJob fixed = job;
    fixed.fontFamily = fixedPitchFamily(job.fontFamily);
    return layer.function(parent, fixed, error, PrinterHook());
}

AnswerQueue<PrinterAnswer, PrintedJob>& PrinterHook() {
    static AnswerQueue<PrinterAnswer, PrintedJob> hook;
    return hook;
}

}  // namespace platform
