// The module the printer layer loads on first use (see PrintModule.h).
#include "platform/print/PrintModule.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace platform {
namespace {

// Narrow margins: a squad sheet's widest lines need nearly the whole width of an A4 page.
constexpr qreal kMarginMillimetres = 5;

// The job's family is a fixed-pitch one already (printText chose it).
QFont jobFont(const TextPrintJob& job) {
    QFont font(job.fontFamily);
    // If the family is missing, these hints steer font matching toward a monospace substitute.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(job.pointSize);
    return font;
}

// True when the manager chose a printer; the hook's answer when tests run.
bool choosePrinter(QWidget* parent, QPrinter& printer, const TextPrintJob& job, const QFont& font,
                   PrinterAnswers* hook) {
    // Without a hook, or with one that is disabled, the real printer dialog decides.
    if (!hook || !hook->enabled()) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    // The family recorded is the one QFontInfo says was matched, so it may differ from the family
    // asked for. Copies start at 0.
    PrintedJob shown{job.document, 0, QFontInfo(font).family(), font.pointSizeF(), job.lines};
    const PrinterAnswer answer =
        hook->take(shown, PrinterAnswer{}, [](PrintedJob& seen, const PrinterAnswer& a) {
            seen.copies = std::max(a.copies, 0);
            if (seen.copies == 0) {
                seen.lines.clear();
            }
        });
    // Zero or negative copies counts as a cancel, as the dialog's Cancel would.
    if (answer.copies <= 0) {
        return false;
    }
    // The PDF file named by the answer receives the output in place of a printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(answer.pdfFile);
    printer.setCopyCount(answer.copies);
    return true;
}

// Writes the reason only when a place for it is given. It always returns false, so callers can
// return it directly.
bool fail(QString* error, const QString& reason) {
    if (error) {
        *error = reason;
    }
    return false;
}

bool printLines(QPrinter& printer, const TextPrintJob& job, const QFont& font, QString* error) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return fail(error, QStringLiteral("the printer could not start the job"));
    }
    painter.setFont(font);
    // Metrics taken for the printer device are in its pixels, the same unit as the paint rect.
    const QFontMetricsF metrics(painter.font(), &printer);
    // Kept at least 1 so that the division below can never be by zero.
    const qreal lineHeight = std::max<qreal>(metrics.lineSpacing(), 1);
    const qreal pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    // A paint rect 9000 px high with 140 px lines gives floor(64.28) = 64 lines a page. A line
    // taller than the page still gets a page of its own.
    const int linesPerPage = std::max(1, static_cast<int>(std::floor(pageHeight / lineHeight)));
    // A printer that cannot make copies itself gets the whole document once per copy.
    const int sets = printer.supportsMultipleCopies() ? 1 : std::max(printer.copyCount(), 1);
    bool firstPage = true;
    for (int set = 0; set < sets; ++set) {
        for (qsizetype i = 0; i < job.lines.size(); ++i) {
            const int row = static_cast<int>(i % linesPerPage);
            if (row == 0 && !firstPage && !printer.newPage()) {
                // The painter is ended before returning, so the job is not left open.
                painter.end();
                return fail(error, QStringLiteral("the printer could not start a new page"));
            }
            firstPage = false;
            painter.drawText(QPointF(0, row * lineHeight + metrics.ascent()), job.lines.at(i));
        }
    }
    // With no lines nothing is drawn, but the job is still begun and ended, and a failure of that
    // end is reported.
    if (!painter.end()) {
        return fail(error, QStringLiteral("the printer could not finish the job"));
    }
    return true;
}

print::PrintResult printJob(const print::PrintRequest& request) {
    const TextPrintJob& job = request.job;
    // HighResolution gives the printer's own resolution, so lines are measured and placed in fine
    // device pixels.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job.document);
    printer.setPageMargins(
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter);
    const QFont font = jobFont(job);
    if (!choosePrinter(request.parent, printer, job, font, request.hook)) {
        // A cancel carries no error text.
        return {PrintOutcome::Cancelled, {}};
    }
    print::PrintResult result;
    result.outcome = printLines(printer, job, font, &result.error) ? PrintOutcome::Printed
                                                                   : PrintOutcome::Failed;
    return result;
}

}  // namespace
}  // namespace platform

// An unmangled name with default visibility, so the loader can find it by kPrintSymbol.
extern "C" __attribute__((visibility("default"))) platform::print::PrintResult valmora_print(
    const platform::print::PrintRequest& request) {
    return platform::printJob(request);
}

// Fails the build when the entry drifts from PrintFunction, the type the loader casts it to.
static_assert(std::is_same_v<decltype(&valmora_print), platform::print::PrintFunction>);
