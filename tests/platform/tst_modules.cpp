#include <QtTest>

#include <QLibraryInfo>

#include "platform/Modules.h"

// Loading one of the program's modules on first use: found where the build or the installation
// put it, and when it cannot be had, a reason the layer that asked can pass on.
class TestModules : public QObject {
    Q_OBJECT

private slots:
    void resolve_data();
    void resolve();
};

namespace {

// A shared library every Qt program has, with a C symbol of known name.
QString qtCore() {
    return QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6");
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

QTEST_MAIN(TestModules)
#include "tst_modules.moc"
