/*
 * Starts the example host: it reads and checks the command line, applies the look, opens the named
 * scene and runs the event loop. With --screenshot a timer saves a picture and ends that loop with
 * the exit status. Mistakes in the arguments go through `fail`, which prints the message and
 * returns the status for `main` to return.
 */
#include "ExampleHost/Scenes.h"
#include "ZQApplication/Platform/Views/ControlStyle.h"
#include "ZQApplication/Platform/Views/Strings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <iostream>

using namespace zq;
using namespace zq::example;

namespace {

constexpr int usageError = 2;

int fail(const QString& message, int status = usageError) {
    std::cerr << "example-host: " << message.toStdString() << '\n';
    return status;
}

QString description() {
    QString text = "A small stand-in for the application that hosts ZQApplication.\n\nNames for --show:";
    for (const Scene& scene : scenes())
        text += "\n  " + qString(scene.name).leftJustified(20) + qString(scene.description);
    return text;
}

void applyLook(Appearance appearance, int fontSize) {
    QApplication::setStyle(makeControlStyle());
    QApplication::setPalette(themePalette(appearance));
    // Its digits are all equally wide, so values keep still while they are dragged.
    QFont font("Roboto");
    font.setPixelSize(fontSize);
    QApplication::setFont(font);
}

QWidget& topmostWindow(QWidget& mainWindow) {
    // The order follows what lies on top: a menu opened from a dialog covers the dialog, so the
    // popup is asked for first, and tool windows come after both.
    for (QWidget* window : {QApplication::activePopupWidget(), QApplication::activeModalWidget()}) {
        if (window)
            return *window;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Tool)
            return *window;
    }
    return mainWindow;
}

} // namespace

int main(int argc, char** argv) {
    // Help and mistakes are answered before a display is needed.
    QCommandLineParser parser;
    const QCommandLineOption help({"h", "help"}, "Shows this help.");
    // The first scene is the default, so the list must not be empty.
    const QCommandLineOption show("show", "Opens on a prepared selection or panel.", "NAME", qString(scenes()[0].name));
    const QCommandLineOption theme("theme", "Picks the palette.", "light|dark", "light");
    const QCommandLineOption fontSize("font-size", "Sets the text size, from 9 to 32.", "PIXELS", "13");
    const QCommandLineOption screenshot("screenshot", "Saves a picture of the topmost window and exits.", "FILE");
    {
        // Parsing needs an application object, but just one may exist at a time. The block
        // destroys this one before the `QApplication` below is made.
        const QCoreApplication console(argc, argv);
        parser.setApplicationDescription(description());
        parser.addOptions({help, show, theme, fontSize, screenshot});
        // `parse` reports errors back instead of exiting, so they get the same prefix and status
        // as the checks below. `showHelp` does end the process.
        if (!parser.parse(QCoreApplication::arguments()))
            return fail(parser.errorText() + " Try --help.");
        if (parser.isSet(help))
            parser.showHelp();
    }
    const std::string name = parser.value(show).toStdString();
    // Text that is not a number gives 0, which the range check below rejects.
    const int pixels = parser.value(fontSize).toInt();
    if (!parser.positionalArguments().isEmpty())
        return fail("Unexpected argument '" + parser.positionalArguments().first() + "'. Try --help.");
    if (std::ranges::count(scenes(), name, &Scene::name) == 0)
        return fail("There is nothing to show named '" + qString(name) + "'. --help lists the names.");
    if (parser.value(theme) != "light" && parser.value(theme) != "dark")
        return fail("The theme is light or dark, not '" + parser.value(theme) + "'.");
    if (pixels < 9 || pixels > 32)
        return fail("The font size is a number from 9 to 32.");

    // Declared before the window, so that it is destroyed after it: widgets must not outlive the
    // application.
    const QApplication application(argc, argv);
    QApplication::setOrganizationName("ZQApplication");
    QApplication::setApplicationName("example-host");
    applyLook(parser.value(theme) == "dark" ? Appearance::dark : Appearance::light, pixels);
    const auto window = openScene(name);

    if (parser.isSet(screenshot)) {
        // Long enough for an opening animation to end.
        QTimer::singleShot(600, window.get(), [&] {
            const QString file = parser.value(screenshot);
            // The captured locals are still alive here, as `main` is inside `exec`. A failed save
            // exits with 1, to tell it from the 2 of a usage error.
            QApplication::exit(topmostWindow(*window).grab().save(file) ? 0 : fail("Cannot write '" + file + "'.", 1));
        });
    }
    return QApplication::exec();
}
