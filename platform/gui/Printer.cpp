#include "platform/gui/Printer.h"

#include "platform/Modules.h"
#include "platform/print/PrintModule.h"

namespace platform {

PrintOutcome printText(QWidget* parent, const TextPrintJob& job, QString* error) {
    // The printer layer, loaded with the first print.
    struct PrintLayer {
        print::PrintFunction print = nullptr;
        QString failure;
    };
    static const PrintLayer layer = [] {
        PrintLayer l;
        l.print = reinterpret_cast<print::PrintFunction>(
            resolveModuleSymbol(VALMORA_PRINT_MODULE_NAME, VALMORA_PRINT_MODULE_BUILD_PATH,
                                print::kPrintSymbol, &l.failure));
        return l;
    }();
    if (!layer.print) {
        if (error) {
            *error = layer.failure;
        }
        return PrintOutcome::Failed;
    }
    return layer.print(parent, job, error, PrinterHook());
}

AnswerQueue<PrinterAnswer, PrintedJob>& PrinterHook() {
    static AnswerQueue<PrinterAnswer, PrintedJob> hook;
    return hook;
}

}  // namespace platform
