/*
 * Routes reports of broken contracts to a replaceable handler, or to Qt's warnings when there is
 * none, and then returns to the caller. fatalError() bypasses the handler: it writes to stderr and
 * aborts.
 */
#include "ZQApplication/Platform/Assert.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace zq {

namespace {

Assert::Handler currentHandler;

std::string describe(std::string_view message, const std::source_location& location) {
    return std::string(location.file_name()) + ":" + std::to_string(location.line()) + ": " + std::string(message);
}

} // namespace

bool Assert::isTrue(bool condition, std::string_view message, const std::source_location& location) {
    if (!condition)
        unreachable(message, location);
    // Handing the condition back lets a caller report and branch in one expression.
    return condition;
}

void Assert::unreachable(std::string_view message, const std::source_location& location) {
    // The copy stays valid even if the handler replaces itself while it runs.
    if (const auto handler = currentHandler)
        handler(message, location);
    else
        qWarning("%s", describe(message, location).c_str());
}

Subscription Assert::replaceHandler(Handler handler) {
    return replaceScoped(currentHandler, std::move(handler));
}

void fatalError(std::string_view message, const std::source_location& location) {
    std::fprintf(stderr, "%s\n", describe(message, location).c_str());
    std::abort();
}

} // namespace zq
