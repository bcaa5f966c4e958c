/*
 * Calls single parameter mappers without a store and checks what reaches their closures and what
 * data they create. Numeric requests are converted to the type of the closure or dropped, indexed
 * requests go to the indexed closures where these exist, and an array mapper repeats its inner
 * mappers once per element. The two helpers at the top return the converted number, or nothing
 * when the closure was not called.
 */
#include "Support/ParameterStack.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ArrayParameterMapper.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/NumericParameterMapper.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ScalarParameterMappers.h"

#include <gmock/gmock.h>

namespace zq::test {
namespace {

template <class Value>
std::optional<Value> written(Number number) {
    // Stays empty unless update() calls the setter, which separates a dropped request from a
    // written zero.
    std::optional<Value> result;
    NumericParameterMapper<Value>(1, {.setValue = [&](Value value) { result = value; }}, NumericFormatterType::none)
        .update(NumericParameterChangeRequest{1, number});
    return result;
}

template <class Step>
std::optional<Step> stepped(Number number) {
    std::optional<Step> result;
    // The step type is independent of the value type, which is int in each case here.
    NumericParameterMapper<int, Step>(1, {.relativeChange = [&](Step step) { result = step; }},
                                      NumericFormatterType::none)
        .change({1, number});
    return result;
}

TEST(NumericParameterMapper, ClampsAndTruncatesWhatItsTypeCannotHold) {
    // Whole types clamp to their range, 200 to 127 and -1 to 0u, and cut fractions toward zero, so
    // -2.5 becomes -2 and not -3.
    EXPECT_EQ(written<std::int8_t>(200), 127);
    EXPECT_EQ(written<std::int8_t>(-2.5), -2);
    EXPECT_EQ(written<std::uint32_t>(-1), 0u);
    EXPECT_EQ(written<float>(0.1), 0.1f);
    // Infinity is not clamped to the largest float; like NaN it never reaches the setter.
    EXPECT_EQ(written<float>(INFINITY), std::nullopt);
    EXPECT_EQ(written<int>(NAN), std::nullopt);
}

TEST(NumericParameterMapper, OnlyWideStepsAreTruncated) {
    // A 64-bit step loses its fraction and is clamped. If nothing is left, as with 0.4, the
    // closure is not called at all.
    EXPECT_EQ(stepped<Int>(-1.7), -1);
    EXPECT_EQ(stepped<Int>(1e300), INT64_MAX);
    EXPECT_EQ(stepped<Int>(0.4), std::nullopt);
    EXPECT_EQ(stepped<std::int16_t>(2.0), 2);
    // A 16-bit step must be whole: 2.5 is dropped, not cut to 2.
    EXPECT_EQ(stepped<std::int16_t>(2.5), std::nullopt);
    EXPECT_EQ(stepped<float>(0.1), 0.1f);
    EXPECT_EQ(stepped<float>(NAN), std::nullopt);
}

TEST(NumericParameterMapper, AsksForAFormattedValueOnlyWhenItIsShown) {
    // Returns the text stored in the data, which stays empty for a type that formats the number
    // itself.
    const auto formatted = [](NumericFormatterType type) {
        NumericParameterMapper<int> mapper(1, {.getValue = [] { return 3; }, .formattedValue = [] { return "three"; }},
                                           type);
        return mapper.createParameterData().as<NumericParameterData>()->formattedValue;
    };
    EXPECT_EQ(formatted(NumericFormatterType::custom), "three");
    EXPECT_EQ(formatted(NumericFormatterType::customOnly), "three");
    EXPECT_EQ(formatted(NumericFormatterType::percentage), "");
}

TEST(ParameterMappers, AnIndexPicksTheVariantForOneElementWhereThereIsOne) {
    Texts log;
    StringParameterMapper mapper(
        4, {
               .getValue = [] { return "all"; },
               .setValue = [&](const std::string& text) { log.push_back("all " + text); },
               .setValueWithIndex = [&](Int index,
                                        const std::string& text) { log.push_back(std::to_string(index) + " " + text); },
               .enabledQueryWithIndex = [](Int index) { return index != 2; },
           });
    mapper.update({4, "a"});
    // Index 0 is a real index and must not be taken for a missing one.
    mapper.update({4, "b", 0});
    // The id differs from the mapper's 4, so the request is ignored.
    mapper.update({5, "for another parameter"});
    EXPECT_EQ(log, (Texts{"all a", "0 b"}));
    // There is no indexed getter, so the value falls back on "all", while the enabled state comes
    // from the indexed query, which refuses 2.
    EXPECT_EQ(*mapper.createParameterData(2).as<StringParameterData>(),
              (StringParameterData{.id = 4, .isEnabled = false, .index = 2, .value = "all"}));
    // Without an index the indexed query is not asked, and the parameter counts as enabled.
    EXPECT_EQ(*mapper.createParameterData().as<StringParameterData>(), (StringParameterData{.id = 4, .value = "all"}));
}

TEST(ArrayParameterMapper, NumbersItsElements) {
    // One inner mapper serves all elements and tells them apart by the index it is given.
    const auto isOdd = std::make_shared<BoolParameterMapper>(
        7, BoolParameterMappingFunctions{.getValueWithIndex = [](Int index) { return index % 2 == 1; }});
    ArrayParameterMapper mapper(
        12, {.iterations = [] { return 2; },
             .getParameterMapper = [&] { return std::vector<std::shared_ptr<ParameterMappable>>{isOdd}; }});
    const auto elements = [&] { return mapper.createParameterData(5).as<ArrayParameterData>()->elements; };

    const auto second = *elements().at(1).as<ArrayParameterData>();
    // The second element's id lies 10001 above the array's own 12. Its index is its place in the
    // array, 1, and not the 5 passed to createParameterData().
    EXPECT_EQ(second.id, 10013);
    EXPECT_EQ(second.index, 1);
    EXPECT_EQ(*second.elements.at(0).as<BoolParameterData>(), (BoolParameterData{.id = 7, .index = 1, .value = true}));

    mapper.setParameterID(INT64_MAX);
    // An id past the end of the range stops at INT64_MAX instead of overflowing.
    EXPECT_EQ(elements().at(1).id(), INT64_MAX);
    // A negative count gives no elements, just as zero would.
    mapper.mappingFunctions.iterations = [] { return -1; };
    EXPECT_TRUE(elements().empty());
}

} // namespace
} // namespace zq::test
