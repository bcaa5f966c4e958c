/*
 * Feeds damaged or absurd input to five places that read it: section files, stored settings,
 * number parsing, clock texts and keypads. Each test accepts either a refusal or a usable value,
 * and checks what must hold in both cases, such as unchanged state, finite numbers or values
 * within range. Section files are damaged at random by mutated(), while readWithSettings() opens a
 * scene over a temporary settings file so that two readings can be compared.
 */
#include "Abuse/BadValues.h"
#include "Abuse/ManualTime.h"
#include "Abuse/RandomHost.h"
#include "ExampleHost/Scenes.h"
#include "ExampleHost/Windows/GalleryWindow.h"
#include "Support/Widgets.h"
#include "ZQApplication/Inspectors/Framework/InspectorSectionRepository.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/SegmentedValue.h"
#include "ZQApplication/Platform/NumberFormat.h"
#include "ZQApplication/Platform/UserDefaults.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace zq::test {
namespace {

using testing::AllOf, testing::Ge, testing::HasSubstr, testing::IsEmpty, testing::Le, testing::Not;

// Damages `text` in one of five ways: cut off, part removed, one byte replaced, a piece of up to
// 60 bytes repeated elsewhere, or one value swapped. The text must not be empty, as a position is
// drawn from 0 to size - 1. The result may still be valid, for instance when a byte is replaced by
// itself.
std::string mutated(std::string text, Dice& dice) {
    const auto anywhere = [&] { return static_cast<std::size_t>(dice.between(0, static_cast<int>(text.size()) - 1)); };
    const std::size_t at = anywhere();
    switch (dice.between(0, 4)) {
    case 0:
        return text.substr(0, at);
    case 1:
        return text.erase(at, static_cast<std::size_t>(dice.between(1, 80)));
    case 2:
        return text.replace(at, 1, 1, static_cast<char>(dice.between(0, 255)));
    case 3:
        return text.insert(at, text.substr(anywhere(), 60));
    default:
        // Still well-formed, as a rule, but a member has a value of another kind.
        const std::size_t colon = std::min(text.find(':', at), text.rfind(':'));
        // In `{"a":1,"b":2}` with `at` 2, the colon at 4 is found and the text up to the comma at
        // 6 is replaced, which may give `{"a":null,"b":2}`. With `at` 11 no colon follows, so the
        // minimum falls back to the last one, at 10.
        return text.replace(
            colon + 1, text.find_first_of(",}", colon) - colon - 1,
            dice.oneOf({"null", "true", "-1", "0.5", "1e300", "9223372036854775808", "[]", "{}", "\"\""}));
    }
}

TEST(BadInput, AMutatedSectionFileIsReadWholeOrRefusedInOneLine) {
    InspectorSectionRepository current;
    const std::string stored = current.encode().serialize();
    // Flipping these sections makes the repository differ from the stored text, so that accepting
    // a file can have a visible effect.
    for (const auto& section : current.sections({InspectorTag::region}))
        section->isExpanded = !section->isExpanded();

    Dice dice(1);
    // Six fixed cases come first, and mutations fill the list up to 400. The long run of brackets
    // tests that deep nesting is refused rather than followed until the stack runs out.
    std::vector<std::string> files{"", "[]", "{}", "null", std::string(100'000, '['), R"({"inspectorSections": [1]})"};
    while (files.size() < 400)
        files.push_back(mutated(stored, dice));

    int refusedCount = 0;
    for (const std::string& file : files) {
        const Json before = current.encode();
        try {
            // Decoding finishes before anything is copied, so a file that fails to decode has not
            // yet touched `current`. An accepted file must leave a state that can itself be
            // written and read again.
            current.copyInspectorSections(InspectorSectionRepository::decode(Json::parse(file)));
            ASSERT_NO_THROW(InspectorSectionRepository::decode(Json::parse(current.encode().serialize())));
        } catch (const DecodingError& error) {
            // Only DecodingError counts as a refusal; an exception of another type escapes and
            // fails the test.
            ++refusedCount;
            ASSERT_THAT(error.what(), AllOf(Not(testing::StrEq("")), Not(HasSubstr("\n")))) << file;
            ASSERT_TRUE(current.encode() == before) << file;
        }
    }
    // At least 200 refusals show that the damage matters, and at most 395 leave five or more
    // accepted files to exercise the copy and the round trip.
    EXPECT_THAT(refusedCount, AllOf(Ge(200), Le(395)));
}

/// What the scene's topmost window shows with `value` stored under each of `keys`.
Reading readWithSettings(std::string_view scene, const QStringList& keys, const QVariant& value) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("settings.ini");
    for (const QString& key : keys)
        QSettings(path, QSettings::IniFormat).setValue(key, value);
    UserDefaults defaults(path.toStdString());
    // The order of these locals matters, as they are destroyed in reverse: the window goes first,
    // then the replacement of the standard defaults, then the defaults themselves and last the
    // folder with the file.
    const Subscription replacement = UserDefaults::replaceStandard(defaults);
    ManualTime time;
    const auto window = example::openScene(scene);
    time.drain();
    return read(*QApplication::activeWindow());
}

TEST(BadInput, SettingsOfTheWrongTypeCountAsEmptyOrMissing) {
    const QStringList stemKeys{"StSpSelectedStems", "StSpSubmixSelectedStems", "StSpIsSubmixSelected"};
    const Reading noStems = readWithSettings("stems", stemKeys, QStringList());
    const Reading panel = readWithSettings("midi-learn", {}, {});
    // An empty list must look different from missing keys. Otherwise the comparisons below would
    // pass even if the scene ignored its settings.
    ASSERT_NE(noStems, readWithSettings("stems", {}, {}));

    // The last list holds well-formed integers, yet it too must read like an empty selection. The
    // byte array is given its length so that the zero byte is kept.
    for (const QVariant& value :
         std::vector<QVariant>{"yes", 2.5, QRect(1, 2, 3, 4), QByteArray("\xff\x00", 2), QStringList{"1", "two"},
                               QVariantMap{{"1", 1}}, QStringList{"-1", "257", "9223372036854775807"}}) {
        SCOPED_TRACE(value.typeName());
        EXPECT_EQ(readWithSettings("stems", stemKeys, value), noStems);
        EXPECT_EQ(readWithSettings("midi-learn", {"MIDILearn_disableBlinkingAnimation"}, value), panel);
    }
}

TEST(BadInput, NoTextReadsAsANumberThatIsNotFinite) {
    for (const QLocale::Language language : {QLocale::English, QLocale::German, QLocale::Arabic}) {
        QLocale::setDefault(QLocale(language));
        for (const auto* texts : {&badNumberTexts(), &badNames()}) {
            for (const std::string& text : *texts) {
                // A refused text becomes 0 and passes, so only a parsed infinity or NaN can fail.
                // The languages differ in how they write numbers: English has a decimal point,
                // German a decimal comma.
                EXPECT_TRUE(std::isfinite(parseDecimal(text).value_or(0))) << text;
                EXPECT_TRUE(std::isfinite(scanDecimal(text).value_or(0))) << text;
            }
        }
    }
}

TEST(BadInput, AnyClockTextMakesAClockThatCanBeShownAndNegated) {
    for (const auto* texts : {&badNumberTexts(), &badNames()}) {
        for (const std::string& text : *texts) {
            const SegmentedValue clock(text);
            EXPECT_THAT(clock.accessibilityDescription(4), Not(IsEmpty())) << text;
            // Clamping may cut a number short, but never turns it round.
            EXPECT_EQ(clock.clockParts().bars < 0, clock.bars() < 0) << text;
            // Zero makes both sides false. A negation that overflowed at the smallest integer
            // would stay negative and fail here.
            EXPECT_EQ(clock.negated().bars() > 0, clock.bars() < 0) << text;
        }
    }
}

TEST(BadInput, WhateverIsTypedOnAKeypadLeavesTheValueInItsRange) {
    // One window serves all texts, so each value typed starts from what the previous text left
    // behind.
    example::GalleryWindow window;
    showWindow(window);
    QWidget& column = find(window, "Normal");
    for (std::string text : badNumberTexts()) {
        // Drops the bytes outside ASCII. The cast is needed because `char` may be signed, and such
        // bytes would then be negative and never exceed 127.
        std::erase_if(text, [](char byte) { return static_cast<unsigned char>(byte) > 127; });
        for (const char* row : {"transpose", "tempo", "velocity"}) {
            click(find(column, row));
            type(text);
            // A blank presses the key that has the focus, which may close the keypad.
            if (QApplication::activePopupWidget())
                press(Qt::Key_Return);
            // Return may leave the keypad open, and Escape then closes it so that the next click
            // reaches its row.
            if (QApplication::activePopupWidget())
                press(Qt::Key_Escape);
        }
        const example::GalleryItem& item = window.document().state().front();
        EXPECT_THAT(item.transpose, AllOf(Ge(-96), Le(96))) << text;
        EXPECT_THAT(item.tempo, AllOf(Ge(5), Le(990))) << text;
        EXPECT_THAT(item.velocity, AllOf(Ge(0), Le(127))) << text;
        // No undo group may stay open, however the keypad was closed.
        EXPECT_EQ(window.history()->openGroupCount(), 0) << text;
    }
}

} // namespace
} // namespace zq::test
