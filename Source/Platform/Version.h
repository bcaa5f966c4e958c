#pragma once

extern "C" {
/// Major and minor version of the library.
extern const double ZQApplicationVersionNumber;
/// Name and full version of the library.
extern const char ZQApplicationVersionString[];
}
