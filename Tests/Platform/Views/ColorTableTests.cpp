/*
 * Each text colour is paired with each surface in light and dark, and the contrast of the pair
 * must reach a fixed minimum. A new text colour or surface has to be added to the lists here to be
 * covered.
 */
#include "Support/Contrast.h"
#include "ZQApplication/Platform/Color.h"

#include <gtest/gtest.h>

namespace zq::test {
namespace {

// Text of every colour that text is drawn in must read on every surface that text lies on, in both appearances.
TEST(ColorTable, EveryTextColourReadsOnEverySurface) {
    const std::vector<Color> texts{
        Color::primary(),     Color::secondary(),   Color::tertiaryText(),      Color::accent(),
        Color::destructive(), Color::named("blue"), Color::named("dimmedDigit")};
    const std::vector<Color> surfaces{Color::windowBackground(),
                                      Color::contentBackground(),
                                      Color::hostNamed("BackgroundContent"),
                                      Color::hostNamed("ButtonPlatter"),
                                      Color::hostNamed("NumPadPlatter"),
                                      Color::hostNamed("PopoverCell"),
                                      Color::hostNamed("TableViewCellPlatter")};
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        for (const Color& text : texts) {
            for (const Color& surface : surfaces) {
                // The comparison reports only two numbers, so the trace names the pair and the
                // appearance that failed.
                SCOPED_TRACE(text.name() + " on " + surface.name() +
                             (appearance == Appearance::light ? ", light" : ", dark"));
                // The check does not stop the loops, so one run lists every failing pair among the
                // 98 combinations of seven texts, seven surfaces and two appearances.
                EXPECT_GE(contrast({surface, text}, appearance), 4.5);
            }
        }
    }
}

} // namespace
} // namespace zq::test
