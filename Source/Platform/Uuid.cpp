/*
 * Makes new identifiers as Qt's hyphenated UUID text without braces.
 */
#include "ZQApplication/Platform/Uuid.h"

#include <QUuid>

namespace zq {

Uuid Uuid::create() {
    return {QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()};
}

} // namespace zq
