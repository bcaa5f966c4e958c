#include "ZQApplication/Platform/UserDefaults.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // The offscreen platform says so whenever a window asks for something that only a window manager can do.
    if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith("This plugin does not support"))
        return;
    ADD_FAILURE() << "Qt warning: " << message.toStdString();
}

/// Gives each test the same locale and settings of its own.
class FreshSurroundings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        defaults_.emplace(folder_.emplace().filePath("settings.ini").toStdString());
        qputenv("XDG_CONFIG_HOME", folder_->path().toUtf8());
        replacement_ = zq::UserDefaults::replaceStandard(*defaults_);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        replacement_.cancel();
    }

    std::optional<QTemporaryDir> folder_;
    std::optional<zq::UserDefaults> defaults_;
    zq::Subscription replacement_;
};

} // namespace

// The font library keeps its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");

    const QTemporaryDir home;
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    // A screen on which the example host's windows open at the sizes that they ask for.
    QFile screens(home.filePath("screens.json"));
    if (!screens.open(QIODevice::WriteOnly) ||
        screens.write(R"({"screens": [{"x": 0, "y": 0, "width": 2560, "height": 1600}]})") < 0)
        return EXIT_FAILURE;
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toUtf8());
    qputenv("LC_ALL", "C.UTF-8");

    QApplication application(argc, argv);
    QFont font("Roboto");
    font.setPixelSize(13);
    QApplication::setFont(font);

    qInstallMessageHandler(failOnWarning);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSurroundings);
    const int status = RUN_ALL_TESTS();
    qInstallMessageHandler(nullptr);
    return status;
}
