#include <QtTest>

#include <QFile>
#include <QLibraryInfo>

#include "platform/CodePage.h"
#include "platform/Mail.h"
#include "platform/Modules.h"
#include "platform/Unzip.h"
#include "platform/gui/Printer.h"

// Loading one of the program's modules on first use: found where the build or the installation
// put it, and when it cannot be had, a reason the layer that asked can pass on.
class TestModules : public QObject {
    Q_OBJECT

private slots:
    void resolve_data();
    void resolve();
    void loadedAtFirstUse_data();
    void loadedAtFirstUse();
};

namespace {

// A shared library every Qt program has, with a C symbol of known name.
QString qtCore() {
    return QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6");
}

// True when a library of this file name is loaded in the test program.
bool loaded(const QString& fileName) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return false;
    }
    return maps.readAll().contains(("/" + fileName + "\n").toUtf8());
}

}  // namespace

void TestModules::resolve_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("buildPath");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("reason");  // a part of the failure's text
    QTest::newRow("at the build's path")
        << "libQt6Core.so.6" << qtCore() << "qVersion" << true << "";
    QTest::newRow("nowhere") << "libvalmora_none.so"
                             << "/nonexistent/libvalmora_none.so"
                             << "qVersion" << false
                             << "libvalmora_none.so was not found beside the program.";
    QTest::newRow("without the symbol") << "libQt6Core.so.6" << qtCore() << "valmora_no_such_symbol"
                                        << false << "valmora_no_such_symbol";
    QTest::newRow("not a library")
        << "tst_modules.cpp" << QStringLiteral(TEST_SOURCE_DIR) + "/tst_modules.cpp"
        << "qVersion" << false << "tst_modules.cpp";
}

void TestModules::resolve() {
    QFETCH(QString, fileName);
    QFETCH(QString, buildPath);
    QFETCH(QString, symbol);
    QFETCH(bool, found);
    QFETCH(QString, reason);
    QString failure = QStringLiteral("untouched");
    const QFunctionPointer f =
        platform::resolveModuleSymbol(fileName.toUtf8().constData(), buildPath.toUtf8().constData(),
                                      symbol.toUtf8().constData(), &failure);
    QCOMPARE(f != nullptr, found);
    if (found) {
        QCOMPARE(failure, QStringLiteral("untouched"));
        QCOMPARE(QString::fromLatin1(reinterpret_cast<const char* (*)()>(f)()),
                 QString::fromLatin1(qVersion()));
    } else {
        QVERIFY2(failure.contains(reason), qPrintable(failure));
    }
    // Without a place for the reason.
    QCOMPARE(
        platform::resolveModuleSymbol(fileName.toUtf8().constData(), buildPath.toUtf8().constData(),
                                      symbol.toUtf8().constData(), nullptr) != nullptr,
        found);
}

// The layers that use a module load it with their first call, not when the program starts.
void TestModules::loadedAtFirstUse_data() {
    QTest::addColumn<QString>("module");
    QTest::newRow("zip") << "libvalmora_zip.so";
    QTest::newRow("mime") << "libvalmora_mime.so";
    QTest::newRow("print") << "libvalmora_print.so";
}

void TestModules::loadedAtFirstUse() {
    QFETCH(QString, module);
    QVERIFY(!loaded(module));
    if (module.contains("zip")) {
        cUnzip zip;
        zip.setZipFile(QStringLiteral("/nonexistent/week.zip"));
        QString error;
        QVERIFY(!zip.Test(&error));
        QVERIFY(!error.isEmpty());
    } else if (module.contains("mime")) {
        const QByteArray mail = platform::composeMail({"gm@valmora.example", "Orders", "body"},
                                                      platform::gameCodePage());
        QVERIFY(mail.startsWith("Subject: =?windows-"));
    } else {
        platform::PrinterHook().enable();  // nothing queued: the dialog is cancelled
        QCOMPARE(platform::printText(nullptr, {"sheet", "Courier New", 10, {"line"}}),
                 platform::PrintOutcome::Cancelled);
        platform::PrinterHook().disable();
    }
    QVERIFY(loaded(module));
}

QTEST_MAIN(TestModules)
#include "tst_modules.moc"
