/*
 * These are the value types and stores that the rest of the platform code builds on: saturating
 * arithmetic, numbers and their text, placeholders, JSON, user defaults, translations and colours.
 * Most tests put edge cases next to their exact result. The defaults tests write real INI files
 * into temporary folders, while the last two tests work on the application's translators and the
 * shared main bundle.
 */
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Json.h"
#include "ZQApplication/Platform/Text.h"
#include "ZQApplication/Platform/UserDefaults.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Numeric, SaturatesInsteadOfOverflowing) {
    EXPECT_EQ(saturate<std::int8_t>(200), 127);
    EXPECT_EQ(saturate<std::uint32_t>(-1), 0u);
    EXPECT_EQ(saturate<Int>(UINT64_MAX), INT64_MAX);
    EXPECT_EQ(saturate<Int>(1e300), INT64_MAX);
    // Fractions are cut towards zero, and NaN becomes 0.
    EXPECT_EQ(saturate<int>(-2.9), -2);
    EXPECT_EQ(saturate<int>(std::nan("")), 0);
    EXPECT_EQ(saturate<float>(-1e300), std::numeric_limits<float>::lowest());
    EXPECT_EQ(saturatingAdd(INT64_MAX, 1), INT64_MAX);
    // The exact result is one more than INT64_MAX, so it is clamped.
    EXPECT_EQ(saturatingSubtract(0, INT64_MIN), INT64_MAX);
    EXPECT_EQ(saturatingMultiply(INT64_MAX, -2), INT64_MIN);
}

TEST(Number, ComparesAndHashesByValueWhateverItsKind) {
    EXPECT_EQ(Number(1), Number(1.0f));
    // Equal numbers must have equal hashes, or a hash map would miss a key stored under another
    // kind.
    EXPECT_EQ(std::hash<Number>()(1), std::hash<Number>()(1.0));
    // The integer is 2^53 + 1, which a double cannot hold. Converting it to double first would
    // make both sides equal.
    EXPECT_LT(Number(9007199254740992.0), Number(Int{9007199254740993}));
    // NaN is ordered after infinity, so it has a fixed place when numbers are sorted.
    EXPECT_LT(Number(INFINITY), Number(NAN));
    EXPECT_EQ(Number(2.5).exactly<int>(), std::nullopt);
    EXPECT_EQ(Number(2.0).exactly<int>(), 2);
}

TEST(NumberFormat, RoundsHalvesToEven) {
    // A half goes to the even digit: 0.25 gives 0.2 and 0.35 gives 0.4. The decimal notation
    // counts, not the binary value, which for 0.35 lies slightly below the half. A negative number
    // rounded to zero keeps its minus, but -0.0 itself does not.
    const std::tuple<double, int, const char*> cases[] = {
        {0.25, 1, "0.2"},   {0.35, 1, "0.4"},       {0.251, 1, "0.3"}, {2.5, 0, "2"},   {99.995, 2, "100.00"},
        {-0.04, 1, "-0.0"}, {0.04, 1, "0.0"},       {-0.0, 1, "0.0"},  {-0.4, 0, "-0"}, {-6, 1, "-6.0"},
        {1e-30, 2, "0.00"}, {1234.5, 2, "1234.50"}, {NAN, 1, "NaN"},
    };
    for (const auto& [value, digits, text] : cases)
        EXPECT_EQ(formatDecimal(value, digits), text);
}

TEST(NumberFormat, FollowsTheLocale) {
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(formatDecimal(1.5, 2), "1,50");
    EXPECT_EQ(formatInteger(-12345), "-12.345");
    EXPECT_EQ(parseDecimal(" +1,5 "), 1.5);
    // Scanning takes the number at the start and ignores the rest, whereas parsing refuses
    // trailing text.
    EXPECT_EQ(scanDecimal("-2,5 dB"), -2.5);
    // A point is read only where the locale's notation reads no number at all.
    EXPECT_EQ(scanDecimal("2.5"), 2);
    EXPECT_EQ(scanDecimal(".5"), 0.5);
    EXPECT_EQ(scanDecimal("x"), std::nullopt);
}

TEST(NumberFormat, RefusesWhatIsNoNumber) {
    for (const char* text : {"", "-", "+-1", "1x", "nan", "inf", "1e999"}) {
        EXPECT_EQ(parseDecimal(text), std::nullopt) << text;
        EXPECT_EQ(parseInteger(text), std::nullopt) << text;
    }
    // One more than INT64_MAX is refused, not clamped.
    EXPECT_EQ(parseInteger("9223372036854775808"), std::nullopt);
}

TEST(Text, FillsPlaceholdersInOnePass) {
    // The inserted "%@" is not searched again, so an argument that contains a placeholder cannot
    // take the next argument.
    EXPECT_EQ(formatted("%@ and %@", {"%@", "%d"}), "%@ and %d");
    // A placeholder without a position starts from the first argument, whatever positions came
    // before it, so 1200 appears twice.
    EXPECT_EQ(formatted("%2$@ at %1$d%% %@", {1200, "Gain"}), "Gain at 1,200% 1,200");
    // A placeholder without an argument becomes empty, and a percent sign that starts no
    // placeholder stays as it is.
    EXPECT_EQ(formatted("%@ 5% %", {}), " 5% %");
}

TEST(Json, RoundTripsAndSaysWhatIsWrong) {
    const std::string text = R"({"list":[1,true,"é"],"none":null})";
    const Json json = Json::parse(text);
    EXPECT_EQ(json.serialize(), text);
    EXPECT_EQ(json.member("list").asArray()[0].asInteger(), 1);
    EXPECT_THROW(json.member("list").asString(), DecodingError);
    EXPECT_THROW(json.member("missing"), DecodingError);
    EXPECT_THROW(Json::parse("{\"a\":"), DecodingError);
}

TEST(UserDefaults, StoredValuesCoverRegisteredOnesWhichAreNeverWritten) {
    const QTemporaryDir folder;
    const std::string path = folder.filePath("settings.ini").toStdString();
    UserDefaults defaults(path);
    defaults.registerDefaults({{"flag", true}, {"list", std::vector<Int>{1, 2}}});
    EXPECT_TRUE(defaults.boolForKey("flag"));
    defaults.set(false, "flag");
    EXPECT_FALSE(defaults.boolForKey("flag"));
    EXPECT_THAT(defaults.integersForKey("list"), ElementsAre(1, 2));

    // The second object reads the same file, as after a restart. It finds the flag that was set,
    // but not the list, which was only registered.
    const UserDefaults afterRestart(path);
    EXPECT_TRUE(afterRestart.hasValueForKey("flag"));
    EXPECT_FALSE(afterRestart.hasValueForKey("list"));
}

TEST(UserDefaults, ANumberIsTrueUnlessItIsZero) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("settings.ini");
    const std::pair<QVariant, bool> stored[] = {{5, true},   {-1, true},   {0, false},   {0.5, true},     {0.0, false},
                                                {"2", true}, {"0", false}, {true, true}, {"false", false}};
    for (const auto& [value, truth] : stored) {
        // The temporary QSettings writes the file when it is destroyed, so the value is on disk
        // before UserDefaults reads it.
        QSettings(path, QSettings::IniFormat).setValue("stored", value);
        EXPECT_EQ(UserDefaults(path.toStdString()).boolForKey("stored"), truth) << value.toString().toStdString();
    }

    UserDefaults defaults(path.toStdString());
    defaults.registerDefaults({{"seven", Int{7}}, {"zero", Int{0}}, {"text", std::string("true")}});
    EXPECT_TRUE(defaults.boolForKey("seven"));
    EXPECT_FALSE(defaults.boolForKey("zero"));
    // A registered text is not taken as a bool, although the word true read from the file is.
    EXPECT_FALSE(defaults.boolForKey("text"));
}

TEST(UserDefaults, ValuesOfTheWrongTypeCountAsMissing) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("settings.ini");
    // One entry that is no number spoils the whole list: the result is empty, not just 1.
    QSettings(path, QSettings::IniFormat).setValue("key", QStringList{"1", "two"});
    const UserDefaults defaults(path.toStdString());
    EXPECT_FALSE(defaults.boolForKey("key"));
    EXPECT_THAT(defaults.integersForKey("key"), IsEmpty());
}

TEST(Bundle, TextsGoThroughTheInstalledTranslator) {
    // It answers only for the library's context and returns a null string otherwise, which Qt
    // takes as no translation. That is why "Copy", asked from the main bundle, stays as it is.
    struct Shouting : QTranslator {
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* key, const char*, int) const override {
            return QLatin1String(context) == QLatin1String("ZQApplication") ? QString(key).toUpper() : QString();
        }
    } translator;
    EXPECT_EQ(localized("Mute"), "Mute");
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(localized("Mute"), "MUTE");
    EXPECT_EQ(Bundle::main().localizedString("Copy"), "Copy");
}

TEST(Color, TheHostsColourCoversTheLibrarysAndFollowsTheAppearance) {
    // The host has set no accent, so the lookup falls back to the library's colour.
    EXPECT_EQ(Color::hostNamed("accent").resolve(Appearance::dark), Color::accent().resolve(Appearance::dark));
    Bundle::main().setColor("Test", 0xff112233, 0xff445566);
    EXPECT_EQ(Color::hostNamed("Test").resolve(Appearance::light), 0xff112233);
    // The second colour is the dark one. Half of 255 is 127.5, which rounds up to the alpha 0x80.
    EXPECT_EQ(Color::hostNamed("Test").opacity(0.5).resolve(Appearance::dark), 0x80445566);
}

} // namespace
} // namespace zq
