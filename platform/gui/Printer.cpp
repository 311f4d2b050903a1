#include "platform/gui/Printer.h"

#include "platform/Modules.h"
#include "platform/gui/FixedPitchFont.h"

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
    print::PrintRequest request{parent, job, &PrinterHook()};
    request.job.fontFamily = fixedPitchFamily(job.fontFamily);
    const print::PrintResult result = layer.function(request);
    if (error && result.outcome == PrintOutcome::Failed) {
        *error = result.error;
    }
    return result.outcome;
}

PrinterAnswers& PrinterHook() {
    static PrinterAnswers hook;
    return hook;
}

}  // namespace platform
