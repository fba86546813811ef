/*
 * Checks the validators behind the standard designer's boxes and the whole-number check. accepts
 * runs a fresh validator over the whole text and refuses only Invalid, so partial input that may
 * still grow into a valid value, such as an empty string, counts as typable.
 */
#include "designer/designer_text_filters.h"

#include <gtest/gtest.h>

namespace {
template <class V> bool accepts(const char* text) {
    V validator;
    QString input = QString::fromUtf8(text);
    int pos = 0;
    return validator.validate(input, pos) != QValidator::Invalid;
}
} // namespace

TEST(StandardDesignerFilters, SizeLimitsTakeUpToFourDigits) {
    EXPECT_TRUE(accepts<SizeLimitValidator>(""));
    EXPECT_TRUE(accepts<SizeLimitValidator>("9999"));
    EXPECT_FALSE(accepts<SizeLimitValidator>("10000"));
    EXPECT_FALSE(accepts<SizeLimitValidator>("12a"));
    EXPECT_FALSE(accepts<SizeLimitValidator>("-1"));
    // A separator is refused outright, so "1,5" cannot slip in as 15.
    EXPECT_FALSE(accepts<SizeLimitValidator>("1,5"));
}

TEST(StandardDesignerFilters, PaddedTextsRefuseThePadCharacter) {
    EXPECT_TRUE(accepts<PaddedTextValidator>("free text"));
    EXPECT_FALSE(accepts<PaddedTextValidator>("a@b"));
}

TEST(StandardDesignerFilters, SeriesFiguresMustFitTheirEntry) {
    for (const char* fits : {"", "-", "12,5", "999.99", "-9999", "abc"})
        EXPECT_TRUE(accepts<SeriesFigureValidator>(fits)) << fits;
    // Each refused figure is too big for the entry, either in its whole part or its decimals,
    // while the accepted ones fit.
    for (const char* refused : {"1000", "999,999", "-10000"})
        EXPECT_FALSE(accepts<SeriesFigureValidator>(refused)) << refused;
}

TEST(StandardDesignerFilters, WholeNumbersStayWithinTheirRange) {
    struct Case {
        const char* text;
        int lowest;
        int highest;
        bool typable;
    };
    // Empty text is typable; a lone minus only where the range goes below zero; leading zeros
    // pass; a plus sign, trailing space or overlong number is refused.
    const Case cases[] = {
        {"", 0, 99, true},
        {"99", 0, 99, true},
        {"100", 0, 99, false},
        {"-", 0, 99, false},
        {"-5", 0, 99, false},
        {"1,5", 0, 999999, false},
        {"-", -999, 9999, true},
        {"-999", -999, 9999, true},
        {"-1000", -999, 9999, false},
        {"9999", -999, 9999, true},
        {"0005", 0, 99, true},
        {"+5", 0, 99, false},
        {"12 ", 0, 99, false},
        {"99999999999", 0, 999999, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsTypableWholeNumber(QString::fromUtf8(c.text), c.lowest, c.highest), c.typable)
            << c.text << " in " << c.lowest << ".." << c.highest;
    }
}
